/*
 * Plays a figure's animations so that the blow of an attack lands at a requested moment. WindUp
 * starts the Swing routine, which changes the playback speed before and after the blow, while the
 * hop is a separate tween on the node. Settle ends both and restores normal speed, and it runs
 * before a figure is reused, dies or is disposed of.
 */
#include "battle/presentation/anim_controller.h"

#include "app/pooling/object_manager.h"
#include "battle/game_manager.h"
#include "engine/core/random.h"
#include "engine/world/skeleton.h"

namespace game {

namespace {

constexpr float kAttackSpeed = 1.3f;
/// The moment of the blow in every rig's "attack".
constexpr float kBlowTime = 0.45f;

}  // namespace

void AnimController::UpdateAnim(std::string_view rig, std::string_view skin) {
    Settle();
    animation->SetRig(rig, skin);
    animation->Play("idle", Playback::Loop);
    // So that a crowd does not breathe in step.
    animation->Seek(CosmeticRandom().Value() * animation->Duration("idle"));
}

void AnimController::Settle() {
    swing_.Stop();
    hop_.Kill();
    animation->speed = 1;
}

void AnimController::PlayThenIdle(std::string_view name) {
    animation->Play(name);
    animation->Queue("idle", Playback::Loop);
}

void AnimController::OnAttackAnim() {
    WindUp(kBlowTime / kAttackSpeed);
}

void AnimController::WindUp(float seconds) {
    // A new swing replaces the running one, so two routines never set the speed in turns. Swing
    // divides by the seconds, hence the test for more than zero.
    swing_.Stop();
    if (seconds > 0 && animation->HasAnimation("attack")) swing_ = StartRoutine(Swing(seconds));
}

Routine AnimController::Swing(float secondsToBlow) {
    PlayThenIdle("attack");
    animation->speed = kBlowTime / secondsToBlow;
    co_await Seconds(secondsToBlow);
    animation->speed = kAttackSpeed;
    co_await Seconds((animation->Duration("attack") - kBlowTime) / kAttackSpeed);
    animation->speed = 1;
}

void AnimController::OnHit() {
    // A hit must not replace the attack animation while Swing is still timing it.
    if (!IsAniming()) PlayThenIdle("hit");
}

void AnimController::OnAttack() {
    // The hop is relative to where the node is, so a second one begun in mid-air would come down
    // at the wrong height.
    if (hop_.IsPlaying()) return;
    const GameConfig& config = GameManager::Instance().gameConfig;
    hop_ = MoveBy(node(), {0, config.attackAnimHeght}, config.timeAttack / 2).Loops(2, LoopType::Yoyo);
}

void AnimController::OnDead() {
    // Back at speed 1, the fall lasts exactly the duration that the timer below waits for.
    Settle();
    animation->Play("die");
    After(*this, animation->Duration("die"), [this] { ObjectManager::DesTroysGameOject(node()); });
}

void AnimController::SetColor(Color color) {
    animation->color = color;
}

void AnimController::SetAlpha(float alpha) {
    animation->color.a = alpha;
}

void AnimController::SetSortingOrder(int sortingOrder) {
    animation->sortingOrder = sortingOrder;
}

// Takes the width from the height, so repeated turns do not build up. A scale.y of 0.8 facing -1
// gives a scale.x of -0.8.
void AnimController::SetFacing(float facing) {
    Vec2& scale = animation->node().scale;
    scale.x = scale.y * facing;
}

}  // namespace game
