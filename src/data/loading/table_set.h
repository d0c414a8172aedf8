#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>

#include "app/constant.h"
#include "data/loading/table_file.h"

namespace game {

/// The tables read so far, by class, and the files that they come from.
class TableSet final {
public:
    TableFile Open(std::string_view name) const { return {name, names_}; }

    template <class T>
    T& Add() {
        return tables_[typeid(T)].emplace<T>();
    }
    template <class T>
    T& Get() {
        return std::any_cast<T&>(tables_.at(typeid(T)));
    }
    const std::any& Find(const std::type_info& type) const { return tables_.at(type); }

private:
    AssetNames names_ = AssetNames::Read();
    std::unordered_map<std::type_index, std::any> tables_;
};

/// Countdowns show no days.
inline constexpr int kLongestTimerSeconds = 24 * 60 * 60 - 1;

/// Fails `list` unless exactly one of its rows has each of the `wanted` values in `field`.
template <class Rows, class Field, class Values>
void RequireOneEach(const Cell& list, const Rows& rows, Field field, const Values& wanted) {
    for (const auto value : wanted) {
        const auto count =
            std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return row.*field == value; });
        if (count != 1) list.Fail(fmt::format("needs one row for {} and has {}", NameOf(value), count));
    }
}

/// Any but None.
Constant::LootType ReadLootType(const Cell& cell);

void ReadArmyTables(TableSet& tables);
void ReadCampaignTables(TableSet& tables);
void ReadBuildingTables(TableSet& tables);
void ReadPlayerTables(TableSet& tables);
void ReadRewardTables(TableSet& tables);
void ReadSoundTables(TableSet& tables);

}  // namespace game
