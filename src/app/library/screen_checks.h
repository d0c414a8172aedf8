#pragma once

namespace game {

enum class ScreenRatio { None, R_3_4, R_3_2, R_16_9, R_18_9, R_19_9 };

namespace ScreenDetection {
/// None for a screen that is narrower than all of them.
ScreenRatio GetRatio();
}  // namespace ScreenDetection

namespace CheckTablet {
float DeviceDiagonalSizeInInches();
/// At least 6.5 inches, and less than twice as long as wide.
bool IsTable();
}  // namespace CheckTablet

}  // namespace game
