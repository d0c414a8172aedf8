#pragma once

#include <string>

#include "app/prelude.h"

namespace game {

/// A developer's field in the battle: typing a stage's id into it starts that stage.
class Cheat final : public Component {
public:
    Ref<TextField> InputStage;

    void OnStageLoad(int stageId) { SetStage(stageId); }
    void SetStage(int stageId);
    /// Ignores anything but the id of a stage.
    void OnEndEditStage(const std::string& stage);
    void TestFormula(int leveMerge) const;

    void FirstFrame() override;
};

}  // namespace game
