#pragma once

#include "app/prelude.h"

namespace game {

/// A banner that rises from its parent's centre and fades. A new text starts it over.
class Noti final : public Component {
public:
    Ref<Label> tmpNoti;
    /// The node's own unless set.
    Ref<CanvasGroup> canvasGroup;

    void ShowNoti(std::string noti);
    /// Leaves upwards, and switches itself off.
    void ShowNotiWave(std::string noti);

private:
    Tween Rise(std::string noti);
};

}  // namespace game
