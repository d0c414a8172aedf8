/*
 * Shows a queue of text lines, one at a time, over a darkened screen. SetUp fills the queue and
 * shows the first line, taps lead through the rest, and a tap after the last closes the popup and
 * then runs the callback. SetSubject belongs after SetUp, which clears the window that ties the
 * box to a subject.
 */
#include "army/tutorial/popup_long_guild.h"

#include "army/tutorial/shade.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f, kShadeAlpha = 0.75f, kCloseDelay = 0.1f;
/// In world units.
constexpr Vec2 kWindowSize{1.2f};
/// From the subject to the near edge of the box, in canvas units. Below the subject there is room for the hand too.
constexpr float kGapAbove = 196, kGapBelow = 230;

}  // namespace

void PopupLongGuild::SetUp(const std::vector<std::string>& textList, Vec2 localPosition, Callback<> onCloseEvent) {
    Undim();
    Fade(imgBackground, kShadeAlpha, kFadeSeconds);
    // Without a window LateFrame does nothing, so the box stays at localPosition.
    imgBackground->window.reset();
    objSpotlight->SetActive(false);
    transContent->position = localPosition;

    // A close still pending from the previous use would otherwise run the new callback early.
    closing_.Cancel();
    onCloseEvent_ = std::move(onCloseEvent);
    textDisplays_.assign(textList.begin(), textList.end());
    canvasGroup->SetShown(true);
    ShowNextLine();
    Log::Error("set-text:{}", textList.size());
}

void PopupLongGuild::SetSubject(Vec2 worldPoint) {
    imgBackground->window = Rect::Around(worldPoint, kWindowSize);
    objSpotlight->SetActive(true);
    // Places the box at once instead of leaving it in its old spot until the next late frame.
    LateFrame();
}

void PopupLongGuild::Undim() {
    KillTweens(*imgBackground);
    imgBackground->color.a = 0;
}

void PopupLongGuild::LateFrame() {
    if (!imgBackground->window) return;
    objSpotlight->SetWorldPosition(imgBackground->window->centre());
    // With a half height of 100, a subject at 300 puts the box's centre at -30, below it; a
    // subject at 0 puts it at 296, above.
    const float subject = objSpotlight->position.y, halfHeight = transContent->size.y / 2;
    transContent->position = {
        0, subject > kGapBelow ? subject - kGapBelow - halfHeight : subject + kGapAbove + halfHeight};
}

void PopupLongGuild::ShowNextLine() {
    if (textDisplays_.empty()) return Close();
    std::string line = std::move(textDisplays_.front());
    textDisplays_.pop_front();
    // The line has already left the queue, so SetString finds it empty on the last line and hides
    // the arrow.
    SetString(std::move(line));
}

void PopupLongGuild::SetString(std::string content) {
    lineFade_.Kill();
    txtTextDisplay->SetText(std::move(content));
    txtTextDisplay->color.a = 0;
    lineFade_ = Fade(txtTextDisplay, 1, kFadeSeconds);
    imgArrow->color = textDisplays_.empty() ? kClear : kWhite;
}

void PopupLongGuild::OnClick_Next() {
    if (!IsOpen()) return;
    // The first tap during a fade only completes it; the next one moves on.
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
        // The member is emptied before the call, so a callback that calls SetUp can store its
        // successor.
        std::exchange(onCloseEvent_, {})();
    });
}

bool PopupLongGuild::IsOpen() const {
    return canvasGroup->alpha > 0;
}

}  // namespace game
