#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class CharacterRange;
class SkillItem;

/// What both upgrade screens have: the widgets that describe one soldier kind, and the upgrade itself.
class SoldierDetails {
public:
    Ref<Label> tmpName, tmpLevel, tmpClass, tmpExp, tmpCost, tmpAtk, tmpHp, tmpCdr;
    /// The next level's price in gold, and the player experience that it gives.
    Ref<Label> tmpuUpExpCost, tmpExpRecieve;
    /// The unlocked kinds, out of all.
    Ref<Label> tmpNumber;
    Ref<Button> btnUpGrade, btnMax;
    Ref<Skeleton> anim;
    Ref<Image> imgClassIcon, imgExpSlider;
    Ref<Particles> fxLevelUp, fxSoldierUp;
    Ref<CharacterRange> characterRange;
    /// The badges of levels 15, 10 and 5, in that order.
    std::vector<Ref<SkillItem>> skillItemList;

protected:
    void ShowUnlockedCount();
    /// What no upgrade changes.
    void ShowIdentity(CharacterType type);
    /// What an upgrade changes, except the level, which each screen writes its own way.
    void ShowProgress(CharacterType type);

    static bool HasGoldFor(CharacterType type);
    static bool HasExpFor(CharacterType type);
    /// The same two, with a toast when the answer is no.
    static bool CheckGold(CharacterType type);
    static bool CheckExp(CharacterType type);
    /// Pays for the next level and sends its player experience off to the bar.
    void Upgrade(CharacterType type);
};

}  // namespace game
