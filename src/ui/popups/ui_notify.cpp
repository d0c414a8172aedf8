/*
 * Plays a toast as a chain of tweens on its own node: unfold, wait, fold, hide.
 */
#include "ui/popups/ui_notify.h"

#include "engine/ui/label.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

// Full width and no height, so the toast opens and shuts vertically.
constexpr Vec2 kFolded{1, 0};
constexpr float kUnfoldSeconds = 0.25f, kStaySeconds = 1, kFoldSeconds = 0.2f;

}  // namespace

void UINotify::ShowNoti(std::string content) {
    Log::Error("Show noti :{}", content);
    if (txtNoti) txtNoti->SetText(std::move(content));
    // Stops the previous toast's tweens, whose ending would hide this one, and restores the folded
    // scale to start from.
    Hide();
    node().SetActive(true);
    // Unscaled time keeps it moving while the game's time stands still. It lasts 0.25 + 1 + 0.2 =
    // 1.45 seconds.
    ScaleTo(node(), 1, kUnfoldSeconds).Ease(Ease::OutBack).Unscaled().OnComplete(*this, [this] {
        ScaleTo(node(), kFolded, kFoldSeconds)
            .Delay(kStaySeconds)
            .Ease(Ease::InBack)
            .Unscaled()
            .OnComplete(*this, [this] { Hide(); });
    });
}

void UINotify::ShowNotEnough(const std::string& what) {
    ShowNoti(Localization::Format("lb_not_enough", what));
}

void UINotify::Hide() {
    KillTweens(node());
    node().scale = kFolded;
    node().SetActive(false);
}

}  // namespace game
