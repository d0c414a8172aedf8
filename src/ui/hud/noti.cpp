/*
 * Restarts the banner from its parent's centre for each text, and begins its exit when the
 * one-second rise completes. A plain notice fades and leaves its node active.
 */
#include "ui/hud/noti.h"

#include "engine/render/canvas.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.3f, kMoveSeconds = 1;
constexpr Vec2 kRise{0, 150}, kLeave{0, 400};

}  // namespace

void Noti::ShowNoti(std::string noti) {
    Rise(std::move(noti)).OnComplete(*this, [this] { Fade(canvasGroup, 0, kFadeSeconds); });
}

void Noti::ShowNotiWave(std::string noti) {
    Rise(std::move(noti)).OnComplete(*this, [this] {
        Fade(canvasGroup, 0, kMoveSeconds);
        MoveBy(node(), kLeave, kMoveSeconds).OnComplete(*this, [this] { node().SetActive(false); });
    });
}

Tween Noti::Rise(std::string noti) {
    if (!canvasGroup) canvasGroup = node().Require<CanvasGroup>();
    node().SetActive(true);
    // The move runs on the node and the fade on the canvas group, so both are stopped; an old exit
    // could otherwise hide the new text.
    KillTweens(node());
    KillTweens(*canvasGroup);
    tmpNoti->SetText(std::move(noti));
    Fade(canvasGroup, 1, kFadeSeconds);
    node().position = Vec2{0};
    return MoveBy(node(), kRise, kMoveSeconds).Ease(Ease::OutCirc);
}

}  // namespace game
