#pragma once

#include "battle/units/enemy.h"
#include "battle/units/solider.h"

// The kinds of unit. A soldier and the enemy of its kind differ only in their side, which is the base class.
namespace game {

template <class Side>
class FighterKind final : public Side {
public:
    void OnAttack() override;
    /// Loses its barrier.
    void OnMerge() override;
};

template <class Side>
class ArcherKind final : public Side {
public:
    void OnAttack() override;
};

template <class Side>
class CasterKind final : public Side {
public:
    void OnAttack() override;
};

template <class Side>
class RearguardKind final : public Side {
public:
    void OnAttack() override;
    /// Blocks with AntiRanged.
    void TakeDamage(DamageData& damageData) override;
};

template <class Side>
class AssassinKind final : public Side {
public:
    void OnAttack() override;
    /// Dodges with LightningSpeed, unless it is an enemy.
    void TakeDamage(DamageData& damageData) override;
};

template <class Side>
class MercenaryKind final : public Side {
public:
    /// Grows with WorthPaying.
    void OnMerge() override;
};

template <class Side>
class ArtilleristKind final : public Side {
public:
    void OnAttack() override;
    /// Endures with IronConstiution.
    void TakeDamage(DamageData& damageData) override;
};

/// Adds nothing to its side.
template <class Side>
class PlainKind final : public Side {};

/// Grows with NewMethod.
class Farmer final : public Solider {
public:
    void OnMerge() override;
};

using Fighter = FighterKind<Solider>;
using Archer = ArcherKind<Solider>;
using Wizard = CasterKind<Solider>;
using Priest = PlainKind<Solider>;
using Rearguard = RearguardKind<Solider>;
using Shaman = CasterKind<Solider>;
using Assassin = AssassinKind<Solider>;
using Musician = PlainKind<Solider>;
using Mercenary = MercenaryKind<Solider>;
using Artillerist = ArtilleristKind<Solider>;
// These three and the Farmer are in no roster yet.
using Sniper = PlainKind<Solider>;
using Warlock = PlainKind<Solider>;
using Palandin = PlainKind<Solider>;

using FighterEnemy = FighterKind<Enemy>;
using ArcherEnemy = ArcherKind<Enemy>;
using WizardEnemy = CasterKind<Enemy>;
using PriestEnemy = PlainKind<Enemy>;
using RearguardEnemy = RearguardKind<Enemy>;
using ShamanEnemy = CasterKind<Enemy>;
using AssassinEnemy = AssassinKind<Enemy>;
using MusicianEnemy = PlainKind<Enemy>;
using MercenaryEnemy = MercenaryKind<Enemy>;
using ArtilleristEnemy = ArtilleristKind<Enemy>;

}  // namespace game
