#pragma once

#include "app/prelude.h"

namespace game {

class GameCharacter;

/// One behaviour of a unit: its movement, an attack, a skill or its look. The unit drives it.
class CharacterComponent : public Component {
public:
    /// Whether it may act. Each behaviour checks this for itself.
    bool isActive = true;
    Ref<GameCharacter> character;

    virtual void OnInit(GameCharacter& unit);
    virtual void OnTurnUpdate() {}
    virtual void OnDead() { OnLeave(); }
    virtual void OnDispose() { OnLeave(); }
    virtual void SetActive(bool flag) { isActive = flag; }
    virtual void OnHit() {}
    virtual void OnAttackAnim() {}

    void Disabled() override { StopAllRoutines(); }

protected:
    /// The unit left the board, by death or otherwise.
    virtual void OnLeave() {}
};

}  // namespace game
