#pragma once

#include <string>

#include "app/prelude.h"
#include "data/kinds.h"

namespace game {

class Notify;

/// The base of every card that stands for a soldier kind: its portrait, frames, level, cost and lock.
class SoldierCard : public Component {
public:
    Ref<Button> btnHero;
    Ref<Label> tmpLevel, tmpCost;
    Ref<Image> imgAvt, imgBg, imgBox;
    Ref<Node> objLock, objSelect;
    /// A card for choosing a line-up has no experience bar.
    Ref<Label> tmpExp;
    Ref<Image> imgExpSlider;

    CharacterType characterType = CharacterType::None;
    /// As of the last refresh.
    bool isUnLock = false;

    int level() const;
    virtual void OnBtnHeroClick() = 0;
    /// The short form that follows an upgrade.
    void UpdateLevelText();

    void Created() override;

protected:
    /// Reads `isUnLock` and fills in all but the level and the lock, with the portrait of `portraitLevel`.
    void ShowKind(int portraitLevel);
    void ShowExp();
    static void ShowLockedToast();
};

/// "12/20", or the word for the last level.
std::string SoldierExpText(CharacterType type);
/// Full at the last level.
float SoldierExpFill(CharacterType type);

}  // namespace game
