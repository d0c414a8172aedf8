#include "data/data_manager.h"

#include <algorithm>

#include "app/library/exception_log.h"
#include "app/owed_reward.h"
#include "app/settings.h"
#include "data/modules/data_building.h"
#include "data/modules/data_currency.h"
#include "data/modules/data_daily_reward.h"
#include "data/modules/data_daily_shop.h"
#include "data/modules/data_enemy.h"
#include "data/modules/data_exarch.h"
#include "data/modules/data_loot.h"
#include "data/modules/data_map.h"
#include "data/modules/data_player.h"
#include "data/modules/data_solider.h"
#include "data/modules/data_stage.h"
#include "data/modules/data_tutorial.h"
#include "data/save/record_mapper.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_journal.h"
#include "engine/storage/save_store.h"

namespace game {

namespace {

constexpr float kSecondsBetweenLoads = 0.1f;

const SaveStore& Store() {
    struct RecordStore {
        SaveStore store{GetSettings().savePassword};
    };
    return RunState<RecordStore>().store;
}

std::string IdentifierOf(std::string_view key) {
    return fmt::format(DataManager::BASE_DATA_IDENTIFIER, key);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class... Modules>
std::vector<Ref<BaseData>> AddModules(Node& node) {
    return {Ref<BaseData>(node.Add<Modules>())...};
}

}  // namespace

void DataManager::OnInit() {
    if (listData.empty()) {
        listData =
            AddModules<DataCurrency, DataPlayer, DataMap, DataStage, DataEnemy, DataTutorial, DataExarch, DataSolider,
                       DataLoot, DataBuilding, DataDailyReward, DataDailyShop, DataSoliderDailyShop>(node());
    }
    // Every record is tried before any is loaded: one that cannot be read stops the start (UnreadableSave) before a
    // damaged one is set aside or a mended one written.
    for (const auto& module : listData) {
        if (!module->savingKey().empty()) ReadDataFile(IdentifierOf(module->savingKey()));
    }
    isLoading_ = true;
    for (const auto& module : listData) {
        if (FindData(module->GetName())) continue;
        module->LoadData();
        dicData_.push_back(module);
        names_.push_back(module->GetName());
    }
    isLoading_ = false;
    // What loading itself mends is written with the first change or the first trip to the background.
    for (const auto& module : dicData_) module->SetDataChange(false);
    // A save while a reward is still on its way would hold the price without the reward, or a mark without its gift.
    // Nor do the preferences go alone while a record has changed and is not staged yet: the end of the next frame
    // takes both.
    Journal().HoldWhile([this] {
        return OwedReward::AnyOwed() ||
               std::ranges::any_of(dicData_, [](const auto& module) { return module->IsDataChange(); });
    });
}

void DataManager::LateFrame() {
    ReportWrites();
    if (OwedReward::AnyOwed()) return;
    if (std::ranges::none_of(dicData_, [](const auto& module) { return module->IsDataChange(); })) return;
    // This one happens in the middle of play: the engine commits it with the end of the frame, off the frame.
    writeLater_ = true;
    SaveDataAll();
    writeLater_ = false;
}

Routine DataManager::LoadAllData() {
    for (const auto& module : listData) {
        module->LoadData();
        co_await Seconds(kSecondsBetweenLoads);
    }
    isLoaded = true;
}

// Asked for many times a frame; the names sit together, so that only the module found is read.
BaseData* DataManager::FindData(std::string_view name) const {
    for (std::size_t i = 0; i < dicData_.size(); ++i) {
        BaseData& module = *dicData_[i];
        if (names_[i] == name) return &module;
    }
    return nullptr;
}

const EnemyConfigData* DataManager::GetEnemyData(std::string_view id) const {
    const auto* enemy = FindRow(Table<EnemyConfig>().dataArray, &EnemyConfigData::id, Trimmed(id));
    if (!enemy) Log::Error("Miss Enemy {}", id);
    return enemy;
}

bool DataManager::ReadRecord(std::string_view key, BaseDataSave& into) {
    const SaveStore& store = Store();
    const std::string identifier = IdentifierOf(key);
    // A file that cannot be read at all is no damage: UnreadableSave goes on up and stops the start.
    const auto setAside = [&](const std::exception& error) {
        Utils::Log(error);
        Guarded("Setting a damaged record aside", [&] { store.SetAside(identifier); });
        return false;
    };
    std::optional<std::string> text;
    try {
        text = store.Load(identifier);
    } catch (const DamagedSave& error) {
        return setAside(error);
    }
    if (!text) return false;
    try {
        if (RecordMapper::Read(*text, into) == RecordMapper::Reading::InPart) {
            Log::Warning("{} held what the game cannot name; a copy is kept", identifier);
            Guarded("Keeping a copy of a record read in part", [&] { store.CopyAside(identifier); });
        }
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        return setAside(error);
    }
}

void DataManager::SaveData(std::string_view key, BaseDataSave& dataSave) {
    Guarded(fmt::format("Saving {}", key), [&] { Store().Stage(IdentifierOf(key), RecordMapper::Write(dataSave)); });
    // A module that saves on its own, as the tutorial does when loading moves its step, is written at once; while the
    // records are still being loaded, it goes with the end of the frame, once all of them have been read.
    if (isSavingAll_ || isLoading_) return;
    Journal().CommitLater();
    FinishSaving();
}

void DataManager::SaveDataAll() {
    Guarded("Before saving", [this] { beforeSave(); });
    isSavingAll_ = true;
    for (const auto& module : listData) {
        // A module that never got to load holds an empty record, which must not replace the player's.
        if (!FindData(module->GetName())) continue;
        module->SetDataChange(false);
        module->SaveData();
    }
    isSavingAll_ = false;
    // The preferences that go with the records are part of the same save.
    Preferences::Save();
    if (!writeLater_) {
        Journal().CommitLater();
        FinishSaving();
    }
}

void DataManager::FinishSaving() {
    Journal().Flush();
    ReportWrites();
}

void DataManager::ReportWrites() {
    auto& journal = Journal();
    journal.Report();
    if (journal.FailedStreaks() <= toldStreaks_) return;
    toldStreaks_ = journal.FailedStreaks();
    Guarded("Telling of a failed save", [this] { saveFailed(); });
}

void DataManager::SaveOncePerTrip(bool leaving) {
    const bool alreadySaved = std::exchange(isCalling_, leaving);
    if (leaving && !alreadySaved) SaveDataAll();
}

std::optional<std::string> DataManager::RecordJson(std::string_view key) const {
    for (const auto& module : dicData_) {
        if (module->record() && module->savingKey() == key) return RecordMapper::Write(*module->record());
    }
    return std::nullopt;
}

void DataManager::WriteRecordJson(std::string_view key, std::string_view json) {
    Store().Save(IdentifierOf(key), json);
}

}  // namespace game
