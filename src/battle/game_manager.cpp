/*
 * Carries a battle from set-up to a single outcome. FirstFrame picks the stage and readies the
 * managers before StartStage sets the repeating tick, which merges queued joins and leaves into
 * characterList, turns the units and then the stage. Winning and losing both record outcome_ first
 * and then go through CloseBattle, which stops the tick and the input. Speeds other than the
 * pause's zero pass through ApplyTimeScale during the battle, while timeScale remembers the speed
 * to return to.
 */
#include "battle/game_manager.h"

#include "app/flow/loading_mgr.h"
#include "app/game_controller.h"
#include "app/observer.h"
#include "battle/board/input_manager.h"
#include "battle/board/land_manager.h"
#include "battle/board/solider_manager.h"
#include "battle/board/tile.h"
#include "battle/cheat.h"
#include "battle/flow/stage_manager.h"
#include "battle/flow/wave.h"
#include "battle/presentation/camera_shake.h"
#include "battle/tutorial/tutorial_manager.h"
#include "battle/units/solider.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_stage.h"
#include "data/rewards/reward_tables.h"
#include "services/analytics_controller.h"
#include "ui/hud/gui_manager.h"
#include "ui/hud/noti.h"
#include "ui/hud/popup_result.h"
#include "ui/hud/screen_in_game.h"
#include "ui/localization/localization.h"

