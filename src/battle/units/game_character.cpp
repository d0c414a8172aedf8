/*
 * Carries a unit through one life: BeginLife resets its state and builds its behaviours,
 * InitComponent starts them, and LeaveBoard takes everything down again after a death or a
 * disposal. The behaviours node doubles as the sign of being on the board, so methods that can be
 * called late test IsOnBoard first. Changes to the hit points are followed by ShowHealth, which
 * refreshes the bar and the info card if that is open. A derived class fills in the base numbers
 * after BeginLife, and gives the shell back with ReturnToPool once the base has cleared it.
 */
#include "battle/units/game_character.h"

#include "app/constant.h"
#include "app/pooling/object_manager.h"
#include "battle/attacks/affects.h"
#include "battle/attacks/attack_component.h"
#include "battle/board/tile.h"
#include "battle/game_manager.h"
#include "battle/presentation/character_visual.h"
#include "battle/presentation/effects.h"
#include "battle/skills/skill_component.h"
#include "sound/sound_controller.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/number_text.h"
#include "ui/hud/popup_info.h"

namespace game {

namespace {

constexpr float kGrowthPerMerge = 1.5f;
constexpr float kUsualPunch = 0.1f;
constexpr float kCardHeight = 0.5f;
/// Hits that follow each other within this time would print their numbers on top of one another, so they take turns at
/// these places.
constexpr double kVolleySeconds = 0.3;
constexpr Vec2 kNumberPlaces[]{{0, 0}, {0.14f, -0.3f}, {-0.14f, 0.3f}};
/// The heal's own animation is a little shorter, so it ends at rest.
constexpr float kHealEffectSeconds = 1;

}  // namespace

void GameCharacter::BeginLife() {
    if (IsOnBoard()) throw std::logic_error(node().Path() + " is initialised while it is on the board");
    // Assigning the two bases whole resets Vitals and UnitLife but not characterType, visual or
    // buildBehaviours, which stay with the shell. Numbers set before this call are lost.
    static_cast<Vitals&>(*this) = {};
    static_cast<UnitLife&>(*this) = {};
    // A UnitHandle from an earlier life holds the old number, so it reads as empty although it
    // points at the same object.
    ++lifeNumber_;
    allowMerge = true;

    // The look is listed ahead of whatever buildBehaviours appends, so it is the first to be told
    // of the start and the end.
    componentList.emplace_back(visual);
    behaviours_ = node().Instantiate({"Behaviours", [this](Node& root) { buildBehaviours(*this, root); }});
    // Equip sets this for soldiers and enemies, but EquipExarch does not, hence the null tests
    // here and below.
    if (affectControl) affectControl->OnInit(*this);
}

void GameCharacter::InitComponent() {
    for (const auto& component : componentList) component->OnInit(*this);
}

void GameCharacter::OnTurnUpdate() {
    if (!IsOnBoard()) return;
    if (affectControl) affectControl->OnTurnUpdate();
    // Removal waits until here because a component may ask for it while the list is being walked.
    for (const auto& component : std::exchange(componentRemoveList, {})) std::erase(componentList, component);

    const UnitHandle self(*this);
    // A component may end its own unit's life in its turn. LeaveBoard then empties the list and
    // self turns empty, which stops the loop. An index, unlike an iterator, also stays valid when
    // a component is appended meanwhile.
    for (std::size_t i = 0; self && i < componentList.size(); ++i) componentList[i]->OnTurnUpdate();
}

void GameCharacter::TakeDamage(DamageData& damageData) {
    // A unit that is being dragged takes no damage.
    if (!IsOnBoard() || isTouching) return;

    // The barrier must still be whole here, so it is reduced afterwards. With 50 hit points, a
    // barrier of 10 and a hit of 25, 15 get through and 35 remain; a barrier of 30 would take it
    // all and keep 5.
    hp = std::max(hp - std::max(damageData.damage - barrire, 0.f), 0.f);
    barrire -= damageData.damage;
    if (barrire <= 0) ClearBarrire();
    ShowDamageNumber(damageData.damage);
    // OnDead is virtual and may hand the unit back to the pool, so nothing may touch the unit
    // after it.
    if (hp <= 0) return OnDead();

    ShowHealth();
    DoVibrate();
}

void GameCharacter::OnHit() {
    if (characterType != CharacterType::Leroy) return;
    for (const auto& component : componentList) component->OnHit();
}

void GameCharacter::OnDead() {
    if (!IsOnBoard()) return;
    Character::OnDead();
    LeaveBoard(&CharacterComponent::OnDead);
    Sounds().PlaySound(Constant::die);
}

void GameCharacter::OnDispose() {
    if (IsOnBoard()) LeaveBoard(&CharacterComponent::OnDispose);
}

void GameCharacter::LeaveBoard(void (CharacterComponent::*tell)()) {
    // Emptying behaviours_ first makes IsOnBoard false at once, so a step below that leads back to
    // OnDead, OnDispose or AddAffect has no effect.
    Node& behaviours = *std::exchange(behaviours_, {});
    GameManager::Instance().RemoveCharacter(*this);
    KillTweens(visual->node());
    // A punch that is cut short leaves an in-between scale, which the shell would take into its
    // next life.
    visual->node().scale = Vec2{1};
    isVibrate = false;

    if (affectControl) isDead ? affectControl->OnDead() : affectControl->OnDisopse();
    for (const auto& component : std::exchange(componentList, {})) (*component.*tell)();
    ClearBarrire();
    OnHideInfo();
    // The behaviours live below this node, so it goes only after they have been told.
    behaviours.SetActive(false);
    behaviours.Destroy();
}

void GameCharacter::ReturnToPool() {
    ObjectManager::DesTroysGameOject(node());
}

void GameCharacter::UpdateProperties() {
    // The exponent is 0 at merge level 1. A base of 100 at merge level 3 gives 100 * 1.5 * 1.5 =
    // 225, and hp is refilled to that, so a merge also heals.
    const float growth = std::pow(kGrowthPerMerge, static_cast<float>(mergeLevel - 1));
    maxHp = hp = baseHp * growth;
    currentDamage = baseDamage * growth;
    UpdateDamage();
}

void GameCharacter::OnMerge() {
    ++mergeLevel;
    UpdateProperties();
    ShowHealth();
    ShowLevel();
    Sounds().PlaySound(Constant::merge);
    PlayEffect(EffectType::Merge, Position());
}

bool GameCharacter::CanMerge(CharacterType type, int levelMerge) const {
    return type == characterType && levelMerge == mergeLevel;
}

bool GameCharacter::CanMerge(const GameCharacter& other) const {
    // The limit itself is excluded: with a maxMergeLevel of 5, two units of level 4 can join but
    // two of level 5 cannot.
    return allowMerge && other.IsEnemy() == IsEnemy() && CanMerge(other.characterType, other.mergeLevel) &&
           mergeLevel < GameManager::Instance().gameConfig->maxMergeLevel;
}

void GameCharacter::OnSelect() {
    Sounds().PlaySound(Constant::hold_block);
}

void GameCharacter::OnRelease() {
    Sounds().PlaySound(Constant::drop_block);
    isTouching = false;
}

void GameCharacter::OnShowInfo() {
    DoVibrate();
    popupInfo = GUIManager::Instance().popupInfo;
    PlaceInfo();
    popupInfo->SetChar(*this);
}

void GameCharacter::PlaceInfo() {
    popupInfo->SetPosition(Position().x, Position().y + kCardHeight);
    if (const auto* attack = GetComp<AttackComponent>(); attack && tile) ShowRange(attack->GetRangeList(tile));
}

void GameCharacter::OnHideInfo() {
    HideRange();
    // The reference is cleared before OnHide, so a call back into this method finds no card left
    // to close.
    if (const auto card = std::exchange(popupInfo, {})) card->OnHide();
}

void GameCharacter::ShowRange(const std::vector<Tile*>& tiles) {
    HideRange();
    showTileList.assign(tiles.begin(), tiles.end());
    for (Tile* shown : tiles) shown->ShowRange(true);
}

void GameCharacter::HideRange() {
    for (const auto& shown : std::exchange(showTileList, {})) shown->ShowRange(false);
}

void GameCharacter::SetAttack(bool flag) {
    if (auto* attack = GetComp<AttackComponent>()) attack->SetActive(flag);
}

void GameCharacter::AddAffect(const AffectBase& affect) {
    if (IsOnBoard() && affectControl) affectControl->AddAffect(affect);
}

// Locked skills are listed too, unlike in GetSkill.
std::vector<SkillComponent*> GameCharacter::GetSkillList() const {
    std::vector<SkillComponent*> skills;
    for (const auto& component : componentList) {
        if (auto* skill = component.As<SkillComponent>()) skills.push_back(skill);
    }
    std::sort(skills.begin(), skills.end(), [](auto* a, auto* b) { return a->levelRequire < b->levelRequire; });
    return skills;
}

void GameCharacter::BuffHp(float amount) {
    if (!IsOnBoard()) return;
    hp = std::min(hp + amount, maxHp);
    ShowHealth();
    if (EffectBase* effect = PlayEffect(EffectType::BuffHp, Position())) {
        After(*effect, kHealEffectSeconds, [effect] { effect->Stop(); });
    }
}

void GameCharacter::AddDamage(float bonus) {
    // Bonuses add up and do not compound: 0.2 and then 0.3 make the damage 1.5 times
    // currentDamage.
    damageBonus += bonus;
    UpdateDamage();
}

void GameCharacter::AddBarrire(float value, Vec2 position) {
    if (!IsOnBoard()) return;
    Log::Error("AddBarrire of :{}", _name);
    barrire += value;
    // A further barrier only adds strength, and the effect stays where the first one put it.
    if (barrireEffect) return;
    barrireEffect = ObjectManager::Instance().SpawnEffect(EffectType::Barrier, node());
    if (barrireEffect) barrireEffect->node().SetWorldPosition(position);
}

void GameCharacter::ClearBarrire() {
    barrire = 0;
    if (const auto effect = std::exchange(barrireEffect, {})) effect->Stop();
}

void GameCharacter::DoVibrate() {
    DoVibrate(GameManager::Instance().gameConfig->normalVibraTime, kUsualPunch);
}

void GameCharacter::DoVibrate(float time, float offset) {
    // A punch that is asked for during another is dropped, not queued.
    if (isVibrate || !IsOnBoard()) return;
    isVibrate = true;
    Node& body = visual->node();
    Sequence(body)
        .Append(ScaleTo(body, 1 + offset, time / 3))
        .Append(ScaleTo(body, 1 - offset, time / 3))
        .Append(ScaleTo(body, 1.f, time / 3))
        .OnComplete(*this, [this] { isVibrate = false; });
}

void GameCharacter::ShowDamageNumber(float amount) {
    if (Time::Now() > volleyEnd) volleyHits = 0;
    // Each hit moves the end on, so a steady stream counts as one volley however long it lasts.
    volleyEnd = Time::Now() + kVolleySeconds;
    auto& number = ObjectManager::Instance().SpawnDamageNumber(GameManager::Instance().gameLocation->effectLocation);
    // The places come round again: the fourth hit of a volley prints where the first did.
    number.SetPosition(Position() + kNumberPlaces[volleyHits++ % std::size(kNumberPlaces)]);
    // The highest merge levels hit harder than an int can say.
    constexpr float kLargest = 1e9f;
    number.ShowDamage(static_cast<int>(std::min(amount, kLargest)), false);
}

void GameCharacter::ShowHealth() {
    visual->UpdateHealthBar(HpFraction());
    if (popupInfo) popupInfo->OnHealthUpdate();
}

void GameCharacter::ShowLevel() {
    visual->UpdateLevelText(mergeLevel);
    visual->OnMergeLevelUpdate(mergeLevel);
}

void GameCharacter::ShowHint() {
    visual->ShowHint();
}

void GameCharacter::HideHint() {
    visual->HideHint();
}

void GameCharacter::ShowShadow() {
    visual->ShowShadow();
}

void GameCharacter::HideShadow() {
    visual->HideShadow();
}

}  // namespace game
