#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/attacks/affect_type.h"
#include "battle/units/character_component.h"
#include "data/kinds.h"

namespace game {

class AnimController;
class HealthBarSlider;
struct CharacterVisualData;

/// Draws a unit: its base, one to three figures, its badge, its health and what ails it. Without a unit it is the
/// ghost of a card that is being dragged.
class CharacterVisual final : public CharacterComponent {
public:
    bool hasEffDead = true;
    /// Where the figures stand: one point for a single figure, then two for a pair, then three.
    std::vector<Ref<Node>> pointList;
    std::vector<Ref<AnimController>> animList;
    Ref<Sprite> baseSprite;
    std::string normalSprite, shadowSprite;
    /// Holds the badge, the bar and the marks, above all figures.
    Ref<Canvas> overlay;
    /// These may be left out.
    Ref<HealthBarSlider> healthBar;
    Ref<Label> tmpMergeLevel;
    /// What shows each kind of status effect. A transformation changes the figures instead.
    std::array<Ref<Node>, kAffectTypes> marks;

    void OnInit(GameCharacter& unit) override;
    void OnInit(CharacterType type, int levelMerge);
    void OnMergeLevelUpdate(int lv);
    void UpdateLevelText(int mergeLevel);
    void UpdateHealthBar(float fraction);
    void InitHealthBar();
    /// A mark shows until each AddMark has had its RemoveMark.
    void AddMark(AffectType type) { CountMark(type, 1); }
    void RemoveMark(AffectType type) { CountMark(type, -1); }

    /// Raises it over everything, and puts it back.
    void OnSelect();
    void OnRelease() { SetLayer(); }
    void SetLayer();
    void ShowShadow();
    void HideShadow();
    /// Greys it, and restores it.
    void ShowHint();
    void HideHint();
    void Move(Vec2 touchPos, float moveSpeed);

    /// Turns the figures to the left or the right; 0 leaves them as they are.
    void Face(float direction);
    /// Starts a swing whose blow falls in that many seconds.
    void WindUp(float seconds);
    /// The hop that goes with a blow.
    void OnAttack();
    void OnAttackAnim() override;
    void OnHit() override;
    void OnDead() override;
    void OnDispose() override;

private:
    /// All that decides how the figures look, for one life.
    struct Look {
        const CharacterVisualData* data = nullptr;
        bool isEnemy = false;
        int mergeLevel = 1;
        Color tint = kWhite;
        int figureOrder = 0;
        float facing = 1;
        std::array<int, kAffectTypes> markCounts{};
    };

    void Dress(CharacterType type, int levelMerge, bool isEnemy);
    void CountMark(AffectType type, int change);
    bool IsSheep() const;
    void SetOrders(int base, int overlayOrder);
    void SetTint(Color tint);
    void ApplyLook();
    void ReturnFigures();
    void ShowDeathBurst();

    Look look_;
};

/// Moves the node towards the finger, in real time, so that a drag does not slow down with the battle.
void FollowFinger(Node& node, Vec2 touchPos, float moveSpeed);

}  // namespace game