namespace game {

namespace {

constexpr float kResultDelay = 3;
constexpr float kSlowMotionScale = 0.1f, kSlowMotionSeconds = 0.12f;
/// A Mercenary of this level asks for more.
constexpr int kSurchargeLevel = 15, kSurcharge = 5;

// Searches from the front by reference; the queues use it to hold a unit at most once.
bool Holds(const std::vector<Ref<GameCharacter>>& list, const Ref<GameCharacter>& unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

GameManager& GameManager::Instance() {
    return RunState<Ref<GameManager>>();
}

GameManager* GameManager::Existing() {
    return RunState<Ref<GameManager>>().get();
}

// A second manager removes itself and leaves the first one registered, so Instance keeps naming
// the same object.
void GameManager::Created() {
    if (Existing()) return Remove();
    RunState<Ref<GameManager>>() = this;
}

void GameManager::FirstFrame() {
    stageId = Data<DataMap>().GetPlayStageId();
    landManager->OnInit();
    soliderManager->OnInit();
    tutorialManager->OnInit();
    StartStage();
}

// The time scale is global and would outlast a battle that was left paused or slowed. The test
// keeps a duplicate that Created turned away from resetting the speed of the running battle.
void GameManager::Destroyed() {
    if (Existing() == this) Time::SetScale(1);
}

void GameManager::StartStage() {
    const auto& tables = Data<DataStage>();
    // A stageId outside the stage table throws here.
    stageManager->OnInit(tables.StageConfig().dataArray.at(stageId), tables.WaveConfig(), tables.TurnConfig());
    stageManager->StartStage();

    // Drops the tick of an earlier start, so that two timers do not drive the units at once.
    tick_.Cancel();
    tick_ = Every(*this, gameConfig->turnTime, gameConfig->turnTime, [this] { UpdateTurnLoop(); });

    if (cheat) cheat->OnStageLoad(stageId);
    Observer::Instance().InvokeEvent(ObserverKey::STAGE_START, stageId);
    GUIManager::Instance().screenInGame->isEndGame = false;
}

bool GameManager::IsCovered() const {
    const LoadingMgr* loading = LoadingMgr::Existing();
    return loading && loading->IsShowing();
}

// The unit only queues here and joins characterList at the next ApplyQueues. A unit can therefore
// spawn others during its turn without upsetting the loop over that list. A Solider is handed to
// soliderManager at once.
void GameManager::AddCharacter(GameCharacter& character) {
    if (!Holds(characterAddList, character)) characterAddList.emplace_back(character);
    if (auto* solider = dynamic_cast<Solider*>(&character)) soliderManager->AddSolider(*solider);
}

// The unit stays in characterList until the next tick; its entry in characterRemoveList is what
// makes a running pass skip it.
void GameManager::RemoveCharacter(GameCharacter& character) {
    if (!Holds(characterRemoveList, character)) characterRemoveList.emplace_back(character);
    // A unit that joined and left between two ticks must not be inserted by the next one.
    std::erase(characterAddList, Ref(character));
    inputManager->Forget(character);
    if (auto* solider = dynamic_cast<Solider*>(&character)) soliderManager->RemoveSolider(*solider);
    if (character.tile) character.tile->Vacate(character);
}

// Leaving is handled before joining, which matters for a reused object. If a unit is removed and
// added again before the tick, it stands in both queues: its old entry is erased, and then it goes
// in once at the end. In the other order the new entry would be erased too. Empty references are
// dropped as well.
void GameManager::ApplyQueues() {
    std::erase_if(characterList, [this](const auto& unit) { return !unit || Holds(characterRemoveList, unit); });
    characterList.insert(characterList.end(), characterAddList.begin(), characterAddList.end());
    characterAddList.clear();
    characterRemoveList.clear();
}

void GameManager::UpdateTurnLoop() {
    Log::Info("Update turn with loop");
    // Runs even while turns are paused or covered, so the queues do not pile up meanwhile.
    ApplyQueues();
    if (isPauseTurn || IsCovered()) return;

    for (const auto& unit : characterList) {
        // One that has left during this pass is back in its pool, or already someone else.
        if (unit && !Holds(characterRemoveList, unit)) unit->OnTurnUpdate();
    }
    // A unit's turn may have decided the battle, and then the stage must not advance.
    if (!IsOver()) stageManager->OnTurnUpdate();
}

Routine GameManager::IUpdateTurn() {
    while (!IsOver()) {
        UpdateTurnLoop();
        co_await Seconds(gameConfig->turnTime);
    }
}

void GameManager::OnWinStage() {
    if (IsOver()) return;
    // Set before the calls below, so that an end reported again from within them is turned away by
    // the check above.
    outcome_ = Outcome::Won;
    CloseBattle();
    soliderManager->SetImmortalExarch(true);
    // The scale runs from 1 down to 0.1 and back, 0.12 seconds each way. Unscaled timing keeps the
    // effect from slowing itself down. Going through ApplyTimeScale leaves timeScale untouched and
    // respects a pause.
    Animate(*this, 1, kSlowMotionScale, kSlowMotionSeconds, [this](float scale) { ApplyTimeScale(scale); })
        .Loops(2, LoopType::Yoyo)
        .Unscaled();

    if (popupWin) {
        popupWin->ShowWin(kResultDelay);
        // GrantRewards uses popupWin unchecked, so it belongs inside this test. It must also come
        // before UpdatePassStage, because it asks whether the stage had been passed before this
        // win.
        GrantRewards();
    }
    Data<DataMap>().OnWinStage();
    Data<DataPlayer>().UpdatePassStage(stageId);
    Observer::Instance().InvokeEvent(ObserverKey::STAGE_SUCCESS, stageId);
    Analytics().LogWinLevel(stageId + 1);
}

void GameManager::GrantRewards() {
    const auto& rewards = Table<RewardEndGameDatabase>();
    Data<DataLoot>().AddLoot({rewards.GetLootEndGame(stageId), Constant::LootStage::CanTransport});
    GameController::Instance().isClaimNewLoot = true;
    if (!Data<DataPlayer>().IsPassedStage(stageId)) popupWin->ShowReward(rewards.GetRewardEndGame(stageId));
}

void GameManager::OnFailStage() {
    if (IsOver()) return;
    outcome_ = Outcome::Lost;
    const int map = Data<DataMap>().GetMapIndex() + 1, wave = stageManager->currentWave;
    Analytics().LogEventEndGame(map, stageId, wave, false);
    // Calling back() on an empty list is undefined, so the turn count is reported only when there
    // is a wave.
    if (!stageManager->waveList.empty()) {
        Analytics().LogEventTurnOnWaveNew(map, stageId, wave, stageManager->waveList.back()->turnCount, false);
    }

    CloseBattle();
    if (popupWin) popupWin->ShowFail(kResultDelay);
    Observer::Instance().InvokeEvent(ObserverKey::STAGE_FAIL, stageId);
    // Logged only while the stage is still unpassed. The level is reported counting from 1, so
    // stageId 0 becomes 1.
    if (!Data<DataPlayer>().IsPassedStage(stageId)) Analytics().LogLoseLevel(stageId + 1);
}

void GameManager::CloseBattle() {
    // Resets timeScale as well as the clock, so that a later return to timeScale does not bring
    // back a faster battle speed.
    UpdateTimeScale(1);
    inputManager->SetEnabled(false);
    OnEndStage();
    GUIManager::Instance().screenInGame->isEndGame = true;
}

// Does nothing during a pause; a speed stored in timeScale meanwhile is picked up by Resume.
void GameManager::ApplyTimeScale(float scale) {
    if (!isPaused_) Time::SetScale(scale);
}

void GameManager::UpdateTimeScale(float time) {
    timeScale = time;
    ApplyTimeScale(time);
}

void GameManager::Pause() {
    isPaused_ = true;
    // Written directly, since ApplyTimeScale is blocked once isPaused_ is set.
    Time::SetScale(0);
}

void GameManager::Resume() {
    // Must be cleared first, or ApplyTimeScale would leave the clock at zero. With a soldier still
    // in hand, time resumes slowed.
    isPaused_ = false;
    ApplyTimeScale(isSoliderSelected ? gameConfig->timeSlow : timeScale);
}

void GameManager::IsPauseTurn(bool isPause) {
    isPauseTurn = isPause;
    Log::Error("IsPauseTurn :{}", isPause ? "True" : "False");
}

void GameManager::OnSelectSolider(CharacterType type, int levelMerge) {
    // The slow speed goes to the clock alone; timeScale keeps the speed that OnReleaseSolider
    // restores.
    ApplyTimeScale(gameConfig->timeSlow);
    soliderManager->OnSelectSolider(type, levelMerge);
    stageManager->OnSelectSolider();
    isSoliderSelected = true;
}

void GameManager::OnBuySolider() {
    ApplyTimeScale(gameConfig->timeSlow);
}

void GameManager::OnReleaseSolider() {
    ApplyTimeScale(timeScale);
    soliderManager->OnReleaseSolider();
    stageManager->OnReleaseSolider();
    isSoliderSelected = false;
}

int GameManager::GetbuyValue(CharacterType type) const {
    return Price(type, stageManager->GetSoliderLevelMerge());
}

int GameManager::GetbuyValue(const Solider& solider) const {
    return Price(solider.characterType, solider.mergeLevel);
}

// Each merge level doubles the price, and the fraction is cut off only at the end. A Mercenary of
// cost 5 at level 15 costs 10; a salePercen of 0.25 makes that 7.5, which gives 7 at merge level
// 1, 15 at level 2 and 30 at level 3. The surcharge depends on the level in DataSolider, not on
// the merge level.
int GameManager::Price(CharacterType type, int mergeLevel) const {
    auto& soldiers = Data<DataSolider>();
    int cost = soldiers.GetDataConfig(type).cost;
    if (type == CharacterType::Mercenary && soldiers.GetLevel(type) >= kSurchargeLevel) cost += kSurcharge;

    const float discounted = (1 - soliderManager->salePercen) * static_cast<float>(cost);
    const double value = std::ldexp(static_cast<double>(discounted), mergeLevel - 1);
    // Capped while still a double, because converting a value beyond the range of int is
    // undefined. A cost of 10 passes that range at merge level 29.
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

void GameManager::ShowNoti(const std::string& noti) {
    currentNoti->node().SetWorldPosition(Vec2{0});
    currentNoti->ShowNoti(noti);
}

void GameManager::ShowNotEnough(std::string_view whatKey) {
    ShowNoti(Localization::Format("lb_not_enough", Localization::Get(whatKey)));
}

void GameManager::DoShake() {
    cameraShake->DoShake();
}

void GameManager::ReportAction(std::string_view action) const {
    const auto& maps = Data<DataMap>();
    Analytics().LogEventToDoStOnWaveNew(maps.GetMapIndex() + 1, maps.GetPlayStageId(), stageManager->currentWave,
                                        action);
}

}  // namespace game
