/*
 * Runs the status effects of a unit: each is cloned from a description, rolls its chance, acts on
 * the unit and is undone when its turns are up. AffectControl owns the clones and keeps the marks
 * on the unit's look in step with them.
 */
#include "battle/attacks/affects.h"

#include "app/library/chance.h"
#include "battle/presentation/character_visual.h"
#include "battle/units/game_character.h"

namespace game {

bool AffectBase::OnActive(GameCharacter& unit) {
    if (!GameUtility::GetRating(activeChance)) return false;
    character = unit;
    DoAffect();
    return true;
}

// Applied in every turn, because the end of another hold frees the unit.
void AffectHold::OnTurnUpdate() {
    AffectBase::OnTurnUpdate();
    DoAffect();
}

void AffectHold::SetFree(bool isFree) {
    character->SetMove(isFree);
    character->SetAttack(isFree);
    character->SetMerge(isFree);
}

void AffectDamage::DoAffect() {
    character->AddDamage(bonus_);
}

void AffectDamage::OnDispose() {
    character->AddDamage(-bonus_);
}

void AffectControl::OnInit(GameCharacter& unit) {
    character = unit;
}

void AffectControl::AddAffect(const AffectBase& affect) {
    auto own = affect.Clone();
    own->tick = 0;
    // A failed roll drops the copy and leaves an effect of the same kind running untouched.
    if (!own->OnActive(character)) return;

    const auto held = std::find_if(affectList_.begin(), affectList_.end(),
                                   [&](const auto& other) { return other->affectType == affect.affectType; });
    if (held == affectList_.end()) {
        // Only the first of a kind adds a mark; a replacement takes over the one already there.
        character->visual->AddMark(affect.affectType);
    } else {
        (*held)->OnReplaced();
        // The new effect is already applied here. A damage bonus going from 3 to 5 passes through
        // 8 before OnReplaced takes the 3 away.
        affectList_.erase(held);
    }
    affectList_.push_back(std::move(own));
}

bool AffectControl::Has(AffectType type) const {
    return std::any_of(affectList_.begin(), affectList_.end(),
                       [type](const auto& held) { return held->affectType == type; });
}

void AffectControl::OnTurnUpdate() {
    // Runs backwards so that erasing does not shift entries still to be visited. A duration of 2
    // lasts through two updates and is undone in the third.
    for (auto i = std::ssize(affectList_) - 1; i >= 0; --i) {
        if (affectList_[i]->IsAble()) {
            affectList_[i]->OnTurnUpdate();
        } else {
            Undo(*affectList_[i]);
            affectList_.erase(affectList_.begin() + i);
        }
    }
}

// The marks stay, so that a sheep dies as a sheep; the look drops them with its next life.
void AffectControl::UndoAll() {
    for (const auto& affect : std::exchange(affectList_, {})) affect->OnDispose();
}

void AffectControl::Undo(AffectBase& affect) {
    affect.OnDispose();
    character->visual->RemoveMark(affect.affectType);
}

}  // namespace game
