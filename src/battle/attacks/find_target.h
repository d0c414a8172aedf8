#pragma once

#include <vector>

#include "app/prelude.h"

namespace game {

class AttackComponent;
class GameCharacter;
class Tile;

/// Keeps the lists of the enemies and the allies within a box of cells around its unit. Its node has the BoxCollider.
class FindTarget final : public Component {
public:
    /// The reach to each side and up and down, and the shift of the box, in cells.
    float sizeX = 1, sizeY = 1, offSetX = 0, offSetY = 0;
    /// In the order they came. The exarch is in neither.
    std::vector<Ref<GameCharacter>> enemyList, allianceList;

    /// `reportTo` hears who comes and goes; a skill's own finder has none.
    void OnInit(GameCharacter& owner, AttackComponent* reportTo);
    void UpdateCollider();
    void UpdateSize(int x, int y);
    /// Widens it only in the directions in which it has a reach.
    void AddSize(int n);
    void AddSizeX(int n);
    void AddSizeY(int n);
    void AddEnemy(GameCharacter& unit);
    void AddAlliance(GameCharacter& unit);
    void RemoveEnemy(GameCharacter& unit);
    void RemoveAlliance(GameCharacter& unit);
    void OnDead() { OnDispose(); }
    /// Forgets everyone.
    void OnDispose();
    /// Column by column, without the centre.
    std::vector<Tile*> GetRangeList(const Tile& center) const;

    void TriggerEntered(BoxCollider& other) override;
    void TriggerExited(BoxCollider& other) override;

private:
    GameCharacter* OtherUnit(const BoxCollider& box) const;

    Ref<GameCharacter> character_;
    Ref<AttackComponent> attack_;
};

/// Those on one of the two lists of any of the finders, each once.
std::vector<GameCharacter*> UnitsFound(const std::vector<Ref<FindTarget>>& finders,
                                       std::vector<Ref<GameCharacter>> FindTarget::*list);

}  // namespace game
