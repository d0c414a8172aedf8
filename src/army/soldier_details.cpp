/*
 * Fills the widgets that describe one soldier kind and carries out its upgrade. Each call reads
 * the soldier data anew and keeps nothing here. ShowIdentity serves a change of kind, while
 * ShowProgress is needed again after every upgrade, because Upgrade does not call it. Upgrade
 * tests neither gold nor experience itself; CheckGold and CheckExp give those answers beforehand.
 */
#include "army/soldier_details.h"

#include "app/credit.h"
#include "army/soldier_card.h"
#include "army/soldier_look.h"
#include "army/widgets/character_range.h"
#include "army/widgets/skill_item.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_solider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/particles.h"
#include "sound/sound_controller.h"
#include "ui/localization/localization.h"
#include "ui/localization/ui_localize.h"
#include "ui/popups/ui_notify.h"

namespace game {

namespace {

// A value of 15.6 with a gain of 2 reads "15.6 <color=#04F644>+2</color>". A gain of zero or less
// leaves the value alone.
std::string WithGain(float value, float gain) {
    if (gain <= 0) return StatText(value);
    return fmt::format("{} <color=#04F644>+{}</color>", StatText(value), StatText(gain));
}

// Hands the answer back unchanged, so that a caller can test and notify in one expression.
bool Require(bool enough, const std::string& ofWhat) {
    if (!enough) UINotify::Instance().ShowNotEnough(ofWhat);
    return enough;
}

}  // namespace

void SoldierDetails::ShowUnlockedCount() {
    const auto& soldiers = Data<DataSolider>();
    tmpNumber->SetText(fmt::format("{}/{}", soldiers.SoliderUnLockCount(), soldiers.SoliderCount()));
}

void SoldierDetails::ShowIdentity(CharacterType type) {
    const auto& config = Data<DataSolider>().GetDataConfig(type);
    UILocalize::Tie(*tmpName, config.name);
    tmpClass->SetText(ClassName(config.characterclass));
    // For a class without a row the icon keeps its previous picture.
    if (const auto* row = Table<CharacterClassDataConfig>().GetData(config.characterclass))
        imgClassIcon->SetPicture(row->imgIcon);
    tmpCost->SetNumber(config.cost);
    tmpCdr->SetNumber(config.cooldown);
    characterRange->OnUpdate(type);
}

void SoldierDetails::ShowProgress(CharacterType type) {
    auto& soldiers = Data<DataSolider>();
    // The skin follows the saved level, so an upgrade from 4 to 5 also changes the figure here.
    ShowSoldier(anim, type);
    btnUpGrade->node().SetActive(!soldiers.IsMaxLevel(type));
    btnMax->node().SetActive(soldiers.IsMaxLevel(type));
    tmpExp->SetText(SoldierExpText(type));
    imgExpSlider->fillAmount = SoldierExpFill(type);
    tmpuUpExpCost->SetNumber(soldiers.GetCostUpGrade(type));
    tmpExpRecieve->SetText(fmt::format("+{}", soldiers.GetExpRecieve(type)));
    tmpAtk->SetText(WithGain(soldiers.GetDamage(type), soldiers.GetDamageUpgrade(type)));
    tmpHp->SetText(WithGain(soldiers.GetHp(type), soldiers.GetHpUpgrade(type)));
    // All badges get the same data; each picks its icon and lock by its own levelRequire.
    for (const auto& skill : skillItemList) skill->OnUpdate(soldiers.GetDataSave(type), VisualOf(type));
}

bool SoldierDetails::HasGoldFor(CharacterType type) {
    return Data<DataCurrency>().HasCurrency(CurrencyType::Gold, Data<DataSolider>().GetCostUpGrade(type));
}

bool SoldierDetails::HasExpFor(CharacterType type) {
    return Data<DataSolider>().GetExp(type) >= Data<DataSolider>().GetExpNeeded(type);
}

bool SoldierDetails::CheckGold(CharacterType type) {
    return Require(HasGoldFor(type), Localization::Get("lb_gold"));
}

bool SoldierDetails::CheckExp(CharacterType type) {
    return Require(HasExpFor(type), "BP");
}

void SoldierDetails::Upgrade(CharacterType type) {
    auto& soldiers = Data<DataSolider>();
    // Read before OnUpgradeLevel: the amount is asked for by kind alone, and after the level has
    // changed the answer may belong to the next upgrade.
    const int expReceive = soldiers.GetExpRecieve(type);
    fxSoldierUp->Play();
    fxLevelUp->Play();
    Sounds().PlaySound(Constant::SoldierLvUp);
    soldiers.OnUpgradeLevel(type);
    Utils::CreditExp(&btnUpGrade->node(), expReceive);
}

}  // namespace game
