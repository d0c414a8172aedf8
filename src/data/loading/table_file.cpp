/*
 * Parses a JSON table and hands out its values through cells, which check a value as they read it.
 * AssetNames::Read comes first: it gathers the text keys, languages and sound names that TextKey,
 * Language and Sound later look up. A cell holds two pointers, to its file and to a value inside
 * the parsed tree. A failed check goes through Fail, which searches that tree for the cell's place
 * and throws.
 */
#include "data/loading/table_file.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/library/json_errors.h"
#include "data/tables/table.h"
#include "engine/core/assets.h"
#include "engine/render/picture.h"
#include "engine/world/skeleton.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kTextTable = "text/Localization.csv";

std::string ReadAsset(std::string_view path) {
    if (!engine::Assets::Exists(path)) throw TableError(fmt::format("{}: the file is missing", path));
    return engine::Assets::Read(path);
}

/// ", row 3, field hp". Cells do not carry their place, since it is only wanted once something is wrong.
std::optional<std::string> PlaceOf(const Json* wanted, const Json& within, bool inRow = false) {
    // Compares addresses, not values, since equal values can occur many times in one file.
    if (wanted == &within) return "";
    if (!within.is_structured()) return std::nullopt;
    // The first array on the way down is told in rows and a deeper one in entries, both from 0, as
    // in ", field items, row 2, field clips, entry 0".
    const char* step = within.is_object() ? "field" : inRow ? "entry" : "row";
    for (const auto& item : within.items()) {
        if (const auto rest = PlaceOf(wanted, item.value(), inRow || within.is_array())) {
            return fmt::format(", {} {}{}", step, item.key(), *rest);
        }
    }
    return std::nullopt;
}

}  // namespace

AssetNames AssetNames::Read() {
    AssetNames names;
    std::istringstream texts(ReadAsset(kTextTable));
    std::string line;
    std::getline(texts, line);
    // With Windows line ends the last language would otherwise keep a carriage return and match no
    // name.
    std::erase(line, '\r');
    std::istringstream columns(line.substr(line.find(',') + 1));
    for (std::string column; std::getline(columns, column, ',');) names.languages.insert(column);
    while (std::getline(texts, line)) names.textKeys.insert(line.substr(0, line.find(',')));

    // names is still incomplete here, which does no harm because Items and Text do not consult it.
    const TableFile sounds("sounds", names);
    for (const Cell& category : sounds["items"].Items()) {
        for (const Cell& sound : category["soundItems"].Items(0)) names.sounds.insert(sound["name"].Text());
    }
    return names;
}

TableFile::TableFile(std::string_view name, const AssetNames& names)
    : path_(fmt::format("tables/{}.json", name)), names_(names) {
    // Declared outside the try because the handler needs the text to describe the error.
    const std::string text = ReadAsset(path_);
    try {
        json_ = std::make_unique<Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        throw TableError(fmt::format("{}, {}", path_, DescribeJsonError(text, error)));
    }
}

// Defined here because the header merely forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
TableFile::~TableFile() = default;

void Cell::Fail(std::string_view complaint) const {
    // value() relies on the cell pointing into this file's own tree. A cell made on a copy would
    // not be found, and bad_optional_access would replace the complaint.
    throw TableError(fmt::format("{}{}: {}", file_->path_, PlaceOf(json_, *file_->json_).value(), complaint));
}

bool Cell::Has(std::string_view field) const {
    return json_->contains(field);
}

Cell Cell::operator[](std::string_view field) const {
    // find gives end() for a value that is not an object, so that too is reported as a missing
    // field.
    const auto found = json_->find(field);
    if (found == json_->end()) Fail(fmt::format("field {} is missing", field));
    return {*file_, *found};
}

std::vector<std::string> Cell::FieldNames() const {
    Require(json_->is_object(), "must be an object");
    std::vector<std::string> names;
    for (const auto& item : json_->items()) names.push_back(item.key());
    return names;
}

std::vector<Cell> Cell::Items(int least, int most) const {
    Require(json_->is_array(), "must be a list");
    const int count = CountOf(*json_);
    if (count < least) Fail(fmt::format("has {} entries and needs at least {}", count, least));
    if (count > most) Fail(fmt::format("has {} entries and may have at most {}", count, most));
    std::vector<Cell> items;
    // Taken by reference because the cell keeps its address; a copy would be gone after its turn
    // of the loop.
    for (const Json& item : *json_) items.emplace_back(*file_, item);
    return items;
}

bool Cell::Bool() const {
    Require(json_->is_boolean(), "must be true or false");
    return json_->get<bool>();
}

int Cell::Int(int least, int most) const {
    Require(json_->is_number_integer(), "must be a whole number");
    const double value = json_->get<double>();
    // The range is checked before the cast, so 5000000000 is refused rather than forced into an
    // int.
    if (value >= least && value <= most) return static_cast<int>(value);
    Fail(least == most ? fmt::format("must be {}", least) : fmt::format("must be from {} to {}", least, most));
}

float Cell::Float(float least, float most) const {
    Require(json_->is_number(), "must be a number");
    const float value = json_->get<float>();
    if (value < least || value > most) Fail(fmt::format("must be from {} to {}", least, most));
    return value;
}

std::string Cell::Text() const {
    Require(json_->is_string() && !json_->get_ref<const std::string&>().empty(), "must be a text");
    return json_->get<std::string>();
}

engine::Color Cell::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so "#12G456" does not reach
    // end and fails. Six digits always fit in rgb.
    Require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
            "must be a colour such as \"#3F7FE0\"");
    return engine::Color::Hex(rgb);
}

std::string Cell::Existing(bool exists, std::string_view what) const {
    // dump() keeps the quotes, as in: there is no picture "tower".
    if (!exists) Fail(fmt::format("there is no {} {}", what, json_->dump()));
    return Text();
}

std::string Cell::Picture() const {
    return Existing(engine::PictureExists(Text()), "picture");
}

std::string Cell::Rig() const {
    return Existing(engine::RigExists(Text()), "rig");
}

std::string Cell::TextKey() const {
    return Existing(file_->names_.textKeys.contains(Text()), "text");
}

std::string Cell::Language() const {
    return Existing(file_->names_.languages.contains(Text()), "column of texts named");
}

std::string Cell::Sound() const {
    return Existing(file_->names_.sounds.contains(Text()), "sound");
}

}  // namespace game
