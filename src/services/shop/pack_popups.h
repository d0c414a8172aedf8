#pragma once

#include <string>
#include <vector>

#include "data/rewards/items_in_game.h"
#include "ui/framework/ui_popup_base.h"

namespace game {

struct Pack;

/// The base of the popups that show a bought pack. The goods are in PaidGoods before they open, so a popup decides
/// only when they are credited, never whether.
class PackPopup : public UIPopupBase {
public:
    Ref<Button> okBtn;
    /// A popup may do without any of these.
    Ref<Label> titleText, nameText, amountText;
    Ref<Image> imgIcon, imgCurrency;

protected:
    /// Takes the pack's names and items, and keeps the items back until they are delivered or the popup closes.
    void Begin(const Pack& pack);
    void ShowIcon(const std::string& picture);
    void ShowItem(const ItemsInGame& item, const std::string& picture);
    void FlyIcons(const ItemsInGame& item, Callback<> onArrival, Callback<> afterwards = {});
    void LogOk() const;

    std::vector<ItemsInGame> itemsResult_;

private:
    Constant::IapType type_ = Constant::IapType::GOLD_1;
};

/// Shows a pack's headline reward and credits its items on OK. A pack without items is only shown.
class RewardPackBox final : public PackPopup {
public:
    /// Does nothing in a scene without this popup. The purchase must not have been counted yet.
    static void Open(const Pack& pack);

    void Init(const Pack& pack);
    void OnClickOK();

    void Created() override;
    void OnBack() override { OnClickOK(); }

private:
    bool awaitsOk_ = false;
};

/// Hands out the starter pack: its first item, its second, and then its chest in the loot popup.
class RewardStarterPackBox final : public PackPopup {
public:
    std::string sprIconGold, sprIconGem;
    /// Pops in again between the two items.
    Ref<Node> mainPanel;

    void Init(const Pack& pack);
    void UpdateUI(const ItemsInGame& item);
    void NextReward();
    void OnClickOK();

    void Created() override;
    /// Takes all the steps that are left.
    void OnBack() override;

private:
    enum class Step { First, Second, None };

    void ShowSecondItem();
    static void OpenChest();

    Step next_ = Step::None;
};

}  // namespace game
