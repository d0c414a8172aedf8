#pragma once

#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class Exarch;
class Solider;

/// The player's side of the battle: the food (called stamina), the exarch and the soldiers on the board.
class SoliderManager final : public Component {
public:
    int stamina = 0;
    /// In the order they came.
    std::vector<Ref<Solider>> soliderList;
    Ref<Exarch> exarch;
    /// The discount on soldiers, from 0 to 1.
    float salePercen = 0;
    /// What the main house can store.
    int maxStamina = 0;

    void OnInit();

    int Stamina() const { return stamina; }
    void AddStamina(int number);
    /// The caller checks first that there is enough.
    void RemoveStamina(int number);
    bool CheckStamina(int cost) const { return stamina >= cost; }

    void AddSolider(Solider& solider);
    void RemoveSolider(Solider& solider);
    const std::vector<Ref<Solider>>& GetListSolider() const { return soliderList; }
    std::vector<Solider*> GetListSolider(CharacterType soliderType) const;
    int GetSoliderCount(CharacterType characterType) const;

    void OnEndWave();
    /// Greys the soldiers that cannot merge with one of that kind and level.
    void OnSelectSolider(CharacterType type, int levelMerge);
    void OnReleaseSolider();
    void SetImmortalExarch(bool isImmortal);
    void SetEnalbeTouchExarch(bool flag);
    void BuffHpAll(float hpBuff);
};

}  // namespace game
