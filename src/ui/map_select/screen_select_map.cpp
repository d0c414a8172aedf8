/*
 * Builds one page for each map and redraws the details whenever the page changes. The arrow
 * buttons only ask the paging view for a neighbouring page; its event then leads to
 * OnPageViewChange, which sets mapIndex_ and refreshes everything that depends on it. The enemy
 * portraits, the difficulty and the enter button all work from that index. Pages, mapItemList_ and
 * the map tables share one order, so a single index serves them all.
 */
#include "ui/map_select/screen_select_map.h"

#include "app/flow/scene_fade.h"
#include "app/pooling/object_manager.h"
#include "army/select/popup_select_hero.h"
#include "army/soldier_look.h"
#include "data/data_manager.h"
#include "data/modules/data_enemy.h"
#include "data/modules/data_map.h"
#include "data/modules/data_solider.h"
#include "data/rows.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/localization/localization.h"
#include "ui/map_select/map_item.h"
#include "ui/registry/popup_manager.h"

namespace game {

namespace {
constexpr float kEasyBelow = 0.85f, kNormalUpTo = 1.15f;
}

void ScreenSelectMap::OnInit() {
    pagingView->onPageChanged.Add(*this, &ScreenSelectMap::OnPageViewChange);
    btNext->onClick.Add(*this, &ScreenSelectMap::OnClickNext);
    btPre->onClick.Add(*this, &ScreenSelectMap::OnClickPre);
    btnHome->onClick.Add(*this, &ScreenSelectMap::OnBtnHomeClick);
    btnEnter->onClick.Add(*this, &ScreenSelectMap::OnBtnEnterClick);
    // The pages have to exist before the jump below, and OnPageViewChange looks up its map in
    // mapItemList_.
    InitMapItem();

    const int index = Data<DataMap>().GetHighestMapUnlock();
    pagingView->JumpToPage(index);
    // Called directly, so that the details are filled whether or not the jump reports a change. A
    // second run gives the same result.
    OnPageViewChange(index);
}

// The player may be back from upgrading a soldier.
void ScreenSelectMap::OnShow() {
    ScreenBase::OnShow();
    UpdateDifficult();
}

void ScreenSelectMap::InitMapItem() {
    auto& maps = Data<DataMap>();
    for (int map = 0; map < CountOf(maps.DataConfig().dataArray); ++map) {
        // The at() lookups here throw if a table has no row for the map, so a new map needs its
        // stage and its picture as well.
        const auto& stage = Table<StageConfig>().dataArray.at(maps.GetStageId(map));
        auto& item = ObjectManager::Instance().SpawnMapItem(mapItemTF);
        item.OnInit(Table<MapVisualDataConfig>().dataList.at(map).sprite, maps.GetNumberStagePass(map),
                    CountOf(stage.wavelist), !maps.DataSave().IsUnlock(map), maps.GetNumberStageAll(map));
        pagingView->pages.emplace_back(item.node());
        mapItemList_.emplace_back(item);
    }
}

void ScreenSelectMap::OnClickNext() {
    pagingView->SetPage(mapIndex_ + 1);
}

void ScreenSelectMap::OnClickPre() {
    pagingView->SetPage(mapIndex_ - 1);
}

void ScreenSelectMap::OnPageViewChange(int index) {
    // Set first, because InitEnemyItem and UpdateDifficult reach it through Enemies.
    mapIndex_ = index;
    const auto& data = Table<MapConfig>().dataArray.at(index);
    tmpName->SetText(fmt::format("{}.{}", index + 1, Localization::Get(data.name)));
    tmpDescription->SetText(Localization::Get(data.description));
    InitEnemyItem();
    UpdateDifficult();
    // With 5 maps, "next" is hidden at index 4 and "previous" at 0, which keeps the page that the
    // click handlers ask for in range.
    btNext->node().SetActive(index < CountOf(mapItemList_) - 1);
    btPre->node().SetActive(index > 0);
    greyEnter->effectFactor = mapItemList_.at(index)->isLock ? 1 : 0;
}

// Ids without a data row are left out, so they count neither among the portraits nor in the
// difficulty. The pointers are borrowed from the data and are not kept beyond the call that asked
// for them.
std::vector<const EnemyConfigData*> ScreenSelectMap::Enemies() const {
    std::vector<const EnemyConfigData*> rows;
    for (const auto& id : Table<MapConfig>().dataArray.at(mapIndex_).enemyidlist) {
        if (const auto* row = DataManager::Instance().GetEnemyData(id)) rows.push_back(row);
    }
    return rows;
}

void ScreenSelectMap::InitEnemyItem() {
    for (; !enemyItemList_.empty(); enemyItemList_.pop_back())
        ObjectManager::DesTroysGameOject(enemyItemList_.back()->node());

    for (const auto* enemy : Enemies()) {
        auto& item = ObjectManager::Instance().SpawnEnemyItem(enemyItemTF);
        // Bringing each one forward in turn lines the portraits up in the order of the enemy list.
        item.node().BringToFront();
        item.OnInit(VisualOf(enemy->index).enemyAvt, enemy->characterclass);
        enemyItemList_.emplace_back(item);
    }
}

void ScreenSelectMap::UpdateDifficult() {
    std::vector<CharacterType> kinds;
    for (const auto* enemy : Enemies()) kinds.push_back(enemy->index);
    // Enemies' strength over soldiers': 90 against 100 gives 0.9, which reads as normal.
    tmpDifficult->SetText(DifficultyText(Data<DataEnemy>().GetEc(kinds) / Data<DataSolider>().GetSoliderEc()));
}

std::string ScreenSelectMap::DifficultyText(float ratio) {
    const auto verdict = [](const char* colour, const char* key) {
        return fmt::format("<color={}>{}: {}</color>", colour, Localization::Get("lb_difficult"),
                           Localization::Get(key));
    };
    // The tests rely on their order: 0.8 is easy, 0.85 and 1.15 are both normal, and 1.2 is hard.
    // Positive infinity and NaN fail both tests and so read as hard.
    if (ratio < kEasyBelow) return verdict("#BCEB3B", "lb_easy");
    if (ratio <= kNormalUpTo) return verdict("#01C0E6", "lb_normal");
    return verdict("#EA5E60", "lb_hard");
}

void ScreenSelectMap::OnBtnHomeClick() {
    SceneFade::To(Constant::HOME_SCENE_2);
}

void ScreenSelectMap::OnBtnEnterClick() {
    // Greying the button does not take away its click handler, so the lock is tested here too.
    if (mapItemList_.at(mapIndex_)->isLock) return Log::Error("Map lock");
    if (auto* popup = PopupManager::Instance().ShowPopup<PopupSelectHero>()) popup->SetMapIndex(mapIndex_);
}

}  // namespace game
