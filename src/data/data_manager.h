#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/singleton.h"
#include "data/base_data.h"
#include "data/tables/table.h"
#include "engine/storage/date_time.h"

namespace game {

struct EnemyConfigData;

/// Owns the saved state. It loads every module when it wakes, and saves them all when the app goes to the background
/// or quits. It also saves them at the end of a frame in which a module was marked changed, so that what the player was
/// given or paid for outlasts a kill a moment later; but not while a reward is still owed, because that save would hold
/// the price without the reward. The event bus must be up before it.
class DataManager final : public Singleton<DataManager> {
public:
    static constexpr std::string_view BASE_DATA_IDENTIFIER = "Kestrune/{0}";

    /// In the order of loading and saving. When it is left empty, the manager adds the game's thirteen to its node.
    std::vector<Ref<BaseData>> listData;
    bool isLoaded = false;
    /// Raised before every SaveDataAll, so that rewards still in flight can be credited first.
    Signal<> beforeSave;
    /// Raised when a save cannot be written, once until a save has been written since. The last whole save stays, and
    /// what failed goes again with the next.
    Signal<> saveFailed;

    /// Null until the module has loaded; Data<T>() is the short way for those who count on it.
    template <class T>
    T* GetData() const {
        return dynamic_cast<T*>(FindData(T::kName));
    }
    BaseData* FindData(std::string_view name) const;
    template <class T>
    const T* GetDataConfig() const {
        return &Table<T>();
    }
    /// Ignores white space around the id. Null when there is no such enemy.
    const EnemyConfigData* GetEnemyData(std::string_view id) const;
    const std::vector<Ref<BaseData>>& ListData() const { return listData; }

    template <class T>
    T LoadDataSave(std::string_view key, T defaultValue) {
        T saved;
        return ReadRecord(key, saved) ? saved : defaultValue;
    }
    /// False when there is no file, or one that cannot be understood, which is then kept as "<key>.damaged"; a copy
    /// is kept too of one understood only in part. A file that cannot be read throws UnreadableSave, and stays as it
    /// is.
    bool ReadRecord(std::string_view key, BaseDataSave& into);
    /// Stages the record for the save that SaveDataAll or the end of the frame commits; called on its own, it also
    /// writes it at once. A failure is reported as a fault and goes no further.
    void SaveData(std::string_view key, BaseDataSave& dataSave);
    void SaveDataAll();
    Routine LoadAllData();

    /// The record as it is held now, or nothing when no module saves under that key.
    std::optional<std::string> RecordJson(std::string_view key) const;
    /// Writes a record's file without a manager, for the next one to load. Needs a running engine; throws on failure.
    static void WriteRecordJson(std::string_view key, std::string_view json);

    // Kept in the preferences. A date that was never set reads as 1970-01-01 00:00 UTC.
    static DateTime LastTimeOpenCommonLoot();
    static void SetLastTimeOpenCommonLoot(DateTime time);
    static DateTime TimeShowVideoRewardHome();
    static void SetTimeShowVideoRewardHome(DateTime time);
    static DateTime LastTimeClaimGemMine();
    static void SetLastTimeClaimGemMine(DateTime time);
    static DateTime LastTimeClaimGoldMine();
    static void SetLastTimeClaimGoldMine(DateTime time);
    static DateTime TimeInstallGame();
    static void SetTimeInstallGame(DateTime time);
    static DateTime TimeWatchAdUpgradeGemMine();
    static void SetTimeWatchAdUpgradeGemMine(DateTime time);
    static DateTime FirstTimeCloseGame();
    static void SetFirstTimeCloseGame(DateTime time);
    static int CountShowVideoRewardHome();
    static void SetCountShowVideoRewardHome(int count);
    static int CountShowVideoGemMine();
    static void SetCountShowVideoGemMine(int count);

    void OnInit() override;
    void LateFrame() override;
    void AppPaused(bool paused) override { SaveOncePerTrip(paused); }
    void AppFocused(bool focused) override { SaveOncePerTrip(!focused); }
    void AppQuitting() override {
        SaveDataAll();
        FinishSaving();
    }
    /// Waits for the records to be written, and reports any that could not be.
    void FinishSaving();

private:
    void SaveOncePerTrip(bool leaving);
    void ReportWrites();

    std::vector<Ref<BaseData>> dicData_;
    /// Their names, in the same order.
    std::vector<std::string_view> names_;
    bool isCalling_ = false, writeLater_ = false, isSavingAll_ = false, isLoading_ = false;
    /// The runs of failed saves that the player has been told of.
    int toldStreaks_ = 0;
};

}  // namespace game
