/*
 * Sets up a single battle by writing straight into the data of a freshly started game, and plays
 * it with the bot. Each Run has its own save folder and device, so nothing carries over from one
 * battle to the next. FindLimit builds on this: it repeats Run with a strength that rises after a
 * win and falls after a defeat, and averages the strengths around which the results hover.
 */
#include "campaign/trial.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/flow/scene_fade.h"
#include "campaign/expedition.h"
#include "data/data_manager.h"
#include "data/modules/data_building.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_stage.h"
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
        // Without a colon the whole text is taken as the kind, so the missing level has to be
        // caught here, before colon + 1 is used.
        if (!kind || !IsSoldier(*kind) || colon == std::string::npos) {
            throw std::invalid_argument(member + " is not a kind and a level like Fighter:7");
        }
        // Levels out of range are pulled in rather than refused: 0 becomes 1, and a number too
        // high becomes the highest level. Text that is not a number makes std::stoi throw.
        soldiers.GetDataSave(*kind).level = std::clamp(std::stoi(member.substr(colon + 1)), 1, soldiers.maxLevel);
        soldiers.AddTeam(*kind);
    }
}

/// The search for a limit starts with steps of this factor, and goes on with ever smaller ones, down to the least.
constexpr float kFirstStep = 1.6f, kLeastStep = 1.05f;
// The search ends after this many battles with small steps, or after the larger number in all.
constexpr int kSettledBattles = 8, kMostBattles = 30;

// Multiplies in place, so a second call in the same launch would compound: 1.5 twice gives 2.25.
void Strengthen(int stageId, float strength) {
    // The game only reads its tables, and this launch has a copy of its own.
    auto& stage = const_cast<StageConfigData&>(Data<DataStage>().StageConfig().dataArray.at(stageId));
    stage.hpratio *= strength;
    stage.damageratio *= strength;
}

void AdvanceTo(int stageId) {
    // Unlocks the map that lists the stage, then wins its stages one by one on record until the
    // wanted one is next.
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
    // Written before Start, so that the game finds the tutorial already passed when it loads its
    // records.
    DataManager::WriteRecordJson(SavingKey::TUTORIAL, kTutorialRecord);
    device.Start();
    drive::EnterGame(device);

    Enlist(trial.team);
    // Trials count stages from 1, the game's ids from 0. The levels below are set after this, so
    // the trial's values have the last word over anything the recorded wins change.
    AdvanceTo(trial.stage - 1);
    Strengthen(trial.stage - 1, trial.strength);
    Data<DataPlayer>().DataSave().levelPlayer = trial.playerLevel;
    for (const auto building : {MainHouse, BrarackHouse, ArcherHouse, WizaedHouse, SpHouse}) {
        Data<DataBuilding>().UpdateLevelBuilding(building, trial.baseLevel);
    }
    // The battle scene is entered anew once all the data is in place.
    SceneFade::To(Constant::GAME_SCENE);
    return drive::PlayBattle(device, {.reactionTime = HumanReaction(device.options().seed)});
}

float FindLimit(Trial trial, drive::Options options) {
    float step = kFirstStep, logSum = 0;
    int settled = 0;
    std::optional<bool> wonLast;
    for (int battle = 0; battle < kMostBattles && settled < kSettledBattles; ++battle, ++options.seed) {
        const bool won = Run(trial, options).won;
        // The step shrinks only when the result flips: 1.6, 1.265, 1.125, 1.061, then 1.05 for
        // good. Before the first battle wonLast is empty and equals neither result, so nothing
        // shrinks.
        if (std::exchange(wonLast, won) == !won) step = std::max(std::sqrt(step), kLeastStep);
        trial.strength *= won ? step : 1 / step;
        // Strengths count once the step is at most 1.1025, which is from the third flip on;
        // earlier ones still depend on the starting point.
        if (step > kLeastStep * kLeastStep) continue;
        logSum += std::log(trial.strength);
        ++settled;
    }
    // A geometric mean, because the steps are factors: 2 and 0.5 average to 1. If the results
    // never flipped often enough, the last strength reached is returned instead.
    return settled ? std::exp(logSum / static_cast<float>(settled)) : trial.strength;
}

}  // namespace campaign
