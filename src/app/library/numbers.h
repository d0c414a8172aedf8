#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/storage/date_time.h"

// General operations on numbers, and their texts.
namespace game {

namespace Utils {
std::string toLevelString(int level);
/// With the digits in groups of three, as the device's language writes them.
std::string toString(int value);
}  // namespace Utils

namespace Utilities {
/// 99999, 123K, 2M, 1B.
std::string NumberToString(long long num);
}  // namespace Utilities

namespace Helper {
/// Cut towards zero to that many decimal places.
float DecimalRounding(float Num, int Round);
}  // namespace Helper

namespace GameUtility {

/// `n` parts that add up to `x` and differ by at most one, the smaller first; nothing when `x` is less than `n`.
std::optional<std::vector<int>> Split(int x, int n);
/// The powers of two that add up to `n`, smallest first.
std::vector<long long> GetSumOfPowerOfTwo(long long n);
/// Seconds in their largest whole unit: "x2 hours".
std::string FormatValue(int value);
std::string ToString(long long num);
/// The whole days from one date to the other.
TimeSpan GetTimeSpan(DateTime to, DateTime from);

}  // namespace GameUtility

namespace FunctionExtension {
/// From the first range to the second, without clamping.
float Mapping(float value, float min1, float max1, float min2, float max2);
}  // namespace FunctionExtension

}  // namespace game
