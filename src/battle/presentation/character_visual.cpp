/*
 * Turns a unit's type, merge level and state into pooled figures. Dress starts a fresh look_ for
 * each life, and OnMergeLevelUpdate builds the figures from it. Later changes of tint, order or
 * facing are stored in look_ and pushed out by ApplyLook, so figures that are rebuilt, as when a
 * unit becomes a sheep, keep them. Death hands the figures over to the effects' node, while
 * disposal returns them to their pool.
 */
#include "battle/presentation/character_visual.h"

#include "app/pooling/object_manager.h"
#include "battle/game_manager.h"
#include "battle/presentation/anim_controller.h"
#include "battle/presentation/effects.h"
#include "battle/presentation/health_bar.h"
#include "battle/units/game_character.h"
#include "data/rewards/reward_tables.h"
#include "data/tables/soldier_tables.h"
#include "engine/render/canvas.h"
#include "engine/ui/label.h"
#include "engine/world/sprite.h"

namespace game {

namespace {

constexpr int kMostFigures = 3, kBestSkin = 3;
constexpr Color kHintTint{0.5f, 0.5f, 0.5f, 1};
/// Less than this to one side counts as straight ahead.
constexpr float kLeastTurn = 0.3f;

const GameConfig& Config() {
    return GameManager::Instance().gameConfig;
}

}  // namespace

void CharacterVisual::OnInit(GameCharacter& unit) {
    CharacterComponent::OnInit(unit);
    Dress(unit.characterType, unit.mergeLevel, unit.IsEnemy());
}

void CharacterVisual::OnInit(CharacterType type, int levelMerge) {
    Dress(type, levelMerge, false);
}

void CharacterVisual::Dress(CharacterType type, int levelMerge, bool isEnemy) {
    // Replaces the whole look, which also zeroes the mark counts, so the mark nodes below must be
    // hidden to match.
    look_ = {.data = Table<CharacterVisualDataConfig>().GetData(type), .isEnemy = isEnemy};
    for (const auto& mark : marks) {
        if (mark) mark->SetActive(false);
    }
    InitHealthBar();
    UpdateLevelText(levelMerge);
    HideShadow();
    SetLayer();
    OnMergeLevelUpdate(levelMerge);
}

void CharacterVisual::OnMergeLevelUpdate(int lv) {
    ReturnFigures();
    look_.mergeLevel = lv;
    // A level below 1, or a type without visual data, shows no figures. The level is stored before
    // this, because CountMark rebuilds from it.
    if (lv < 1 || !look_.data) return;

    // Three levels share a skin and differ in the number of figures. Levels 1, 2 and 3 show one,
    // two and three figures in grade 1, and level 4 shows one in grade 2. The grade stops at 3, so
    // level 10 looks like level 7.
    const int count = (lv - 1) % kMostFigures + 1;
    const int grade = std::min((lv - 1) / kMostFigures + 1, kBestSkin);
    const std::string rig = IsSheep() ? "sheep" : look_.data->skeletonData;
    const std::string skin = IsSheep() ? "1" : (look_.isEnemy ? "enemy-" : "") + std::to_string(grade);
    for (int k = 0; k < count; ++k) {
        // The points for one, two and three figures start at 0, 1 and 3, so pointList needs six
        // entries; at() throws if one is missing.
        auto& figure = ObjectManager::Instance().SpawnCharacterAvatar(pointList.at(count * (count - 1) / 2 + k));
        figure.UpdateAnim(rig, skin);
        animList.emplace_back(figure);
    }
    ApplyLook();
}

void CharacterVisual::ReturnFigures() {
    // Empties animList before the figures go back, so that it no longer refers to figures their
    // pool may hand out again.
    for (const auto& figure : std::exchange(animList, {})) ObjectManager::DesTroysGameOject(figure->node());
}

void CharacterVisual::ApplyLook() {
    baseSprite->color = look_.tint;
    for (const auto& figure : animList) {
        figure->SetColor(look_.tint);
        figure->SetSortingOrder(look_.figureOrder);
        figure->SetFacing(look_.facing);
    }
}

void CharacterVisual::UpdateLevelText(int mergeLevel) {
    if (tmpMergeLevel) tmpMergeLevel->SetNumber(mergeLevel);
}

void CharacterVisual::UpdateHealthBar(float fraction) {
    if (healthBar) healthBar->UpdateParams(fraction);
}

void CharacterVisual::InitHealthBar() {
    if (healthBar) healthBar->Initiate();
}

// Counts instead of switching, because effects of one kind can overlap: after two AddMarks and one
// RemoveMark the mark still shows. The figures are rebuilt only when the Polymorph count crosses
// between zero and above, not for each further one.
void CharacterVisual::CountMark(AffectType type, int change) {
    const bool wasSheep = IsSheep();
    const auto index = static_cast<std::size_t>(type);
    look_.markCounts[index] += change;
    if (marks[index]) marks[index]->SetActive(look_.markCounts[index] > 0);
    if (IsSheep() == wasSheep) return;

    OnMergeLevelUpdate(look_.mergeLevel);
    PlayEffect(EffectType::SpawnEnemy, node().WorldPosition());
}

bool CharacterVisual::IsSheep() const {
    return look_.markCounts[static_cast<std::size_t>(AffectType::Polymorph)] > 0;
}

void CharacterVisual::OnSelect() {
    SetOrders(Config().highestlayer, Config().highestlayer + 2);
}

void CharacterVisual::SetLayer() {
    SetOrders(Config().characterLayer, Config().uiLayer);
}

// The figures sit one above the base, so overlayOrder must exceed base + 1 for the badge and bar
// to stay on top. OnSelect uses base + 2 for that.
void CharacterVisual::SetOrders(int base, int overlayOrder) {
    baseSprite->sortingOrder = base;
    look_.figureOrder = base + 1;
    overlay->sortingOrder = overlayOrder;
    ApplyLook();
}

void CharacterVisual::ShowShadow() {
    baseSprite->SetPicture(shadowSprite);
}

void CharacterVisual::HideShadow() {
    baseSprite->SetPicture(normalSprite);
}

void CharacterVisual::ShowHint() {
    SetTint(kHintTint);
}

void CharacterVisual::HideHint() {
    SetTint(kWhite);
}

void CharacterVisual::SetTint(Color tint) {
    look_.tint = tint;
    ApplyLook();
}

void CharacterVisual::Move(Vec2 touchPos, float moveSpeed) {
    FollowFinger(node(), touchPos, moveSpeed);
}

void CharacterVisual::Face(float direction) {
    // Keeps the last facing for small values, so the figures do not flicker: -0.2 changes nothing,
    // while -0.5 turns them left.
    if (std::abs(direction) < kLeastTurn) return;
    look_.facing = direction < 0 ? -1 : 1;
    ApplyLook();
}

void CharacterVisual::WindUp(float seconds) {
    for (const auto& figure : animList) figure->WindUp(seconds);
}

void CharacterVisual::OnAttack() {
    for (const auto& figure : animList) figure->OnAttack();
    // The ghost of a card has no character, hence the first test. For Leroy the attack animation
    // starts here, together with the hop.
    if (character && character->characterType == CharacterType::Leroy) OnAttackAnim();
}

void CharacterVisual::OnAttackAnim() {
    for (const auto& figure : animList) figure->OnAttackAnim();
}

void CharacterVisual::OnHit() {
    for (const auto& figure : animList) figure->OnHit();
}

void CharacterVisual::OnDead() {
    if (hasEffDead) ShowDeathBurst();
    // Must come before animList is emptied, since ApplyLook reaches only the figures in that list.
    HideHint();
    // The figures stay behind to fall, while the unit goes back to its pool.
    for (const auto& figure : std::exchange(animList, {})) {
        // Keeping the world position lets a figure fall where it stood. As it has left animList, a
        // later OnDispose does not cut the fall short.
        figure->node().SetParent(GameManager::Instance().gameLocation->effectLocation, Keep::World);
        figure->OnDead();
    }
}

void CharacterVisual::ShowDeathBurst() {
    auto* burst = dynamic_cast<EffectDie*>(PlayEffect(EffectType::SoliderDie, node().WorldPosition()));
    const auto& looks = Table<RewardDatabase>();
    const auto material = look_.isEnemy ? looks.GetMaterialEstatesEmeny(character->classType)
                                        : looks.GetMaterialEstatesSoldier(character->classType);
    // The burst is null when the effect has no template or is not an EffectDie, and then it goes
    // uncoloured.
    if (burst && material) burst->SetMaterial(*material);
}

void CharacterVisual::OnDispose() {
    ReturnFigures();
    HideHint();
}

void FollowFinger(Node& node, Vec2 touchPos, float moveSpeed) {
    // Covers a share of the remaining way each frame. With a speed of 10, a frame of 0.02 seconds
    // covers a fifth; one of 0.2 seconds would give 2, which the clamp cuts to 1, so the node
    // lands on the finger instead of overshooting.
    node.SetWorldPosition(Lerp(node.WorldPosition(), touchPos, Clamp01(Time::Delta(Clock::Real) * moveSpeed)));
}

}  // namespace game
