/*
 * Classifies the screen by its shape and its physical size, both worked out from the current pixel
 * size at each call.
 */
#include "app/library/screen_checks.h"

#include "app/prelude.h"
#include "engine/core/host.h"
#include "engine/core/screen.h"

namespace game {

ScreenRatio ScreenDetection::GetRatio() {
    const float ratio = Screen::PixelSize().x / Screen::PixelSize().y;
    // Width over height, tested from the widest down, so the order matters: 1080 by 1920 is 0.5625
    // and gives R_16_9.
    if (ratio >= 0.7f) return ScreenRatio::R_3_4;
    if (ratio >= 0.6f) return ScreenRatio::R_3_2;
    if (ratio >= 0.56) return ScreenRatio::R_16_9;
    if (ratio >= 0.5f) return ScreenRatio::R_18_9;
    return ratio >= 0.47 ? ScreenRatio::R_19_9 : ScreenRatio::None;
}

float CheckTablet::DeviceDiagonalSizeInInches() {
    return Length(Screen::PixelSize() / GetHost().dotsPerInch);
}

bool CheckTablet::IsTable() {
    const int width = static_cast<int>(Screen::PixelSize().x), height = static_cast<int>(Screen::PixelSize().y);
    // Whole-number division: 2732 by 2048 gives 1 and 2400 by 1080 gives 2, so `aspect < 2` below
    // means less than twice as long.
    const int aspect = std::max(width, height) / std::min(width, height);
    Log::Info("Screen.width {}", width);
    Log::Info("Screen.height {}", height);
    Log::Info("aspectRatio {}", aspect);
    return DeviceDiagonalSizeInInches() >= 6.5f && aspect < 2;
}

}  // namespace game
