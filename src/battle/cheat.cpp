#include "battle/cheat.h"

#include <charconv>

#include "battle/game_manager.h"
#include "data/tables/battle_tables.h"
#include "engine/ui/controls.h"

namespace game {

void Cheat::FirstFrame() {
    InputStage->onEndEdit.Add(*this, &Cheat::OnEndEditStage);
}

void Cheat::SetStage(int stageId) {
    InputStage->SetText(std::to_string(stageId));
}

void Cheat::OnEndEditStage(const std::string& stage) {
    int stageId = 0;
    const char* end = stage.data() + stage.size();
    const auto parsed = std::from_chars(stage.data(), end, stageId);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return;

    auto& battle = GameManager::Instance();
    if (stageId < 0 || stageId >= std::ssize(Table<StageConfig>().dataArray) || battle.IsOver()) return;
    battle.stageId = stageId;
    battle.StartStage();
    // Between waves the turns are paused, and the button that would resume them has just been put away.
    battle.ResumeTurn();
}

void Cheat::TestFormula(int leveMerge) const {
    constexpr int kBaseFood = 5;
    Log::Info("{}", GameFormular::GetStaminaKillEnemy(leveMerge, kBaseFood));
}

}  // namespace game
