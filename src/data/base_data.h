#pragma once

#include <string_view>
#include <utility>

#include "app/prelude.h"

namespace game {

class RecordMapper;

/// The names under which the records are saved.
namespace SavingKey {
inline constexpr std::string_view CURRENCY = "CURRENCY", STAGE = "STAGE", SOLIDER = "SOLIDER", EXARCH = "EXARCH",
                                  MAP = "MAP", LOOT = "LOOT", PLAYER = "PLAYER", TUTORIAL = "TUTORIAL",
                                  BUILDING = "BUILDING", DAILY_REWARD = "DAILY_REWARD", DAILY_SHOP = "DAILY_SHOP",
                                  SOLIDER_DAILY_SHOP = "SOLIDER_DAILY_SHOP";
}  // namespace SavingKey

/// Plain data that is saved whole under one key.
struct BaseDataSave {
    virtual ~BaseDataSave() = default;
    /// Names each saved field, for reading and writing alike.
    virtual void Map(RecordMapper& field) = 0;
};

class IDataHandler {
public:
    virtual ~IDataHandler() = default;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    virtual std::string_view GetName() const = 0;
};

/// One part of the game's state, with the rules that change it. The modules live on the DataManager's node.
class BaseData : public Component, public IDataHandler {
public:
    bool isLoadDataDone = false;

    void LoadData() override {}
    void SaveData() override;
    std::string_view GetName() const override { return name_; }
    /// There is no online backend: this only takes the module for not loaded.
    virtual void LoadDataOnline();

    void OnDataChange() { isDataChange_ = true; }
    bool IsDataChange() const { return isDataChange_; }
    void SetDataChange(bool changed) { isDataChange_ = changed; }

    /// Empty and null in a module that saves nothing.
    std::string_view savingKey() const { return savingKey_; }
    virtual BaseDataSave* record() { return nullptr; }

protected:
    explicit BaseData(std::string_view name, std::string_view savingKey = {}) : name_(name), savingKey_(savingKey) {}

    /// False when nothing usable was saved; `into` may then be half filled.
    bool ReadRecord(BaseDataSave& into) const;
    void FinishLoading();

private:
    std::string_view name_, savingKey_;
    bool isDataChange_ = false;
};

/// A module that owns a save record.
template <class Record>
class SavedData : public BaseData {
public:
    Record& DataSave() { return dataSave_; }
    const Record& DataSave() const { return dataSave_; }
    void SetDataSave(Record replacement) {
        dataSave_ = std::move(replacement);
        OnDataChange();
    }

    void LoadData() final {
        Record saved;
        dataSave_ = ReadRecord(saved) ? std::move(saved) : FirstRunRecord();
        Reconcile();
        FinishLoading();
    }
    BaseDataSave* record() final { return &dataSave_; }

protected:
    using BaseData::BaseData;

    virtual Record FirstRunRecord() const { return {}; }
    /// Brings the record just loaded into line with the tables, whatever it holds.
    virtual void Reconcile() = 0;

    Record dataSave_;
};

/// Throws when no module of that name is loaded.
BaseData& RequireData(std::string_view name);

/// The loaded module of that class: `Data<DataCurrency>().AddCurrency(CurrencyType::Gold, 50)`.
template <class Module>
Module& Data() {
    return static_cast<Module&>(RequireData(Module::kName));
}

}  // namespace game
