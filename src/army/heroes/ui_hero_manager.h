#pragma once

#include <string>
#include <vector>

#include "army/soldier_details.h"
#include "ui/framework/ui_screen_base.h"

namespace game {

class UIHeroItem;

/// The home scene's screen for looking at the soldier kinds and raising them a level at a time.
class UIHeroManager final : public UIScreenBase, public SoldierDetails {
public:
    Ref<Button> btnClose;
    Template heroItemPf;
    Ref<Node> cardGrid;
    /// Lies over the selected card.
    Ref<Node> transHighlight;
    Ref<GreyOut> greyButtonUpgrade;
    /// Replayed whenever a kind is selected and whenever the screen shows.
    std::vector<Tween> tweenHeroChanges;

    void OnInitiate() override;
    void OnShow() override;

    void OnHeroSelected(UIHeroItem& item);
    void UpdateUI();
    void OnBtnUpgradeClick();
    void OnBtnMaxClick();
    void OnClick_Close();
    void OnBtnSortClick();

    bool IsEnoughGold() const;
    bool IsEnoughExp() const;
    static std::string GetSkinIndex(int level);

    void FirstFrame() override;

private:
    void CreateItems();
    void Refresh();
    void EffHeroSelected();
    void UpdateUpgradeButton();
    void ShowSkillUnlockPopup(const std::string& sprite, int level);
    void OnAddExp(CharacterType type);
    void OnUnlockSolider(CharacterType type);

    std::vector<Ref<UIHeroItem>> listHeroItems_;
    Ref<UIHeroItem> itemSelected_;
};

}  // namespace game
