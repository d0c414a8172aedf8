#pragma once

#include <map>
#include <string>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace drive {

using Commands = std::map<std::string, void (*)(Driver&, Arguments&)>;

/// The app's lifecycle, time, the finger and the keys.
Commands ActionCommands();
/// Looking at the screen and at the saved state, and requiring things of them.
Commands InspectionCommands();

}  // namespace drive
