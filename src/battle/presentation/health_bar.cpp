/*
 * Shows health as a fraction from 0 to 1 and hides the bar at both ends. The slower fill waits on
 * a timer that each new hit restarts.
 */
#include "battle/presentation/health_bar.h"

#include "engine/ui/image.h"

namespace game {

void HealthBarSlider::Initiate() {
    // A timer left pending would later act on a bar that has already been reset.
    catchUp_.Cancel();
    imgSlider->fillAmount = imgSliderSlow->fillAmount = 1;
    canvas->SetActive(false);
}

void HealthBarSlider::UpdateParams(float percen) {
    if (percen >= 1 || percen <= 0) return Initiate();
    canvas->SetActive(true);
    imgSlider->fillAmount = percen;
    // Restarting the wait makes quick hits add up. Drops to 0.8 and, half a second later, to 0.6
    // leave the slow fill at 1 until 0.75 seconds after the second, when it jumps straight to 0.6.
    catchUp_.Cancel();
    catchUp_ = After(*this, timeSlow, [this] { imgSliderSlow->fillAmount = imgSlider->fillAmount; });
}

void HealthBar::UpdateParams(float percen) {
    fill->SetEnabled(percen > 0 && percen < 1);
    fill->fillAmount = percen;
}

}  // namespace game
