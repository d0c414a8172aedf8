/*
 * Starts the game's tables, observer and data manager on the bare engine, at construction and
 * after each relaunch.
 */
#include "support/data_test.h"

#include "app/application_start.h"
#include "app/observer.h"

namespace test {

DataTest::DataTest() {
    Launch();
}

void DataTest::Relaunch() {
    Restart();
    Launch();
}

void DataTest::RelaunchWith(std::string_view key, std::string_view json) {
    // Saved before the write, since saving afterwards could put the held record back over `json`.
    game::DataManager::Instance().SaveDataAll();
    game::DataManager::WriteRecordJson(key, json);
    Relaunch();
}

void DataTest::Launch() {
    game::ApplicationStart::OnStartBeforeSceneLoad();
    game::LoadTables();
    scene().AddChild("Observer").Add<game::Observer>();
    scene().AddChild("DataManager").Add<game::DataManager>();
}

}  // namespace test
