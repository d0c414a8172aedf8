/*
 * Passes a module's record to and from the DataManager under its saving key, and finds loaded
 * modules by name.
 */
#include "data/base_data.h"

#include <stdexcept>

#include "data/data_manager.h"

namespace game {

void BaseData::SaveData() {
    if (BaseDataSave* held = record()) DataManager::Instance().SaveData(savingKey_, *held);
}

void BaseData::LoadDataOnline() {
    isLoadDataDone = false;
    Log::Info("Loading...");
}

bool BaseData::ReadRecord(BaseDataSave& into) const {
    return DataManager::Instance().ReadRecord(savingKey_, into);
}

void BaseData::FinishLoading() {
    isLoadDataDone = true;
    Log::Info("{} LoadData Done !!!", name_);
}

BaseData& RequireData(std::string_view name) {
    // During start-up a module is found only once its own loading is over, so asking for a later
    // one throws.
    if (BaseData* module = DataManager::Instance().FindData(name)) return *module;
    throw std::logic_error(fmt::format("{} is not loaded", name));
}

}  // namespace game
