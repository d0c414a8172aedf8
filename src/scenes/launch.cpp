#include "scenes/launch.h"

#include "app/application_start.h"
#include "app/constant.h"
#include "app/settings.h"
#include "data/tables/table.h"
#include "engine/storage/save_journal.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/home/home_scene.h"
#include "scenes/select/select_scene.h"
#include "scenes/start/start_scene.h"
#include "ui/localization/localization.h"

namespace game {

void Launch() {
    // Nothing is written until the save has been read: a start that stops on a record it cannot read leaves the folder
    // as it found it. The data manager puts its own hold in place of this one once it has read every record.
    engine::Journal().HoldWhile([] { return true; });
    GetSettings();
    // Asked before any text is, so that a new player starts in the device's language.
    Localization::language();
    LoadTables();

    Scenes::Register({Constant::START_GAME_SCENE, BuildStartScene});
    Scenes::Register({Constant::HOME_SCENE_2, BuildHomeScene});
    Scenes::Register({Constant::GAME_SCENE, BuildBattleScene});
    Scenes::Register({Constant::SELECT_MAP_SCENE, BuildSelectScene});

    ApplicationStart::OnStartBeforeSceneLoad();
    Scenes::Load(Constant::START_GAME_SCENE);
}

}  // namespace game
