#pragma once

#include "app/flow/scene_fade.h"

namespace game::kit {

namespace Palette {
/// Every outline, and text on parchment.
inline constexpr Color Ink = Color::Hex(0x2B1D3A);
inline constexpr Color Parchment = Color::Hex(0xFFF6DF);
inline constexpr Color Sand = Color::Hex(0xEBD6A6);
inline constexpr Color Wood = Color::Hex(0x6B4630);
inline constexpr Color Stone = Color::Hex(0xD5D9E4);
inline constexpr Color Slate = Color::Hex(0x8B90AB);
inline constexpr Color Grass = Color::Hex(0x5FAE54);
inline constexpr Color Green = Color::Hex(0x7ADB4F);
inline constexpr Color Blue = Color::Hex(0x3F7FE0);
inline constexpr Color Sky = Color::Hex(0x5AA9F6);
inline constexpr Color Red = Color::Hex(0xC8403F);
inline constexpr Color Gold = Color::Hex(0xFFC933);
inline constexpr Color Gem = Color::Hex(0x45D4F2);
inline constexpr Color Magic = Color::Hex(0x8A55D6);
/// A gain written on parchment, where Green is too pale to read.
inline constexpr Color Gain = Color::Hex(0x2F8A35);
/// What lies over the screen behind a dialog.
inline constexpr Color Dim = Color::Hex(0x140C1F, 0.72f);
}  // namespace Palette

/// The sorting orders of the whole game, from back to front. The world keeps below Hud.
namespace Order {
inline constexpr int Hud = 100;
inline constexpr int Screen = 200;
/// What stays in view over the screens, such as the wallet.
inline constexpr int TopBar = 300;
/// Popups stack upwards from here.
inline constexpr int Popup = 400;
/// Rewards on their way to the wallet.
inline constexpr int Effects = 900;
inline constexpr int TutorialShade = 998, TutorialTarget = 999, TutorialTop = 9999;
inline constexpr int Toast = 40000;
inline constexpr int Loading = 41000;
inline constexpr int Fade = SceneFade::kSortingOrder;
/// Also the test purchase.
inline constexpr int TestAd = 43000;
}  // namespace Order

inline constexpr float kSmallestText = 30;

}  // namespace game::kit
