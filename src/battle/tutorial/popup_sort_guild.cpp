/*
 * Shows a guide text whose button runs the stored actions, and reports the step on hiding.
 */
#include "battle/tutorial/popup_sort_guild.h"

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/analytics_controller.h"

namespace game {

void PopupSortGuild::OnInit() {
    buttonNextGuild->onClick.Add(*this, &PopupSortGuild::OnBtnNextGuildClick);
}

void PopupSortGuild::SetUp(std::string text, int step) {
    tmpGuild->SetText(std::move(text));
    step_ = step;
}

void PopupSortGuild::OnBtnNextGuildClick() {
    // The signal is emptied before it runs, so a second click finds nothing to repeat.
    std::exchange(callback_, {})();
}

void PopupSortGuild::OnHide() {
    PopupBase::OnHide();
    if (step_ != 0) Analytics().LogEventPassedStepOfTutorial(step_);
}

}  // namespace game
