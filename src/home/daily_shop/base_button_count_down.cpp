/*
 * Shows a default text, then a running minutes and seconds count, then the default text again
 * before it calls actionComplete.
 */
#include "home/daily_shop/base_button_count_down.h"

#include "app/library/colored_text.h"
#include "engine/ui/label.h"

namespace game {

void BaseButtonCountDown::CountDown(TimeSpan timeGap, const std::string& strDefault) {
    const auto step = [this](TimeSpan left) {
        // The cast drops the fraction, so 65.9 seconds left show as 01:05.
        const std::chrono::hh_mm_ss time(std::chrono::duration_cast<std::chrono::seconds>(left));
        txtTime->SetText(fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count()));
    };
    // The text is captured by value because the timer outlives this call and the caller's string.
    const auto finish = [this, strDefault] {
        txtTime->SetText(strDefault);
        actionComplete();
    };
    txtTime->SetText(strDefault);
    timerCountDown_.emplace(*this, DateTime::Now, timeGap, step, finish).Start();
}

void BaseButtonCountDown::OnClickButton() {
    Log::Info("{}", StringHelper::StringColor(Constant::ColorString::green, "BaseButtonCountDown OnClickButton"));
}

}  // namespace game
