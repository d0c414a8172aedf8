#include "campaign/trial.h"

#include <algorithm>
#include <stdexcept>

#include "app/flow/scene_fade.h"
#include "campaign/expedition.h"
#include "data/data_manager.h"
#include "data/modules/data_building.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/rows.h"
#include "drive/gestures.h"
#include "drive/temp_dir.h"

namespace campaign {

using namespace game;
using enum Constant::BuildingType;

namespace {

/// Past the tutorial, but still opening on a battle, which spares building the home scene.
constexpr std::string_view kTutorialRecord = R"({"data":{"tutorialIndex":0,"isPass":true,"uiTutorialStep":10}})";

void Enlist(const std::vector<std::string>& team) {
    auto& soldiers = Data<DataSolider>();
    soldiers.SetTeam({});
    for (const std::string& member : team) {
        const auto colon = member.find(':');
        const auto kind = ParseEnum<CharacterType>(member.substr(0, colon));
        if (!kind || !IsSoldier(*kind) || colon == std::string::npos) {
            throw std::invalid_argument(member + " is not a kind and a level like Fighter:7");
        }
        soldiers.GetDataSave(*kind).level = std::clamp(std::stoi(member.substr(colon + 1)), 1, soldiers.maxLevel);
        soldiers.AddTeam(*kind);
    }
}

void AdvanceTo(int stageId) {
    auto& maps = Data<DataMap>();
    for (const auto& map : maps.DataConfig().dataArray) {
        if (!Contains(map.stageidlist, stageId)) continue;
        maps.UnlockNewMap(map.id);
        while (maps.GetPlayStageId() != stageId) maps.OnWinStage();
        return;
    }
    throw std::invalid_argument("no map has such a stage");
}

}  // namespace

drive::BattleReport Run(const Trial& trial, drive::Options options) {
    const drive::TempDir saves;
    options.dataDir = saves.path();
    drive::Device device(std::move(options));
    device.PowerOn();
    DataManager::WriteRecordJson(SavingKey::TUTORIAL, kTutorialRecord);
    device.Start();
    drive::EnterGame(device);

    Enlist(trial.team);
    AdvanceTo(trial.stage - 1);
    Data<DataPlayer>().DataSave().levelPlayer = trial.playerLevel;
    for (const auto building : {MainHouse, BrarackHouse, ArcherHouse, WizaedHouse, SpHouse}) {
        Data<DataBuilding>().UpdateLevelBuilding(building, trial.baseLevel);
    }
    SceneFade::To(Constant::GAME_SCENE);
    return drive::PlayBattle(device, {.reactionTime = kHumanReaction});
}

}  // namespace campaign
