#pragma once

#include "data/base_data.h"

namespace game {

struct TutorialSaveData {
    static constexpr int kHomeSteps = 10;

    /// The parts of the battle tutorial passed, and whether that is all of them.
    int tutorialIndex = 0;
    bool isPass = false;
    /// The home tutorial's current step; kHomeSteps when it is done.
    int uiTutorialStep = 0;

    bool PassTutorial() const { return uiTutorialStep >= kHomeSteps && isPass; }
    void Map(RecordMapper& field);
};

struct TutorialSave final : BaseDataSave {
    TutorialSaveData data;

    /// Moves a home step that cannot be resumed to one that can, and says whether it did.
    bool CheckDataChange();
    /// The earlier form of CheckDataChange.
    void CheckSave();
    void Map(RecordMapper& field) override;
};

/// The player's progress through the battle tutorial and the home tutorial.
class DataTutorial final : public SavedData<TutorialSave> {
public:
    static constexpr std::string_view kName = "DataTutorial";
    DataTutorial() : SavedData(kName, SavingKey::TUTORIAL) {}

    /// The parts of the battle tutorial.
    int numberTutorial = 2;

    void OnPassTutorial(int index);
    bool IsPass() const { return dataSave_.data.isPass; }
    bool IsPassFirstTutorial() const { return dataSave_.data.tutorialIndex > 0; }
    bool IsPassFullTutorial() const { return dataSave_.data.PassTutorial(); }

private:
    void Reconcile() override;
};

}  // namespace game
