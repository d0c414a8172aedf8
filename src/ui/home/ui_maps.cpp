/*
 * Fills the map cards from the saved progress, makes the page in view the map to play, and opens
 * the next map after enough wins. FirstFrame builds the cards and turns to the highest open map;
 * the check for a new one waits until the loading screen is gone. CheckNextEff then either raises
 * the daily login cue or plays the unlocking with input off. Page changes go through
 * OnPageViewChange, which updates the arrows, the fight button and the name.
 */
#include "ui/home/ui_maps.h"

#include "app/flow/loading_mgr.h"
#include "app/game_controller.h"
#include "app/messages.h"
#include "data/modules/data_map.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/particles.h"
#include "ui/framework/ui_manager.h"
#include "ui/localization/localization.h"
#include "ui/popups/ui_notify.h"

namespace game {

namespace {

constexpr float kUnplayedAlpha = 0.2f;
constexpr float kTurnDelay = 0.5f, kUnlockDelay = 1, kDissolveDelay = 0.75f, kDissolveSeconds = 1.5f;

}  // namespace

void UIMapItem::OnInit(std::string_view sprite, int numberStagePass, bool isLock, int numberStageMax) {
    imgMap->SetPicture(sprite);
    imgMapLock->SetPicture(sprite);
    objLocked->SetActive(isLock);
    // With 3 of 5 stages passed, segments 0 to 2 are opaque, 3 and 4 are faint, and the text reads
    // 3/5. Segments are only added, so a second call would double them.
    for (int stage = 0; stage < numberStageMax; ++stage) {
        segments->Instantiate(imgFillPf).Require<Image>().color.a = stage < numberStagePass ? 1 : kUnplayedAlpha;
    }
    txtProcess->SetText(fmt::format("{0}/{1}", numberStagePass, numberStageMax));
    canNext_ = numberStagePass >= NEXT_MAP_VALUE;
}

void UIMapItem::DoUnlock() {
    objLocked->SetActive(true);
    StartRoutine(Dissolve());
}

Routine UIMapItem::Dissolve() {
    const auto show = [this](float value) {
        for (const auto& image : imageUnlockEff) image->dissolve = value;
        // The hint fades three times as fast: at 0.2 its alpha is 0.4, and from a third onwards it
        // is 0.
        lockHint->alpha = Clamp01(1 - 3 * value);
    };
    // Keeps the lock whole during the delay, whatever an earlier run left.
    show(0);
    co_await Seconds(kDissolveDelay);
    const Tween dissolving = Animate(*this, 0, 1, kDissolveSeconds, show).Unscaled();
    co_await dissolving;
    objLocked->SetActive(false);
    unlockBurst->Play();
    UINotify::Instance().ShowNoti("Unlock New Map");
}

void UIMaps::FirstFrame() {
    btnNext->onClick.Add(*this, &UIMaps::OnClickNext);
    btnPrev->onClick.Add(*this, &UIMaps::OnClickPrev);
    GameUtils::AddHandler<HomeMessages::ChangeLanguageMessage>(*this, [this](const auto&) { ShowMapName(); });
    CreateMaps();
    pagingView->onPageChanged.Add(*this, &UIMaps::OnPageViewChange);
    WaitForLoadingScreen();
}

void UIMaps::CreateMaps() {
    auto& maps = Data<DataMap>();
    for (int i = 0; i <= LastMap(); ++i) {
        // The card's index is also its row in the table, which needs a row for each card.
        listMaps[i]->OnInit(Table<MapVisualDataConfig>().dataList.at(i).sprite, maps.GetNumberStagePass(i),
                            !maps.DataSave().IsUnlock(i), maps.GetNumberStageAll(i));
    }
    pagingView->JumpToPage(maps.GetHighestMapUnlock());
    OnPageViewChange(pagingView->page());
}

void UIMaps::WaitForLoadingScreen() {
    // Only the first visit finds the flag unset and has to look at the loading screen; later ones
    // start the check at once.
    if (std::exchange(GameController::Instance().isLoadingHide, true)) return OnLoadingHide();
    // A new player has already tapped the loading screen away before the first battle.
    LoadingMgr* loading = LoadingMgr::Existing();
    if (!loading || !loading->canvasLoading->node().IsActive()) return OnLoadingHide();
    loading->OnLoadingCompleted.Add(*this, &UIMaps::OnLoadingHide);
}

void UIMaps::OnLoadingHide() {
    StartRoutine(CheckNextEff());
}

Routine UIMaps::CheckNextEff() {
    const int highest = Data<DataMap>().GetHighestMapUnlock();
    // The bound is tested first, so that the next map is sure to have a card.
    if (highest >= LastMap() || !listMaps[highest]->CanNext()) {
        dailyLoginCue();
        co_return;
    }

    const int next = highest + 1;
    // Input is off for 0.5 + 1 = 1.5 seconds. The dissolve takes 0.75 + 1.5 = 2.25 seconds from
    // DoUnlock, so it ends after input is back.
    UIManager::Instance().SetDisableInput(true);
    co_await Seconds(kTurnDelay);
    pagingView->SetPage(next);
    listMaps[next]->DoUnlock();
    co_await Seconds(kUnlockDelay);
    UIManager::Instance().SetDisableInput(false);
    // OnPageViewChange greys the button when SetMapIndex refuses the page, and no further page
    // change comes to clear it.
    effButtonFight->effectFactor = 0;
    Data<DataMap>().UnlockNewMap(next);
}

void UIMaps::OnPageViewChange(int index) {
    currentMapIndex_ = index;
    UpdateButtons();
    effButtonFight->effectFactor = Data<DataMap>().SetMapIndex(index) ? 0 : 1;
    ShowMapName();
}

void UIMaps::OnClickNext() {
    pagingView->SetPage(currentMapIndex_ + 1);
}

void UIMaps::OnClickPrev() {
    pagingView->SetPage(currentMapIndex_ - 1);
}

void UIMaps::UpdateButtons() {
    // The click handlers do not check the range; the arrows keep it by going dead at either end.
    btnNext->interactable = currentMapIndex_ < LastMap();
    btnPrev->interactable = currentMapIndex_ > 0;
}

void UIMaps::ShowMapName() {
    if (!txtMapName) return;
    const std::string name = Localization::Get(Table<MapConfig>().dataArray.at(currentMapIndex_).name);
    txtMapName->SetText(fmt::format("{0}.{1}", currentMapIndex_ + 1, name));
}

}  // namespace game
