#pragma once

#include <string>
#include <vector>

#include "ui/registry/screen_manager.h"

namespace game {

class EnemyItem;
class MapItem;
struct EnemyConfigData;

/// Pages through the maps, shows what waits on each and how hard it will be, and leads on to the team popup.
class ScreenSelectMap final : public ScreenBase {
public:
    Ref<Button> btnHome, btnEnter, btNext, btPre;
    /// Greys the enter button on a locked map.
    Ref<GreyOut> greyEnter;
    Ref<PagingView> pagingView;
    Ref<Node> mapItemTF, enemyItemTF;
    Ref<Label> tmpName, tmpDescription, tmpDifficult;

    void OnInit() override;
    void OnShow() override;

    void OnPageViewChange(int index);
    void OnClickNext();
    void OnClickPre();
    void OnBtnHomeClick();
    void OnBtnEnterClick();

    /// The coloured verdict for that ratio of the enemies' strength to the soldiers'.
    static std::string DifficultyText(float ratio);

private:
    void InitMapItem();
    void InitEnemyItem();
    void UpdateDifficult();
    std::vector<const EnemyConfigData*> Enemies() const;

    std::vector<Ref<MapItem>> mapItemList_;
    std::vector<Ref<EnemyItem>> enemyItemList_;
    int mapIndex_ = 0;
};

}  // namespace game
