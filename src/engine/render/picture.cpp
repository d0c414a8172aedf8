/*
 * Turns SVG text into pictures with a small tag scanner that works on views into the document,
 * without building a tree. A lookup by name goes to the Library held by RunState, which on first
 * use reads a file, or cuts one group out of a whole picture that it looks up the same way, and
 * then remembers the outcome, even an empty one. Both ways end in ParsePicture, which throws on
 * text it cannot accept. FramedSvg later gives a stored document a new root tag, so that a chosen
 * part fills a chosen size.
 */
#include "engine/render/picture.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";

/// An opening, closing or empty tag, as a view into its document.
struct Tag {
    std::string_view text;

    // Of a closing tag this reads an empty name, as the slash ends it at once, so only opening and
    // empty tags match.
    bool Is(std::string_view name) const { return text.substr(1, text.find_first_of(" \t\r\n/>", 1) - 1) == name; }
    /// How many elements deeper the text after the tag lies.
    int Nesting() const { return text.starts_with("</") ? -1 : text.ends_with("/>") ? 0 : 1; }

    // Walks the attributes in order and compares whole names, so "width" does not match
    // "stroke-width". A value ends at the same kind of quote that opened it. The result points
    // into the tag's own text, which EraseAttribute needs to find its place.
    std::optional<std::string_view> Attribute(std::string_view name) const {
        for (auto at = text.find_first_of(kSpace); at != kNowhere;) {
            const auto start = text.find_first_not_of(kSpace, at);
            const auto open = text.find_first_of("\"'", start);
            const auto close = open == kNowhere ? kNowhere : text.find(text[open], open + 1);
            if (close == kNowhere) break;
            if (text.substr(start, text.find_first_of("= ", start) - start) == name) {
                return text.substr(open + 1, close - open - 1);
            }
            at = close + 1;
        }
        return std::nullopt;
    }

    /// The first N numbers of an attribute, if it has that many.
    template <std::size_t N>
    std::optional<std::array<float, N>> Numbers(std::string_view name) const {
        std::string_view rest = Attribute(name).value_or("");
        std::array<float, N> numbers{};
        for (float& number : numbers) {
            // from_chars skips no blanks, so separators go first. When nothing is left, as with a
            // missing attribute, it fails and the result is empty.
            rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
            rest.remove_prefix(end - rest.data());
        }
        return numbers;
    }
};

/// Takes the next tag off `rest`, passing over comments and declarations.
std::optional<Tag> NextTag(std::string_view& rest) {
    for (auto open = rest.find('<'); open != kNowhere; open = rest.find('<')) {
        rest.remove_prefix(open);
        // A comment may hold tags or a ">", so only "-->" ends it.
        const std::string_view ending = rest.starts_with("<!--") ? "-->" : ">";
        const auto close = rest.find(ending);
        if (close == kNowhere) break;
        const Tag tag{rest.substr(0, close + ending.size())};
        rest.remove_prefix(tag.text.size());
        if (tag.text[1] != '!' && tag.text[1] != '?') return tag;
    }
    return std::nullopt;
}

void EraseAttribute(std::string& tag, std::string_view name) {
    const auto value = Tag{tag}.Attribute(name);
    if (!value) return;
    const auto at = static_cast<std::size_t>(value->data() - tag.data());
    // The search runs backwards from the value, stepping over the equals sign and the quote. In
    // `<g display="none">` the value is at 12 and the name at 3, so 14 characters go and `<g >`
    // remains.
    const auto start = tag.rfind(name, at - name.size());
    tag.erase(start, at + value->size() + 1 - start);
}

Tag TakeRoot(std::string_view& rest) {
    const auto root = NextTag(rest);
    if (!root || !root->Is("svg")) throw std::runtime_error("it is not an SVG document");
    return *root;
}

/// Takes the content and the closing tag of the element that `opening` began off `rest`.
std::string_view TakeBody(const Tag& opening, std::string_view& rest) {
    const std::string_view start = rest;
    // An empty tag starts at depth 0, which leaves `rest` alone and gives an empty body.
    for (int depth = opening.Nesting(); depth > 0;) {
        const auto tag = NextTag(rest);
        if (!tag) throw std::runtime_error("an element is never closed");
        depth += tag->Nesting();
    }
    return start.substr(0, start.size() - rest.size());
}

/// The document with only its definitions and one top-level group, which is made visible.
std::optional<std::string> CutOut(std::string_view svg, std::string_view part) {
    std::string document(TakeRoot(svg).text);
    bool found = false;
    // Each body is taken whole, so only top-level groups are compared with `part`. The root's own
    // closing tag, with nesting -1, ends the loop. The root tag is kept as it is, so a part has
    // the view box of its whole picture.
    for (auto tag = NextTag(svg); tag && tag->Nesting() >= 0; tag = NextTag(svg)) {
        const std::string_view body = TakeBody(*tag, svg);
        const bool wanted = tag->Is("g") && tag->Attribute("id") == part;
        if (!wanted && !tag->Is("defs") && !tag->Is("linearGradient") && !tag->Is("radialGradient")) continue;
        std::string opening(tag->text);
        EraseAttribute(opening, "display");
        document.append(opening).append(body);
        found |= wanted;
    }
    if (!found) return std::nullopt;
    return document + "</svg>";
}

