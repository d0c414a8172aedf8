#include "app/library/numbers.h"

#include "app/utils.h"

namespace game {

float Helper::DecimalRounding(float Num, int Round) {
    const double scale = std::pow(10.0, Round);
    return static_cast<float>(std::trunc(scale * Num) / scale);
}

std::optional<std::vector<int>> GameUtility::Split(int x, int n) {
    if (n < 1 || x < n) return std::nullopt;
    const int larger = x % n;
    std::vector<int> parts(n - larger, x / n);
    if (larger == 0) return parts;
    parts.resize(n, x / n + 1);
    for (const int part : parts) engine::Log::Info("{} ", part);
    return parts;
}

std::vector<long long> GameUtility::GetSumOfPowerOfTwo(long long n) {
    std::vector<long long> powers;
    for (; n > 0; n &= n - 1) powers.push_back(n & -n);
    return powers;
}

std::string GameUtility::FormatValue(int value) {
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

void GameUtility::Log(const std::exception& excep) {
    Utils::Log(excep);
}

float FunctionExtension::Mapping(float value, float min1, float max1, float min2, float max2) {
    return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

}  // namespace game
