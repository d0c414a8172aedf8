#pragma once

#include "app/prelude.h"

namespace game {

class BackObj;

/// A box that is shown and hidden by activating its node. It pops in, and rises over the other boxes, at each showing.
class BaseBox : public Component {
public:
    Ref<Canvas> canvas;
    /// Pops in. None by default.
    Ref<Node> mainPanel;
    /// The node's own unless set.
    Ref<BackObj> backObj;
    bool isAnim = true, isStack = true;
    Callback<> OnCloseBox, OnAppearDone;
    /// Runs once, when the box is next disabled.
    Callback<> actionCloseBase;

    virtual void OnClickCloseButton() { CloseCurrentBox(); }
    virtual void OnStart();
    /// The closing has begun.
    virtual void ActionDoOff() {}
    virtual void DoAppear();
    virtual void Show() { node().SetActive(true); }
    virtual void Hide() { node().SetActive(false); }
    /// Always answers false.
    virtual bool CloseCurrentBox();
    virtual void Close();
    void DestroyBox();

    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace game
