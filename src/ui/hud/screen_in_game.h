#pragma once

#include <array>

#include "app/prelude.h"

namespace game {

class ActiveSkillItem;
class PopupPause;
class SkillComponent;

/// The battle's heads-up display: food, wave, speed, the exarch's health, the tray of cards and skills, and the ways
/// into the pause popup.
class ScreenInGame final : public Component {
public:
    Ref<Label> tmpWave, tmpStamina, tmpTime, tmpPrize, tmpHpExarch;
    Ref<Button> btnSpeedUp, btnStart, btnPause;
    /// The sell area looks like a button, so a tap on it says how to sell.
    Ref<Button> btnSell;
    /// The parents of the cards and of the skill buttons, and the spot from which gained food floats up.
    Ref<Node> buyButtonTf, skillButtonTf, staminaTf;
    /// The price of the soldier that is held over the sell area.
    Ref<Node> objSell;
    /// Shown until the battle tutorial is passed.
    Ref<Node> tutorialScrObj;
    /// One shows at normal speed, and both at double speed.
    std::array<Ref<Node>, 2> iconSpeeds;
    Ref<PopupPause> uiPauseGame;
    std::vector<Ref<ActiveSkillItem>> activeSkillItemList;
    bool isEndGame = false;

    /// `currentWave` counts from 0.
    void UpdateWaveText(int currentWave, int maxWave);
    /// Slides the start button in or out.
    void SetActiveBtnStart(bool flag);
    void CanStart(bool canStart);
    ActiveSkillItem& SpawnUseSkillItem(SkillComponent& sc);
    const std::vector<Ref<ActiveSkillItem>>& GetActiveSkillItemList() const { return activeSkillItemList; }
    void ShowSell(int prize);
    void HideSell();

    void OnBtnStartClick();
    void OnBtnSpeedUpClick();
    void OnBtnPauseClick();

    void Created() override;
    void FirstFrame() override;
    void Frame() override;
    void LateFrame() override;
    void AppPaused(bool paused) override;

private:
    void Listen();
    void SpawnBuySoliderItem();
    void UpdateTimeText();
    void UpdateStaminaText(int stamina);

    int stamina_ = 0, maxStamina_ = 0;
    /// Gained in this frame, to float up as one number.
    int staminaExtraInFrame_ = 0;
    bool pausedByBackground_ = false;
    Tween startSlide_;
};

}  // namespace game
