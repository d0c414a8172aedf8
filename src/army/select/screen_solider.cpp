/*
 * Shows one current soldier in detail and lets the player upgrade it. A pressed card becomes
 * `item_`, from which the level, progress and upgrade badge are read. Upgrades made here, and
 * experience or unlock events from elsewhere, refresh the card and then the counts.
 */
#include "army/select/screen_solider.h"

#include "app/observer.h"
#include "army/select/hero_item.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/framework/notify.h"
#include "ui/rewards/currency_effect.h"

namespace game {

namespace {
constexpr int kHeroTab = 1;
}

void ScreenSolider::Created() {
    for (const char* key : {ObserverKey::ADD_EXP, ObserverKey::UNLOCK_SOLIDER})
        Observer::Instance().AddListener<CharacterType>(key, *this, &ScreenSolider::OnSoldierChanged);
    GameUtils::AddHandler<HomeMessages::NotifyPanelMessage>(*this, &ScreenSolider::OnNotifyPanelHandler);
}

void ScreenSolider::OnInit() {
    FillRows(*this);
    btnUpGrade->onClick.Add(*this, &ScreenSolider::OnBtnUpgradeClick);
    ShowUnlockedCount();
    // Gives `item_` a value before the upgrade button can use it. It needs the rows filled above,
    // and it skips the lock check that a press makes.
    Cards().at(0)->node().Require<HeroItem_2>().OnSelectSolider();
    CheckNotify();
}

void ScreenSolider::OnSelect(HeroItem_2& item) {
    // Returning here keeps the highlight when the current card is pressed again; the card turns
    // its highlight on after this call.
    if (item_ && item_->characterType == item.characterType) return;
    if (item_) item_->OnRemove();
    item_ = item;
    ShowIdentity(item.characterType);
    UpdateUI();
}

void ScreenSolider::UpdateUI() {
    if (!item_) return;
    tmpLevel->SetText(PlainLevelText(item_->level()));
    ShowProgress(item_->characterType);
    notifyButtonUpgrade->SetNotify(Data<DataSolider>().IsCanUpgrade(item_->characterType), "1");
}

void ScreenSolider::OnBtnUpgradeClick() {
    const CharacterType type = item_->characterType;
    if (!CheckGold(type) || !CheckExp(type) || Data<DataSolider>().IsMaxLevel(type)) return;
    Upgrade(type);
    // Refresh rewrites the level as "Lv. 3", and the next call replaces that with "Lv.3".
    item_->Refresh();
    item_->UpdateLevelText();
    UpdateUI();
    CheckNotify();
}

void ScreenSolider::CheckNotify() {
    auto& soldiers = Data<DataSolider>();
    int ready = 0;
    // Only unlocked kinds are counted, one for each that can be upgraded now.
    for (const CharacterType type : soldiers.GetUnLockList()) ready += soldiers.IsCanUpgrade(type) ? 1 : 0;
    notify->SetNotify(ready > 0, std::to_string(ready));
}

void ScreenSolider::OnNotifyPanelHandler(const HomeMessages::NotifyPanelMessage& msg) {
    if (msg.tab == kHeroTab) notify->SetNotify(true, std::to_string(msg.countNotify));
}

void ScreenSolider::test() {
    CurrencyEffect::FlyReward(&btnUpGrade->node(), Constant::ItemType::ExpPlayer, [] { Log::Error("ExpPlayer"); });
}

void ScreenSolider::OnSoldierChanged(CharacterType type) {
    HeroItem* card = FindCard(type);
    if (!card) return;
    card->Refresh();
    // The details belong to the current card, so a change to another kind leaves them alone.
    if (card == item_.get()) UpdateUI();
    ShowUnlockedCount();
    CheckNotify();
}

}  // namespace game
