/*
 * Keeps the player's food and the list of soldiers on the board, and passes battle-wide events on
 * to the exarch and those soldiers. Changes of food go out through the Observer, as STAMINA_INIT
 * with the total, then as STAMINA_ADD and STAMINA_REMOVE with the amount. OnInit has to run before
 * the calls that reach the exarch, since they use its handle without a check.
 */
#include "battle/board/solider_manager.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/game_manager.h"
#include "battle/presentation/effects.h"
#include "battle/units/exarch.h"
#include "battle/units/solider.h"
#include "data/modules/data_building.h"
#include "data/modules/data_exarch.h"
#include "engine/world/collider.h"

namespace game {

void SoliderManager::OnInit() {
    const int houseLevel = Data<DataBuilding>().GetBuilding(Constant::BuildingType::MainHouse)->level;
    maxStamina = Table<MainHouseDatabase>().data.at(houseLevel).maxStaminaStorage;

    constexpr auto kExarch = CharacterType::Leroy;
    auto& battle = GameManager::Instance();
    // A second OnInit keeps the exarch that is already there and only sets it up again from its
    // data.
    if (!exarch) exarch = ObjectManager::Instance().SpawnExarch(kExarch, battle.gameLocation->playerLocation);
    battle.AddCharacter(*exarch);
    auto& exarchs = Data<DataExarch>();
    exarch->OnInit(exarchs.GetDataConfig(kExarch), exarchs.GetDataSave(kExarch));

    Observer::Instance().NotifyEvent(ObserverKey::STAMINA_INIT, stamina);
}

void SoliderManager::AddStamina(int number) {
    if (stamina >= GameManager::Instance().gameConfig->maxStamina) return;
    // Food that does not fit is lost: at 95 of 100, a gain of 10 becomes 5, and observers hear 5.
    const int change = std::min(number, maxStamina - stamina);
    stamina += change;
    Observer::Instance().NotifyEvent(ObserverKey::STAMINA_ADD, change);
}

void SoliderManager::RemoveStamina(int number) {
    stamina -= number;
    Observer::Instance().NotifyEvent(ObserverKey::STAMINA_REMOVE, number);
}

void SoliderManager::AddSolider(Solider& solider) {
    // Adding a soldier twice leaves one entry, so GetSoliderCount does not count it double.
    if (std::count(soliderList.begin(), soliderList.end(), Ref(solider)) == 0) soliderList.emplace_back(solider);
}

void SoliderManager::RemoveSolider(Solider& solider) {
    std::erase(soliderList, Ref(solider));
}

std::vector<Solider*> SoliderManager::GetListSolider(CharacterType soliderType) const {
    std::vector<Solider*> ofKind;
    for (const auto& solider : soliderList) {
        if (solider->characterType == soliderType) ofKind.push_back(solider.get());
    }
    return ofKind;
}

int SoliderManager::GetSoliderCount(CharacterType characterType) const {
    return static_cast<int>(GetListSolider(characterType).size());
}

void SoliderManager::OnEndWave() {
    exarch->OnEndWave();
    // The loop runs over a copy, so a soldier may leave soliderList from its own handler.
    for (const auto& solider : std::vector(soliderList)) solider->OnEndWave();
}

void SoliderManager::OnSelectSolider(CharacterType type, int levelMerge) {
    for (const auto& solider : soliderList) {
        // One difference is enough: for a held kind at level 2, the same kind at level 3 is greyed
        // too.
        if (solider->characterType != type || solider->mergeLevel != levelMerge) solider->ShowHint();
    }
}

void SoliderManager::OnReleaseSolider() {
    for (const auto& solider : soliderList) solider->HideHint();
}

void SoliderManager::SetImmortalExarch(bool isImmortal) {
    exarch->isImmortal = isImmortal;
}

void SoliderManager::SetEnalbeTouchExarch(bool flag) {
    exarch->node().Require<BoxCollider>().SetEnabled(flag);
}

void SoliderManager::BuffHpAll(float hpBuff) {
    if (hpBuff <= 0) return;
    const auto heal = [hpBuff](GameCharacter& unit) {
        unit.BuffHp(hpBuff);
        PlayEffect(EffectType::HealthEndWave, unit.node().WorldPosition());
    };
    heal(*exarch);
    for (const auto& solider : soliderList) heal(*solider);
}

}  // namespace game
