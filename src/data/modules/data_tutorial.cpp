/*
 * Records which battle tutorial parts are passed, and has Reconcile move a half-finished home step
 * to one that can be resumed.
 */
#include "data/modules/data_tutorial.h"

#include <algorithm>

#include "services/analytics_controller.h"

namespace game {

bool TutorialSave::CheckDataChange() {
    // The steps of one screen are replayed together, and the last step is not worth replaying.
    int& step = data.uiTutorialStep;
    switch (step) {
        case 1: step = 0; return true;
        case 5:
        case 6: step = 4; return true;
        case 8: step = 7; return true;
        case 9: step = TutorialSaveData::kHomeSteps; return true;
        default: return false;
    }
}

void TutorialSave::CheckSave() {
    int& step = data.uiTutorialStep;
    if (step == 1 || step == 5 || step == 8) {
        --step;
    } else if (step == 6 || step == 9) {
        // Step 6 goes on to 7 here, whereas CheckDataChange takes it back to 4.
        ++step;
    }
}

void DataTutorial::OnPassTutorial(int index) {
    auto& progress = dataSave_.data;
    // Passing an earlier part again never lowers the progress: index 0 after index 1 leaves it at
    // 2.
    progress.tutorialIndex = std::max(progress.tutorialIndex, index + 1);
    if (progress.tutorialIndex >= numberTutorial) progress.isPass = true;
    OnDataChange();
    Analytics().LogEventPassedTutorial(index);
}

void DataTutorial::Reconcile() {
    auto& progress = dataSave_.data;
    // Both values are brought into range before CheckDataChange looks at the step, and the record
    // is saved here only if that moved it.
    progress.tutorialIndex = std::clamp(progress.tutorialIndex, 0, numberTutorial);
    progress.uiTutorialStep = std::clamp(progress.uiTutorialStep, 0, TutorialSaveData::kHomeSteps);
    if (dataSave_.CheckDataChange()) SaveData();
}

}  // namespace game
