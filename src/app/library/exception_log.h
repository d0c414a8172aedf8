#pragma once

#include <exception>

// Logging a failure that was caught and is tolerated.
namespace game {

namespace Utils {
void Log(const std::exception& ex);
}

namespace GameUtility {
void Log(const std::exception& excep);
}

}  // namespace game
