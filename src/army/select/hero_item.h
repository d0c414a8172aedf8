#pragma once

#include "army/soldier_card.h"

namespace game {

/// A card of the map-selection scene's team popup. It is covered while its kind is in a slot.
class HeroItem : public SoldierCard {
public:
    Ref<Node> objCover;
    bool isSelect = false;

    virtual void OnInit(int idx);
    /// Reads the kind's level, experience and lock again.
    void Refresh();
    virtual void SetLock();
    void OnBtnHeroClick() override;
    virtual void OnSelect();
    virtual void OnRemove();

private:
    void SetSelected(bool selected);
};

/// A card of the map-selection scene's upgrade screen.
class HeroItem_2 final : public HeroItem {
public:
    Ref<Image> imgCover;
    Ref<Node> objBgSelect;

    void OnInit(int idx) override;
    void SetLock() override;
    void OnBtnHeroClick() override;
    void OnRemove() override { ShowSelection(false); }
    void OnSelectSolider();
    void ShowSelection(bool selected);
};

/// "Lv. 3", as the map-selection scene writes it.
std::string PlainLevelText(int level);

}  // namespace game
