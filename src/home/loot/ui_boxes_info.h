#pragma once

#include <string>

#include "app/constant.h"
#include "app/prelude.h"

namespace game {

struct UIBoxInfoParam {
    std::string boxName, sprIcon, buttonContent;
    /// CanTransport offers the transport, and Transporting the opening for gems.
    Constant::LootStage stage = Constant::LootStage::CanTransport;
    Callback<> OnClickButton;
};

/// The panel that a tap on a loot box opens: the chest, and the one thing that can be done with it.
class UIBoxesInfo final : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Label> txtBoxName, txtGemOpen, txtButton;
    Ref<CanvasGroup> canvasGroup, buttonStartCooldown, buttonOpenNow;

    void ShowInfo(const UIBoxInfoParam& param);
    void Hide();
    /// Hides the panel if what it offers is that box's.
    void Withdraw(const Object& box);

    void OnClick_StartCooldown() { Act(); }
    void OnClick_OpenNow() { Act(); }

private:
    Routine DropChest();
    Routine FadeOut();
    void Act();
    void OnBack();

    Callback<> onClickEvent_;
};

}  // namespace game
