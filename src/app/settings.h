#pragma once

#include <string>

namespace game {

/// The settings of this build, from assets/settings.json.
struct Settings {
    std::string version;
    /// Saves that were written under another password cannot be read.
    std::string savePassword;
    std::string adKey;
    /// Starts at home even for a new player, and shows the battle's debug tools.
    bool devMode = false;
};

/// Read on first use; a missing or broken file throws.
const Settings& GetSettings();

}  // namespace game
