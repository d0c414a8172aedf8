#pragma once

#include <string_view>
#include <vector>

#include "app/prelude.h"
#include "data/tables/battle_tables.h"

namespace game {

/// One map's card: its picture, a segment for each stage, and a lock that dissolves.
class UIMapItem final : public Component {
public:
    /// The stages to win on a map before the next one opens.
    static constexpr int NEXT_MAP_VALUE = kWinsToNextMap;

    Ref<Image> imgMap, imgMapLock;
    Ref<Label> txtProcess;
    Ref<Node> objLocked, segments;
    Template imgFillPf;
    std::vector<Ref<Image>> imageUnlockEff;
    /// The part of the lock that fades instead of dissolving.
    Ref<CanvasGroup> lockHint;
    Ref<Particles> unlockBurst;

    void OnInit(std::string_view sprite, int numberStagePass, bool isLock, int numberStageMax);
    void DoUnlock();
    bool CanNext() const { return canNext_; }

private:
    Routine Dissolve();

    bool canNext_ = false;
};

/// The home page's map pager. The page in view is the map to play, and coming home with enough wins opens the next.
class UIMaps final : public Component {
public:
    Ref<PagingView> pagingView;
    /// One for each map, in order.
    std::vector<Ref<UIMapItem>> listMaps;
    Ref<Button> btnNext, btnPrev;
    Ref<GreyOut> effButtonFight;
    /// None by default.
    Ref<Label> txtMapName;
    /// Raised once the player can see the scene, unless a map is being unlocked.
    Signal<> dailyLoginCue;

    void OnLoadingHide();
    void OnPageViewChange(int index);
    void OnClickNext();
    void OnClickPrev();

    void FirstFrame() override;

private:
    void CreateMaps();
    void WaitForLoadingScreen();
    void UpdateButtons();
    void ShowMapName();
    int LastMap() const { return static_cast<int>(listMaps.size()) - 1; }
    Routine CheckNextEff();

    int currentMapIndex_ = 0;
};

}  // namespace game
