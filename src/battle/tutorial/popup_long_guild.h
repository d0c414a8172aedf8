#pragma once

#include <deque>

#include "app/prelude.h"

namespace game {

class Shade;

/// The tutorial's text box. It shows its lines one at a time, a tap for each, and then runs its close action.
class PopupLongGuild final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> txtTextDisplay;
    Ref<Image> imgArrow;
    Ref<Node> transContent;
    Ref<Shade> imgBackground;
    /// Frames the subject.
    Ref<Node> objSpotlight;

    /// Replaces whatever the box was showing, and its close action.
    void SetUp(const std::vector<std::string>& textList, Vec2 localPosition, Callback<> onCloseEvent = {});
    /// Until the next SetUp, lights what stands at that world point, and lifts the box if it would cover it.
    void SetSubject(Vec2 worldPoint) { SetSubject(Rect{worldPoint, worldPoint}); }
    /// The same for everything that stands within the rectangle.
    void SetSubject(const Rect& worldRect);
    /// Until the next SetUp, leaves the screen undimmed, for a popup that dims it already.
    void Undim();
    void SetString(std::string content);
    void OnClick_Next();
    void Close();
    bool IsOpen() const;

private:
    void ShowNextLine();

    std::deque<std::string> textDisplays_;
    Callback<> onCloseEvent_;
    Tween lineFade_;
    Timer closing_;
};

}  // namespace game
