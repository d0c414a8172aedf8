#pragma once

#include <memory>
#include <vector>

#include "app/prelude.h"
#include "battle/attacks/affect_type.h"

namespace game {

class GameCharacter;

/// A status effect. The one that an attack or a skill holds is only a description: each unit that it reaches gets a
/// copy of its own.
class AffectBase {
public:
    AffectType affectType;
    /// In turns.
    int duration, tick = 0;
    float activeChance;
    Ref<GameCharacter> character;

    AffectBase(AffectType type, int turns, float chance) : affectType(type), duration(turns), activeChance(chance) {}
    virtual ~AffectBase() = default;
    virtual std::unique_ptr<AffectBase> Clone() const = 0;

    /// Rolls its chance, and takes hold of the unit if that succeeds.
    bool OnActive(GameCharacter& unit);
    bool IsAble() const { return tick < duration; }
    virtual void OnTurnUpdate() { ++tick; }
    /// Apply, and undo.
    virtual void DoAffect() = 0;
    virtual void OnDispose() = 0;
    /// A newer one of its kind has taken hold.
    virtual void OnReplaced() { OnDispose(); }
};

/// Keeps a unit from moving, attacking and merging.
class AffectHold : public AffectBase {
public:
    using AffectBase::AffectBase;

    std::unique_ptr<AffectBase> Clone() const final { return std::make_unique<AffectHold>(*this); }
    void OnTurnUpdate() final;
    void DoAffect() final { SetFree(false); }
    void OnDispose() final { SetFree(true); }
    /// The unit stays held.
    void OnReplaced() final {}

private:
    void SetFree(bool isFree);
};

/// Raises or lowers a unit's damage bonus.
class AffectDamage : public AffectBase {
public:
    AffectDamage(AffectType type, int turns, float bonus, float chance)
        : AffectBase(type, turns, chance), bonus_(bonus) {}

    std::unique_ptr<AffectBase> Clone() const final { return std::make_unique<AffectDamage>(*this); }
    void DoAffect() final;
    void OnDispose() final;

private:
    float bonus_;
};

struct AffectStun final : AffectHold {
    AffectStun(int turns, float chance) : AffectHold(AffectType::Stun, turns, chance) {}
};

struct AffectPolymorph final : AffectHold {
    AffectPolymorph(int turns, float chance) : AffectHold(AffectType::Polymorph, turns, chance) {}
};

struct AffectReduceDamage final : AffectDamage {
    AffectReduceDamage(int turns, float damageReduce, float chance)
        : AffectDamage(AffectType::ReduceDamage, turns, -damageReduce, chance) {}
};

struct AffectBuffDamage final : AffectDamage {
    AffectBuffDamage(int turns, float damage, float chance)
        : AffectDamage(AffectType::BuffDamage, turns, damage, chance) {}
};

/// Holds the status effects of one unit, counts them down, and marks them on its look.
class AffectControl final : public Component {
public:
    Ref<GameCharacter> character;

    void OnInit(GameCharacter& unit);
    /// One that takes hold replaces any other of its kind.
    void AddAffect(const AffectBase& affect);
    bool Has(AffectType type) const;
    void OnTurnUpdate();
    void OnDead() { UndoAll(); }
    void OnDisopse() { UndoAll(); }

private:
    void UndoAll();
    void Undo(AffectBase& affect);

    /// In the order they took hold.
    std::vector<std::unique_ptr<AffectBase>> affectList_;
};

}  // namespace game
