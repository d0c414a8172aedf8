#pragma once

#include "ui/registry/popup_manager.h"

namespace game {

/// A guide of one text and a button, for the scenes that have a PopupManager.
class PopupSortGuild final : public PopupBase {
public:
    Ref<Node> guildTF;
    Ref<Button> buttonNextGuild;
    Ref<Label> tmpGuild;

    /// A step other than 0 is reported when the popup hides.
    void SetUp(std::string text, int step);
    /// Adds to what the button runs, once.
    void SetCallBack(Callback<> action) { callback_.Add(std::move(action)); }
    void SetPosition(Vec2 position) { guildTF->SetWorldPosition(position); }
    void OnBtnNextGuildClick();

    void OnInit() override;
    void OnHide() override;

private:
    Signal<> callback_;
    int step_ = 0;
};

}  // namespace game
