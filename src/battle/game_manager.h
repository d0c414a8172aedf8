#pragma once

#include <string>
#include <vector>

#include "battle/game_config.h"
#include "data/kinds.h"

namespace game {

class CameraShake;
class Cheat;
class GameCharacter;
class InputManager;
class LandManager;
class Noti;
class PopupResult;
class Solider;
class SoliderManager;
class StageManager;
class TutorialManager;

/// The battle's conductor. It starts the stage, runs the tick that drives the units and the waves, sets the game's
/// speed, prices the soldiers and ends the battle. Everything else in the battle finds its neighbours through it.
class GameManager final : public Component {
public:
    enum class Outcome { Undecided, Won, Lost };

    Ref<GameConfig> gameConfig;
    Ref<LandManager> landManager;
    Ref<GameLocation> gameLocation;
    Ref<StageManager> stageManager;
    Ref<SoliderManager> soliderManager;
    Ref<TutorialManager> tutorialManager;
    Ref<InputManager> inputManager;
    Ref<Noti> currentNoti;
    /// Only in dev mode.
    Ref<Cheat> cheat;
    Ref<CameraShake> cameraShake;
    Ref<PopupResult> popupWin;

    /// The units that the tick drives, in the order they joined, and those that join or leave at the next tick.
    std::vector<Ref<GameCharacter>> characterList, characterRemoveList, characterAddList;

    /// A position in the stage table.
    int stageId = 0;
    /// The player holds a soldier or a card.
    bool isSoliderSelected = false;
    /// Units and waves stand still, though time runs.
    bool isPauseTurn = false;
    /// The speed that the player chose.
    float timeScale = 1;

    /// Throws outside a battle.
    static GameManager& Instance();
    static GameManager* Existing();

    void StartStage();
    void UpdateTurnLoop();
    /// The tick as a routine, in place of the timer that StartStage sets.
    Routine IUpdateTurn();
    /// A battle ends once: whichever of these comes first holds.
    void OnWinStage();
    void OnFailStage();
    void OnEndStage() { tick_.Cancel(); }
    Outcome outcome() const { return outcome_; }
    bool IsOver() const { return outcome_ != Outcome::Undecided; }
    /// The loading screen still hides the battle, which waits for it.
    bool IsCovered() const;

    void AddCharacter(GameCharacter& character);
    /// Also frees the unit's tile, and takes the unit out of the player's hand.
    void RemoveCharacter(GameCharacter& character);

    void UpdateTimeScale(float time);
    /// The chosen speed alone; the clock follows only at the next Resume or release.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float time) { timeScale = time; }
    /// Time stands still until Resume, whatever else happens meanwhile.
    void Pause();
    void Resume();
    void IsPauseTurn(bool isPause);
    void ResumeTurn() { IsPauseTurn(false); }

    /// The player picked up a soldier or a card: time slows, and what cannot merge with it goes grey.
    void OnSelectSolider(CharacterType type, int levelMerge);
    void OnBuySolider();
    void OnReleaseSolider();

    /// The price of a new soldier in the current wave.
    int GetbuyValue(CharacterType type) const;
    /// What the soldier would cost at its merge level.
    int GetbuyValue(const Solider& solider) const;

    void ShowNoti(const std::string& noti);
    /// "Not enough ..." with the text of that key.
    void ShowNotEnough(std::string_view whatKey);
    void DoShake();
    /// Tells analytics what the player did, with the map, the stage and the wave.
    void ReportAction(std::string_view action) const;

    void Created() override;
    void FirstFrame() override;
    void Destroyed() override;

private:
    void ApplyQueues();
    void ApplyTimeScale(float scale);
    void GrantRewards();
    void CloseBattle();
    int Price(CharacterType type, int mergeLevel) const;

    Timer tick_;
    Outcome outcome_ = Outcome::Undecided;
    bool isPaused_ = false;
};

}  // namespace game