// Pointers handed out stay good because map entries do not move when others are added. Find relies
// on this too: it holds its entry while Load may call Find again for the whole picture.
class Library {
public:
    /// Null when there is no such picture. One that cannot be understood is a fault, the first time.
    const Picture* Find(std::string_view name) {
        auto entry = pictures_.find(name);
        if (entry == pictures_.end()) {
            // The empty entry is stored before loading, so a name that fails is not tried again.
            entry = pictures_.emplace(name, std::nullopt).first;
            Guarded("Picture " + entry->first, [&] { entry->second = Load(entry->first); });
            // A whole picture loaded on behalf of its part is numbered first: "a#b" as the first
            // request makes "a" 1 and "a#b" 2. Failures use up no number.
            if (entry->second) entry->second->serial = ++loaded_;
        }
        return entry->second ? &*entry->second : nullptr;
    }

private:
    std::optional<Picture> Load(const std::string& name) {
        const auto mark = name.find('#');
        if (mark == kNowhere) {
            const std::string path = "art/" + name + ".svg";
            if (!Assets::Exists(path)) return std::nullopt;
            return ParsePicture(name, Assets::Read(path));
        }
        const Picture* whole = Find(name.substr(0, mark));
        auto svg = whole ? CutOut(whole->svg, name.substr(mark + 1)) : std::nullopt;
        if (!svg) return std::nullopt;
        return ParsePicture(name, std::move(*svg));
    }

    std::map<std::string, std::optional<Picture>, std::less<>> pictures_;
    std::uint32_t loaded_ = 0;
};

}  // namespace

Picture ParsePicture(std::string name, std::string svg) {
    std::string_view rest = svg;
    const Tag root = TakeRoot(rest);
    // A missing or malformed view box becomes zeros, which the size check then rejects.
    const auto [x, y, width, height] = root.Numbers<4>("viewBox").value_or(std::array<float, 4>{});
    if (width <= 0 || height <= 0) throw std::runtime_error("it has no viewBox");

    Insets slices;
    if (root.Attribute("data-slice")) {
        // The -1 stands in for unreadable borders, so that they fail the same check as borders too
        // large for the picture.
        const auto [left, top, right, bottom] = root.Numbers<4>("data-slice").value_or(std::array{-1.f, 0.f, 0.f, 0.f});
        if (std::min({left, top, right, bottom}) < 0 || left + right > width || top + bottom > height) {
            throw std::runtime_error("its data-slice is not four borders that fit it");
        }
        slices = {left, top, right, bottom};
    }
    float softPixels = 0;
    if (root.Attribute("data-soft")) {
        const auto pixels = root.Numbers<1>("data-soft");
        if (!pixels || !((*pixels)[0] >= 1)) throw std::runtime_error("its data-soft is not a number of pixels");
        softPixels = (*pixels)[0];
    }
    // Must come before `svg` is moved from. The name is left out, so equal documents under
    // different names hash alike.
    const std::size_t hash = std::hash<std::string>{}(svg);
    // SVG has y pointing down, so the box is flipped: a view box with y 10 and height 20 spans -30
    // to -10.
    return {std::move(name), std::move(svg), {{x, -y - height}, {x + width, -y}}, slices, softPixels, hash};
}

std::string FramedSvg(const Picture& picture, const Rect& part, int width, int height) {
    std::string_view body = picture.svg;
    std::string root(TakeRoot(body).text);
    // The old values must go before new ones are inserted, as XML forbids an attribute to appear
    // twice in a tag.
    for (const std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        EraseAttribute(root, name);
    }
    // The top edge is flipped back to SVG's downward y: a part whose max.y is -10 starts at 10.
    // Without "none" the part would keep its proportions instead of filling both width and height.
    root.insert(std::string_view("<svg").size(),
                fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")",
                            width, height, part.min.x, -part.max.y, part.size().x, part.size().y));
    return root.append(body);
}

const Picture* FindPicture(std::string_view name) {
    if (name.empty()) return nullptr;
    const Picture* picture = RunState<Library>().Find(name);
    if (!picture) ReportFault(fmt::format("There is no picture \"{}\"", name));
    return picture;
}

// Loads the picture if it is new, so a file that is there but cannot be parsed counts as not
// existing.
bool PictureExists(std::string_view name) {
    return !name.empty() && RunState<Library>().Find(name);
}

}  // namespace engine
