/*
 * Works out from the engine's stage what is visible, and turns a script's target into a world
 * point. Graphics and controls that are too faint, off screen or clipped away are dropped; labels
 * are then picked from the graphics, and controls are hit-tested at their centre. FindTarget tries
 * text, tiles, cards, coordinates and finally node paths. The lists run from back to front and the
 * searches for labels and nodes keep the last match, so the frontmost one wins.
 */
#include "drive/sight.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "drive/battle_sight.h"
#include "engine/core/screen.h"
#include "engine/render/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/touch.h"

namespace drive {

using namespace engine;

namespace {

// Alpha below the first counts as invisible; a touch-blocking graphic at or above the second hides
// what lies behind it.
constexpr float kFaintest = 0.05f, kOpaque = 0.99f;

/// The middle of what shows of it. Something without a size shows when its point does.
std::optional<Vec2> CentreOnScreen(const Placement& placement) {
    if (placement.alpha < kFaintest || !placement.toWorld.IsInvertible()) return std::nullopt;
    const Rect shown = placement.VisibleRect().Intersection(Screen::WorldRect());
    // Something with a size must show at least one canvas unit both ways, so a sliver left by
    // clipping does not count.
    const float least = placement.rect.IsEmpty() ? 0 : kWorldPerCanvas;
    if (shown.size().x < least || shown.size().y < least) return std::nullopt;
    return shown.centre();
}

struct SeenGraphic {
    const Graphic* graphic;
    Vec2 centre;
    /// Canvas units to one unit of its own.
    float scale;
};

std::vector<SeenGraphic> VisibleGraphics() {
    std::vector<Placed<Graphic>> all;
    Stage::CollectGraphics(all);
    std::vector<SeenGraphic> seen;
    for (const auto& [graphic, placement] : all) {
        // Since later graphics lie in front, an opaque one removes those gathered so far whose
        // centre it contains; one covered only at its edge stays.
        if (graphic->blocksTouches && placement.alpha * graphic->color.a >= kOpaque) {
            std::erase_if(seen,
                          [&cover = placement](const SeenGraphic& below) { return cover.Contains(below.centre); });
        }
        const auto centre = CentreOnScreen(placement);
        const float scale = std::hypot(placement.toWorld.y.x, placement.toWorld.y.y) * kCanvasPerWorld;
        if (centre && graphic->color.a >= kFaintest) seen.push_back({graphic, *centre, scale});
    }
    return seen;
}

std::optional<Vec2> FindLabel(std::string_view text) {
    std::optional<Vec2> exact, partial;
    for (const auto& seen : VisibleLabels()) {
        if (seen.text == text) exact = seen.centre;
        if (seen.text.find(text) != std::string::npos) partial = seen.centre;
    }
    // Searching for Play finds the label Play even if Play again lies in front of it.
    return exact ? exact : partial;
}

std::optional<Vec2> FindNode(std::string_view path) {
    std::optional<Vec2> reachable, covered;
    for (const auto& control : VisibleControls()) {
        if (MatchesPath(*control.node, path)) (control.reachable ? reachable : covered) = control.centre;
    }
    if (reachable || covered) return reachable ? reachable : covered;

    std::optional<Vec2> found;
    // No control matched, so the path may name something that is only drawn. Walking up from a
    // graphic also finds a parent that draws nothing itself, and the highest match on the way up
    // is kept.
    for (const auto& [graphic, centre, scale] : VisibleGraphics()) {
        for (const Node* node = &graphic->node(); node; node = node->parent()) {
            if (!MatchesPath(*node, path)) continue;
            const Vec2 middle = node->WorldRect().centre();
            found = Screen::WorldRect().Contains(middle) ? middle : centre;
        }
    }
    return found;
}

}  // namespace

std::vector<SeenLabel> VisibleLabels() {
    std::vector<SeenLabel> labels;
    for (const auto& [graphic, centre, scale] : VisibleGraphics()) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (label && !label->text().empty())
            labels.push_back({label, label->PlainText(), centre, label->FittedFontSize() * std::max(scale, 1.f)});
    }
    return labels;
}

std::vector<SeenControl> VisibleControls() {
    std::vector<SeenControl> controls;
    for (const auto& [component, placement] : Stage::CollectTouchables()) {
        const auto centre = CentreOnScreen(placement);
        if (!centre || !dynamic_cast<TouchTarget*>(component)) continue;
        const Node* hit = Touches::HitTest(*centre);
        const Vec2 scale = Vec2{std::hypot(placement.toWorld.x.x, placement.toWorld.x.y),
                                std::hypot(placement.toWorld.y.x, placement.toWorld.y.y)} *
                           kCanvasPerWorld;
        const Vec2 size = placement.rect.size() * Vec2{std::max(scale.x, 1.f), std::max(scale.y, 1.f)};
        controls.push_back({&component->node(), *centre, hit && hit->IsInside(component->node()), size});
    }
    return controls;
}

bool IsTextVisible(std::string_view text) {
    return FindLabel(text).has_value();
}

namespace {

/// "#N": the node is the Nth of its parent's active children, counted from 1.
bool IsNthChild(const Node& node, std::string_view number) {
    int wanted = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    if (error != std::errc() || end != number.data() + number.size() || !node.parent()) return false;
    for (const auto& child : node.parent()->children()) {
        // Inactive children are not counted: with the first of three switched off, #2 is the
        // third. A number of zero or less never counts down to 0 and so matches nothing.
        if (child->IsActiveSelf() && --wanted == 0) return child.get() == &node;
    }
    return false;
}

}  // namespace

bool MatchesPath(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (path.substr(slash + 1).starts_with('#')) {
        if (!IsNthChild(node, path.substr(slash + 2))) return false;
        // The rest of the path must name the direct parent of a #N, whereas a plain name may lie
        // deeper: list/#2 is a child of list, list/Buy any descendant with that name.
        return slash == std::string_view::npos || MatchesPath(*node.parent(), path.substr(0, slash));
    }
    if (node.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::optional<Vec2> FindTarget(std::string_view target) {
    if (target.starts_with('"')) return FindLabel(target.substr(1, target.size() - 2));
    if (target.starts_with("tile:")) return FindTile(target.substr(5));
    if (target.starts_with("card:")) return FindCard(target.substr(5));
    if (Vec2 point; std::sscanf(std::string(target).c_str(), "%f,%f", &point.x, &point.y) == 2) {
        // Coordinates are canvas units from the top left with y downwards, while y in the world
        // runs upwards, so 10,20 lies 10 to the right of that corner and 20 below it.
        return Screen::WorldRect().At(Anchor::TopLeft) + Vec2{point.x, -point.y} * kWorldPerCanvas;
    }
    return FindNode(target);
}

}  // namespace drive
