/*
 * Finds soldier rows by their key field, not by position, and gives null when no row has the key.
 * Callers have to check for that, since a miss is at most logged, and the lookup by level does not
 * even log it.
 */
#include "data/tables/soldier_tables.h"

#include "app/prelude.h"
#include "data/rows.h"

namespace game {

namespace {

// The member pointer names the key field, which lets one body serve tables keyed by different
// enums.
template <class Row, class Key>
const Row* FindOrLog(const std::vector<Row>& rows, Key Row::*field, Key key) {
    const Row* row = FindRow(rows, field, key);
    if (!row) Log::Error("miss data {}", NameOf(key));
    return row;
}

}  // namespace

const CharacterVisualData* CharacterVisualDataConfig::GetData(CharacterType type) const {
    return FindOrLog(dataList, &CharacterVisualData::type, type);
}

const CharacterClassData* CharacterClassDataConfig::GetData(ClassType type) const {
    return FindOrLog(dataList, &CharacterClassData::type, type);
}

const RarityData* RarityConfig::GetData(Rarity type) const {
    return FindOrLog(dataList, &RarityData::rarity, type);
}

const MaxBPData* MaxBPConfig::GetData(int level) const {
    return FindRow(dataList, &MaxBPData::level, level);
}

}  // namespace game
