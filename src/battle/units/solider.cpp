/*
 * Adds what the player's soldiers have beyond a common unit: bonuses from buildings, a price over
 * the sell region, and moves between tiles. Summon takes a shell from the pool, registers it with
 * the battle, initialises it and seats it, in that order. OnInit starts the components only when
 * the hit points and damage are worked out. A drag begins with OnSelect, which saves the position,
 * and ends with OnRelease, which puts the body at the saved position; SwapTile changes who sits
 * where.
 */
#include "battle/units/solider.h"

#include "app/observer.h"
#include "app/pooling/object_manager.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "data/modules/data_building.h"
#include "data/modules/data_solider.h"
#include "engine/world/collider.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/screen_in_game.h"

namespace game {

namespace {

std::optional<Constant::BuildingType> BuildingOf(ClassType classType) {
    switch (classType) {
        case ClassType::Mighty: return Constant::BuildingType::BrarackHouse;
        case ClassType::Celerity: return Constant::BuildingType::ArcherHouse;
        case ClassType::Sorcery: return Constant::BuildingType::WizaedHouse;
        case ClassType::Support: return Constant::BuildingType::SpHouse;
        case ClassType::None: break;
    }
    return std::nullopt;
}

/// In percent of the kind's own numbers.
float BuildingBonus(ClassType classType) {
    const auto building = BuildingOf(classType);
    const auto* saved = building ? Data<DataBuilding>().GetBuilding(*building) : nullptr;
    // A class without a building, or a building with no saved record, gives 0 and so no bonus.
    return saved ? static_cast<float>(BuildingTableOf(*building).Figures(saved->level).value) : 0;
}

ScreenInGame* HudFor(const BoxCollider& area) {
    const GUIManager* gui = GUIManager::Existing();
    // Callers get null both when there is no HUD and when the area is not the sell region, so one
    // test covers both.
    return gui && area.node().tag == Solider::kSellRegionTag ? gui->screenInGame.get() : nullptr;
}

}  // namespace

void Solider::OnInit(const std::string& name, float startHp, float startDamage, int kindLevel, int levelMerge,
                     ClassType kindClass) {
    BeginLife();
    _name = name;
    level = kindLevel;
    mergeLevel = levelMerge;
    classType = kindClass;

    auto& soldiers = Data<DataSolider>();
    const float percent = BuildingBonus(classType);
    // The percentage is taken of the kind's own number, not of startHp: with a startHp of 120, a
    // kind's 100 and a bonus of 10, baseHp is 130.
    baseHp = startHp + soldiers.GetHp(characterType) * percent / 100;
    baseDamage = startDamage + soldiers.GetDamage(characterType) * percent / 100;
    UpdateProperties();
    InitComponent();
}

Solider& Solider::Summon(CharacterType type, Tile& tile, float startHp, float startDamage, int levelMerge) {
    auto& battle = GameManager::Instance();
    Solider& solider = Ref(ObjectManager::Instance().SpawnSolider(type, battle.gameLocation->playerLocation));
    battle.AddCharacter(solider);

    auto& soldiers = Data<DataSolider>();
    const SoliderConfigData& row = soldiers.GetDataConfig(type);
    solider.OnInit(row.name, startHp, startDamage, soldiers.GetLevel(type), levelMerge, row.characterclass);
    // Seating has to follow OnInit, because BeginLife resets the unit's tile.
    tile.Seat(solider);
    PlayEffect(EffectType::SpawnSolider, tile.Position());
    return solider;
}

void Solider::OnDead() {
    // The base makes this test too, but without it here a second call would still reach
    // ReturnToPool and give the same shell back twice.
    if (!IsOnBoard()) return;
    GameCharacter::OnDead();
    ReturnToPool();
}

void Solider::OnDispose() {
    if (!IsOnBoard()) return;
    GameCharacter::OnDispose();
    ReturnToPool();
}

void Solider::OnMerge() {
    GameCharacter::OnMerge();
    Observer::Instance().InvokeEvent(ObserverKey::MERGE_SOLIDER);
    GameManager::Instance().ReportAction("MERGE");
}

void Solider::OnSelect() {
    visual->OnSelect();
    position = Position();
}

void Solider::OnRelease() {
    // TakeDamage ignores hits while this is set, so the unit can be hurt again from here on.
    isTouching = false;
    visual->OnRelease();
    node().SetWorldPosition(position);
    HideShadow();
    DoVibrate();
}

void Solider::SetMove(bool flag) {
    if (auto* move = GetComp<SoliderMove>()) move->SetActive(flag);
}

void Solider::TriggerEntered(BoxCollider& other) {
    if (auto* hud = HudFor(other)) hud->ShowSell(GameManager::Instance().GetbuyValue(*this) / 2);
}

void Solider::TriggerExited(BoxCollider& other) {
    if (auto* hud = HudFor(other)) hud->HideSell();
}

void SoliderComponent::OnInit(GameCharacter& unit) {
    CharacterComponent::OnInit(unit);
    // Casting to a reference throws std::bad_cast for a unit that is no Solider, so these
    // components belong on soldiers only.
    solider = dynamic_cast<Solider&>(unit);
}

void SoliderMove::Move(Vec2 touchPos, float moveSpeed) {
    if (isActive) FollowFinger(solider->node(), touchPos, moveSpeed);
}

void SoliderMove::SwapTile(Tile& target) {
    if (!isActive) return;
    const auto other = target.user;
    if (other) {
        const auto* otherMove = other->GetComp<SoliderMove>();
        // Both units must be free to move. This is tested before anything changes, so a refused
        // swap leaves both tiles as they were.
        if (!otherMove || !otherMove->isActive) return;
    }

    // The old tile is taken before Seat gives the unit its new one. It is emptied first, so it
    // stays free when the target had no user.
    Tile& origin = solider->tile;
    origin.user = {};
    target.Seat(*solider);
    if (other) origin.Seat(other);
}

}  // namespace game
