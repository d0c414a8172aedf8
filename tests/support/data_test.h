#pragma once

#include <string_view>

#include "data/data_manager.h"
#include "support/engine_test.h"

namespace test {

/// A running engine with both buses, the game's own tables and the DataManager, on a first run.
class DataTest : public EngineTest {
protected:
    DataTest();

    /// Drops the game without a save and starts it again on the same data folder.
    void Relaunch();
    /// Saves what is held now, writes `json` over one record, and starts again.
    void RelaunchWith(std::string_view key, std::string_view json);

private:
    void Launch();
};

}  // namespace test
