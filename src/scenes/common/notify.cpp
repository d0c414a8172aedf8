/*
 * Builds an inactive count badge with its label wired to a Notify.
 */
#include "scenes/common/notify.h"

#include "scenes/kit/kit.h"
#include "ui/framework/notify.h"

namespace game {

Notify& BuildNotify(Node& parent, std::string name, const kit::Box& box) {
    Label& count = kit::Badge(parent, "txtNotify", box.OrSized(Vec2{60}), {}, "ui/badge-red");
    // The label's parent is the badge itself, so picture and number pulse together.
    Node& badge = kit::Pulse(*count.node().parent(), 0.08f);
    badge.name = std::move(name);
    auto& notify = badge.Add<Notify>();
    notify.txtNotify = count;
    badge.SetActive(false);
    return notify;
}

}  // namespace game
