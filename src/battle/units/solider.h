#pragma once

#include "battle/units/game_character.h"

namespace game {

/// A unit of the player's, which can be dragged, merged and sold.
class Solider : public GameCharacter {
public:
    /// The tag of the area over which the soldier's price is shown.
    static constexpr const char* kSellRegionTag = "SellRegion";

    /// Where it stood when it was picked up.
    Vec2 position{0};

    /// `startHp` and `startDamage` are those of merge level 1, before the bonus of the class's building.
    virtual void OnInit(const std::string& name, float startHp, float startDamage, int kindLevel, int levelMerge,
                        ClassType kindClass);
    /// Puts a soldier that nobody paid for on the tile, at its kind's saved level.
    static Solider& Summon(CharacterType type, Tile& tile, float startHp, float startDamage, int levelMerge);

    void OnDead() override;
    void OnDispose() override;
    void OnMerge() override;
    void OnSelect() override;
    void OnRelease() override;
    void SetMove(bool flag) override;

    void TriggerEntered(BoxCollider& other) override;
    void TriggerExited(BoxCollider& other) override;
};

/// A behaviour that only soldiers have.
class SoliderComponent : public CharacterComponent {
public:
    Ref<Solider> solider;

    void OnInit(GameCharacter& unit) override;
};

/// Lets the player move a soldier. While it is inactive the soldier stays where it is.
class SoliderMove final : public SoliderComponent {
public:
    void Move(Vec2 touchPos, float moveSpeed);
    /// Takes the tile, changing places with the soldier that stands there.
    void SwapTile(Tile& target);
};

}  // namespace game
