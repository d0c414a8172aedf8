/*
 * Gives the kinds of unit their attack sounds and their own reactions to a hit or a merge, written
 * once for both sides. On a hit, the kind's skill acts before the side's TakeDamage; on a merge,
 * the side's OnMerge runs before the kind's own step. A skill the unit lacks comes back null and
 * is passed over, which leaves the plain behaviour of the side.
 */
#include "battle/units/unit_kinds.h"

#include "app/library/chance.h"
#include "battle/skills/hit_skills.h"
#include "battle/skills/unlock_skills.h"
#include "sound/sound_controller.h"

namespace game {

template <class Side>
void FighterKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::solider_attack);
}

template <class Side>
void FighterKind<Side>::OnMerge() {
    Side::OnMerge();
    this->ClearBarrire();
}

template <class Side>
void ArcherKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::archer_attack);
}

template <class Side>
void CasterKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::wizard_attack);
}

template <class Side>
void RearguardKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::rearguard_attack);
}

template <class Side>
void RearguardKind<Side>::TakeDamage(DamageData& damageData) {
    // The skill gets the damage first, so that whatever it changes there is what the side then
    // takes.
    if (auto* block = this->template GetSkill<AntiRanged>()) block->OnBlock(damageData);
    Side::TakeDamage(damageData);
}

template <class Side>
void AssassinKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::solider_attack);
}

template <class Side>
void AssassinKind<Side>::TakeDamage(DamageData& damageData) {
    const auto* dodge = this->template GetSkill<LightningSpeed>();
    // Returning here skips the side's TakeDamage, so a dodged hit costs nothing. GetRating is
    // asked last, and only for a player's unit that has the skill.
    if (dodge && !this->IsEnemy() && GameUtility::GetRating(dodge->dodgeChange)) return;
    Side::TakeDamage(damageData);
}

template <class Side>
void MercenaryKind<Side>::OnMerge() {
    Side::OnMerge();
    if (auto* skill = this->template GetSkill<WorthPaying>()) skill->OnMerge();
}

template <class Side>
void ArtilleristKind<Side>::OnAttack() {
    Sounds().PlaySound(Constant::canon_attack);
}

template <class Side>
void ArtilleristKind<Side>::TakeDamage(DamageData& damageData) {
    if (auto* skill = this->template GetSkill<IronConstiution>()) skill->OnTakeDamage(damageData);
    Side::TakeDamage(damageData);
}

void Farmer::OnMerge() {
    Solider::OnMerge();
    if (auto* skill = GetSkill<NewMethod>()) skill->OnMerge();
}

// The bodies above are seen only here, so a pairing of kind and side used elsewhere must be listed
// or it will not link.
template class FighterKind<Solider>;
template class FighterKind<Enemy>;
template class ArcherKind<Solider>;
template class ArcherKind<Enemy>;
template class CasterKind<Solider>;
template class CasterKind<Enemy>;
template class RearguardKind<Solider>;
template class RearguardKind<Enemy>;
template class AssassinKind<Solider>;
template class AssassinKind<Enemy>;
template class MercenaryKind<Solider>;
template class MercenaryKind<Enemy>;
template class ArtilleristKind<Solider>;
template class ArtilleristKind<Enemy>;

}  // namespace game
