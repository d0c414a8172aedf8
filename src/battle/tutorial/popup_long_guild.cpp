/*
 * Shows a queue of text lines over a darkened screen, with an optional lit window around a
 * subject. SetUp resets the popup and shows the first line, each tap finishes a fade or moves on,
 * and Close runs the callback once the lines are used up. SetSubject belongs after SetUp, which
 * clears the window and places the box.
 */
#include "battle/tutorial/popup_long_guild.h"

#include "battle/tutorial/shade.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f, kShadeAlpha = 0.75f, kCloseDelay = 0.1f;
/// What is lit around the subject, in world units.
constexpr Vec2 kWindowMargin{1.2f};
/// In canvas units: how much larger the frame is than the window, and the room between it and the box.
constexpr float kFrameMargin = 34, kGap = 70;

}  // namespace

void PopupLongGuild::SetUp(const std::vector<std::string>& textList, Vec2 localPosition, Callback<> onCloseEvent) {
    Undim();
    Fade(imgBackground, kShadeAlpha, kFadeSeconds);
    imgBackground->window.reset();
    objSpotlight->SetActive(false);
    transContent->position = localPosition;

    // A close still pending from the last use would otherwise run the new callback early.
    closing_.Cancel();
    onCloseEvent_ = std::move(onCloseEvent);
    textDisplays_.assign(textList.begin(), textList.end());
    canvasGroup->SetShown(true);
    ShowNextLine();
    Log::Error("set-text:{}", textList.size());
}

void PopupLongGuild::SetSubject(const Rect& worldRect) {
    const Rect window = Rect::Around(worldRect.centre(), worldRect.size() + kWindowMargin);
    imgBackground->window = window;
    objSpotlight->SetActive(true);
    objSpotlight->position = window.centre() / kWorldPerCanvas;
    objSpotlight->size = window.size() / kWorldPerCanvas + kFrameMargin;

    // Half of both heights plus the gap keeps the box above the frame: around y = 0, heights of
    // 200 and 300 give 250 + 70 = 320. A box that is already higher stays.
    const float lowest = objSpotlight->position.y + (objSpotlight->size.y + transContent->size.y) / 2 + kGap;
    transContent->position.y = std::max(transContent->position.y, lowest);
}

void PopupLongGuild::Undim() {
    KillTweens(*imgBackground);
    imgBackground->color.a = 0;
}

void PopupLongGuild::ShowNextLine() {
    if (textDisplays_.empty()) return Close();
    std::string line = std::move(textDisplays_.front());
    textDisplays_.pop_front();
    SetString(std::move(line));
}

void PopupLongGuild::SetString(std::string content) {
    lineFade_.Kill();
    txtTextDisplay->SetText(std::move(content));
    txtTextDisplay->color.a = 0;
    lineFade_ = Fade(txtTextDisplay, 1, kFadeSeconds);
    // The line has already left the queue, so an empty queue means that it is the last, and the
    // arrow is hidden.
    imgArrow->color = textDisplays_.empty() ? kClear : kWhite;
}

void PopupLongGuild::OnClick_Next() {
    if (!IsOpen()) return;
    if (lineFade_.IsPlaying()) return lineFade_.Complete();
    ShowNextLine();
}

void PopupLongGuild::Close() {
    canvasGroup->SetShown(false);
    // A hasty tap must not do what the next step is about to wait for.
    canvasGroup->blocksTouches = static_cast<bool>(onCloseEvent_);
    closing_.Cancel();
    closing_ = After(*this, kCloseDelay, [this] {
        canvasGroup->blocksTouches = false;
        // The member is emptied before the call, so a callback that opens the popup again can
        // store a new one.
        std::exchange(onCloseEvent_, {})();
    });
}

bool PopupLongGuild::IsOpen() const {
    return canvasGroup->alpha > 0;
}

}  // namespace game
