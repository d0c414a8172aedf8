#pragma once

#include <vector>

// Random numbers and rolls of chance, all drawn from the run's seeded generator.
namespace game {

namespace Utilities {
/// Up to but not including `max`.
int RandomInt(int min, int max);
int RandomInt(int max);
}  // namespace Utilities

namespace GameUtility {
/// A roll that succeeds with the chance `rate`.
bool GetRating(float rate);
}  // namespace GameUtility

namespace Helper {
/// A number from `first` up to but not including `last` that is not in `diff`; -1 when there is none.
int RandomCustom(int first, int last, const std::vector<int>& diff);
}  // namespace Helper

}  // namespace game
