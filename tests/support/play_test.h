#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "support/paths.h"

namespace test {

/// The whole game under the driver, for tests that look inside it between commands. Nothing runs until "start".
class PlayTest : public testing::Test {
protected:
    PlayTest() = default;
    /// On a screen of that many pixels.
    explicit PlayTest(engine::Vec2 size)
        : driver{{.dataDir = dataDir.path(), .assetsDir = SourcePath("assets"), .size = size}, printed} {}

    /// Runs commands, one a line, as a script in tests/play would. A failed command or a fault throws.
    void Do(const std::string& commands) {
        std::istringstream script(commands);
        driver.Run(script, SourcePath("tests/play/inline"));
    }

    TempDir dataDir;
    std::ostringstream printed;
    drive::Driver driver{{.dataDir = dataDir.path(), .assetsDir = SourcePath("assets")}, printed};
};

}  // namespace test
