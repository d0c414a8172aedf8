/*
 * Fills in what all soldier cards have in common, straight from the soldier data. Derived cards
 * set their kind, call ShowKind and then draw their own level and lock. The experience texts are
 * free functions, usable without a card.
 */
#include "army/soldier_card.h"

#include "army/soldier_look.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"

namespace game {

int SoldierCard::level() const {
    return Data<DataSolider>().GetLevel(characterType);
}

void SoldierCard::UpdateLevelText() {
    tmpLevel->SetText(fmt::format("Lv.{}", level()));
}

void SoldierCard::Created() {
    // The handler is virtual, so a press runs the derived card's version.
    btnHero->onClick.Add(*this, &SoldierCard::OnBtnHeroClick);
}

void SoldierCard::ShowKind(int portraitLevel) {
    const auto& soldiers = Data<DataSolider>();
    const auto& config = soldiers.GetDataConfig(characterType);
    // Read here once, so derived cards must call ShowKind before they use the lock.
    isUnLock = soldiers.IsUnLock(characterType);
    node().name = "card" + NameOf(characterType);

    tmpCost->SetNumber(config.cost);
    // A rarity without a table row leaves the background as it was.
    if (const auto* rarity = Table<RarityConfig>().GetData(config.rarity())) imgBg->SetPicture(rarity->spritePanel);
    imgBox->SetPicture(ClassBoxOf(characterType));
    imgAvt->SetPicture(PortraitOf(characterType, portraitLevel));
    ShowExp();
}

void SoldierCard::ShowExp() {
    // This one test also guards the slider, so a card with the label needs both.
    if (!tmpExp) return;
    tmpExp->SetText(SoldierExpText(characterType));
    imgExpSlider->fillAmount = SoldierExpFill(characterType);
}

void SoldierCard::ShowLockedToast() {
    UINotify::Instance().ShowNoti("Hero is <color=#F35050>Locked</color>");
}

std::string SoldierExpText(CharacterType type) {
    auto& soldiers = Data<DataSolider>();
    if (soldiers.IsMaxLevel(type)) return Localization::Get("lb_max");
    return fmt::format("{}/{}", soldiers.GetExp(type), soldiers.GetExpNeeded(type));
}

float SoldierExpFill(CharacterType type) {
    auto& soldiers = Data<DataSolider>();
    const int exp = soldiers.GetExp(type), needed = soldiers.GetExpNeeded(type);
    // 12 of 20 gives 0.6. Surplus experience stays at 1, and a need of 0 never reaches the
    // division.
    return exp >= needed ? 1 : static_cast<float>(exp) / static_cast<float>(needed);
}

}  // namespace game
