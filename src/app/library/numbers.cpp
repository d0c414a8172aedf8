/*
 * Turns numbers into display texts and does small pieces of arithmetic on them. The texts cut
 * rather than round, so a shortened amount is never larger in size than the real one.
 */
#include "app/library/numbers.h"

#include "engine/core/host.h"

namespace game {

namespace {

// Takes a bare language code such as "de"; one that is not listed gets the comma. The no-break
// space keeps a number from being split across lines.
std::string_view GroupSeparator(std::string_view language) {
    if (language == "fr" || language == "ru") return "\u00A0";
    for (const std::string_view withDots : {"de", "es", "id", "it", "pt", "tr", "vi"}) {
        if (language == withDots) return ".";
    }
    return ",";
}

}  // namespace

std::string Utils::toLevelString(int level) {
    return fmt::format("Lv.<color=#00C0FF>{}</color>", level);
}

std::string Utils::toString(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. For -123456 a
    // separator goes in at 4, and the loop stops at 1, leaving none after the minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, GroupSeparator(GetHost().language));
    }
    return text;
}

std::string Utilities::NumberToString(long long num) {
    if (num / 1'000'000'000 != 0) return fmt::format("{}B", num / 1'000'000'000);
    if (num / 1'000'000 != 0) return fmt::format("{}M", num / 1'000'000);
    // Thousands are shortened from 100000 on, though the divisor is 1000: 99999 stays in full and
    // 123456 becomes 123K.
    if (num / 100'000 != 0) return fmt::format("{}K", num / 1'000);
    return std::to_string(num);
}

float Helper::DecimalRounding(float Num, int Round) {
    const double scale = std::pow(10.0, Round);
    // For 2.789 and two places, 278.9 is cut to 278 and gives 2.78.
    return static_cast<float>(std::trunc(scale * Num) / scale);
}

std::optional<std::vector<int>> GameUtility::Split(int x, int n) {
    if (n < 1 || x < n) return std::nullopt;
    const int larger = x % n;
    // For 11 in 3 parts the remainder is 2, so one part of 3 comes first and the resize below
    // appends two of 4.
    std::vector<int> parts(n - larger, x / n);
    if (larger == 0) return parts;
    parts.resize(n, x / n + 1);
    for (const int part : parts) engine::Log::Info("{} ", part);
    return parts;
}

std::vector<long long> GameUtility::GetSumOfPowerOfTwo(long long n) {
    std::vector<long long> powers;
    // `n & -n` is the lowest set bit and `n & (n - 1)` clears it: 12 gives 4, then 8. Zero and
    // negative numbers give an empty list.
    for (; n > 0; n &= n - 1) powers.push_back(n & -n);
    return powers;
}

std::string GameUtility::FormatValue(int value) {
    // The largest unit must come first, as the first that fits is taken: 5400 gives "x1 hours".
    for (const auto& [seconds, unit] : {std::pair{86400, "days"}, {3600, "hours"}, {60, "minutes"}}) {
        if (value >= seconds) return fmt::format("x{} {}", value / seconds, unit);
    }
    return fmt::format("x{} s", value);
}

std::string GameUtility::ToString(long long num) {
    return Utilities::NumberToString(num);
}

TimeSpan GameUtility::GetTimeSpan(DateTime to, DateTime from) {
    return to.Date() - from.Date();
}

float FunctionExtension::Mapping(float value, float min1, float max1, float min2, float max2) {
    return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

}  // namespace game
