/*
 * Each function takes the earlier of a stored time and a limit set by the current clock.
 */
#include "app/library/waits.h"

#include <algorithm>

namespace game {

DateTime Waits::CutEnd(DateTime end, TimeSpan length) {
    return std::min(end, DateTime::Now() + length);
}

DateTime Waits::CutStart(DateTime start) {
    return std::min(start, DateTime::Now());
}

}  // namespace game
