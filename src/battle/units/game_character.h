#pragma once

#include <functional>
#include <vector>

#include "battle/units/character.h"
#include "battle/units/character_component.h"
#include "data/kinds.h"

namespace game {

class AffectBase;
class AffectControl;
class CharacterVisual;
class EffectBase;
class PopupInfo;
class SkillComponent;
class Tile;

/// What a unit has for one life only. Each life starts from a fresh copy, so any field that is added here is reset too.
struct UnitLife {
    ClassType classType = ClassType::None;
    /// At merge level 1.
    float baseHp = 0, baseDamage = 0;
    /// A fraction: 0.2 adds a fifth.
    float damageBonus = 0;
    float barrire = 0;
    /// The kind's upgrade level, which unlocks its skills.
    int level = 0;
    int mergeLevel = 1;
    Ref<Tile> tile;
    bool allowMerge = false;
    /// The player is dragging the unit.
    bool isTouching = false;
    bool isVibrate = false;
    /// The hits that have come in quick succession, and the game time until which another counts as one of them.
    std::size_t volleyHits = 0;
    double volleyEnd = 0;

    std::vector<Ref<CharacterComponent>> componentList, componentRemoveList;
    Ref<AffectControl> affectControl;
    Ref<EffectBase> barrireEffect;
    /// The card while it shows this unit, and the tiles of the range that is shown with it.
    Ref<PopupInfo> popupInfo;
    std::vector<Ref<Tile>> showTileList;
};

/// A unit on the board: a soldier, an enemy or the exarch.
///
/// Only the shell (this component, the collider and the look) goes back to the pool. The behaviours are built anew for
/// each life and the rest of its state is a UnitLife, so nothing that a skill did can reach the next one.
class GameCharacter : public Character, public UnitLife {
public:
    /// The tags of the two sides' nodes, and their collider layers.
    static constexpr const char *kPlayerTag = "Player", *kEnemyTag = "Enemy";
    static constexpr unsigned kPlayerLayer = 2, kEnemyLayer = 4;

    CharacterType characterType = CharacterType::None;
    Ref<CharacterVisual> visual;
    /// Builds one life's behaviours below `root`, and lists those that the unit drives in componentList.
    std::function<void(GameCharacter& unit, Node& root)> buildBehaviours;

    /// From its initialisation until it dies or is disposed of. Nothing acts on a unit that is not.
    bool IsOnBoard() const { return static_cast<bool>(behaviours_); }
    /// Tells this life from the others of the same pooled object.
    int lifeNumber() const { return lifeNumber_; }
    virtual bool IsEnemy() const { return false; }
    Vec2 Position() const { return node().WorldPosition(); }

    int GetLevel() const { return level; }
    int GetMergeLevel() const { return mergeLevel; }
    float GetBaseHp() const { return baseHp; }
    float GetBaseDamage() const { return baseDamage; }

    void TakeDamage(DamageData& damageData) override;
    void OnDead() override;
    /// Takes the unit off the board without a death.
    virtual void OnDispose();
    virtual void OnEndWave() { ClearBarrire(); }
    virtual void OnTurnUpdate();
    virtual void OnHit();
    /// The unit has struck or shot.
    virtual void OnAttack() {}

    virtual void OnMerge();
    virtual void UpgradeMergeLevel() { OnMerge(); }
    virtual bool CanMerge(CharacterType type, int levelMerge) const;
    /// `other` is a twin on the same side, below the highest level, and this unit is free to merge.
    virtual bool CanMerge(const GameCharacter& other) const;

    virtual void OnSelect();
    virtual void OnRelease();
    virtual void OnShowInfo();
    virtual void OnHideInfo();

    virtual void SetMove(bool /*flag*/) {}
    virtual void SetAttack(bool flag);
    virtual void SetMerge(bool flag) { allowMerge = flag; }
    void AddAffect(const AffectBase& affect);

    virtual void InitComponent();
    /// It leaves the list at the start of the next turn.
    void RemoveComponent(CharacterComponent& component) { componentRemoveList.emplace_back(component); }
    /// The first behaviour of that class, or null.
    template <class T>
    T* GetComp() const;
    /// The same for a skill, but null while it is locked.
    template <class T>
    T* GetSkill() const;
    /// In the order they unlock.
    std::vector<SkillComponent*> GetSkillList() const;

    /// Works out full hit points and the damage for the merge level.
    void UpdateProperties();
    void BuffHp(float amount);
    void AddDamage(float bonus);
    void UpdateDamage() { damage = currentDamage * (1 + damageBonus); }
    void AddBarrire(float value, Vec2 position);
    void AddBarrire(float value) { AddBarrire(value, Position()); }
    void ClearBarrire();

    /// Swells and shrinks the look. The boxes keep their size, so a punch changes nobody's reach.
    void DoVibrate(float time, float offset);
    /// With the usual time and size.
    void DoVibrate();
    void ShowRange(const std::vector<Tile*>& tiles);
    void HideRange();
    void ShowHint();
    void HideHint();
    void ShowShadow();
    void HideShadow();

protected:
    /// The first step of every initialisation.
    void BeginLife();
    /// The last step of a death or a disposal.
    void ReturnToPool();
    void ShowDamageNumber(float amount);
    void ShowHealth();
    void ShowLevel();
    /// Puts the open card over the unit, and shows the range from its tile.
    void PlaceInfo();

private:
    void LeaveBoard(void (CharacterComponent::*tell)());

    Ref<Node> behaviours_;
    int lifeNumber_ = 0;
};

/// A hold on one life of a unit: empty once that has ended, even when the pooled object is back as someone else.
/// Whatever reaches a unit later (a shot, a blow, an aura) keeps one of these.
class UnitHandle {
public:
    UnitHandle() = default;
    UnitHandle(GameCharacter& unit) : unit_(unit), lifeNumber_(unit.lifeNumber()) {}

    GameCharacter* get() const {
        return unit_ && unit_->IsOnBoard() && unit_->lifeNumber() == lifeNumber_ ? unit_.get() : nullptr;
    }
    explicit operator bool() const { return get(); }

private:
    Ref<GameCharacter> unit_;
    int lifeNumber_ = 0;
};

template <class T>
T* GameCharacter::GetComp() const {
    for (const auto& component : componentList) {
        if (auto* found = component.As<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameCharacter::GetSkill() const {
    T* skill = GetComp<T>();
    return skill && !skill->isLock ? skill : nullptr;
}

}  // namespace game
