#pragma once

// The names under which values are kept in the preferences or found in the remote configuration.
namespace game::StringHelper {

inline constexpr const char* TIME_INSTALL_GAME = "TIME_INSTALL_GAME";

namespace ConfigRemote {
inline constexpr const char* TIME_DELAY_COMMON_LOOT = "time_delay_common_loot";
}

}  // namespace game::StringHelper
