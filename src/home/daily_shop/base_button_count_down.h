#pragma once

#include <optional>
#include <string>

#include "app/timer_count_down.h"

namespace game {

/// The base of a button whose text counts minutes and seconds down, on the device clock.
class BaseButtonCountDown : public Component {
public:
    Ref<Label> txtTime;
    Callback<> actionComplete;

    /// `strDefault` is shown before the count and after it.
    void CountDown(TimeSpan timeGap, const std::string& strDefault);
    virtual void OnClickButton();

private:
    std::optional<TimerCountDown> timerCountDown_;
};

}  // namespace game
