/*
 * Reads the tables on first use, whether that is LoadTables or a lookup, and answers later lookups
 * by type from the same set.
 */
#include "data/tables/table.h"

#include <optional>

#include "data/loading/table_set.h"
#include "engine/core/run_state.h"

namespace game {

namespace {

const TableSet& LoadedTables() {
    auto& loaded = engine::RunState<std::optional<TableSet>>();
    if (loaded) return *loaded;

    TableSet tables;
    ReadArmyTables(tables);
    ReadCampaignTables(tables);
    ReadBuildingTables(tables);
    ReadPlayerTables(tables);
    ReadRewardTables(tables);
    ReadSoundTables(tables);
    // Stored only once all readers have returned: if one throws, nothing half read is kept and the
    // next call starts over.
    return loaded.emplace(std::move(tables));
}

}  // namespace

void LoadTables() {
    LoadedTables();
}

const std::any& FindTable(const std::type_info& type) {
    return LoadedTables().Find(type);
}

}  // namespace game
