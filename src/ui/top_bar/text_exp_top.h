#pragma once

#include "app/messages.h"
#include "app/owed_reward.h"
#include "app/prelude.h"

namespace game {

/// The player's level and experience bar. It is also where experience is credited and where the level rises.
class TextExpTop final : public Component {
public:
    Ref<Label> txtAmount, txtLevel;
    Ref<Slider> expBar;

    void OnPlayerLevelHandler(const HomeMessages::PlayerLevelMessage& msg);

    void Created() override;

private:
    void AnswerGain();
    void LevelUp();
    void ShowTexts();
    Tween FillTo(float value, float seconds);

    Tween tween_;
    /// Owed while the bar fills up.
    OwedReward levelUp_;
    /// The gains that came meanwhile. Each may raise the level once more.
    int waitingGains_ = 0;
};

}  // namespace game
