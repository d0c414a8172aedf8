/*
 * Looks up and edits sound tags, and picks random values within a range. Names are lowered both
 * when a tag is added and when one is sought, which is what makes letter case irrelevant.
 */
#include "data/tables/sound_tables.h"

#include <algorithm>
#include <cctype>

#include "data/rows.h"
#include "engine/core/random.h"

namespace game {

namespace {

// The letters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
std::string LowerCase(std::string_view text) {
    std::string lower;
    for (const unsigned char letter : text) lower += static_cast<char>(std::tolower(letter));
    return lower;
}

}  // namespace

float CustomRange::GetRandomRange() const {
    return engine::CosmeticRandom().Range(min, max);
}

int SoundTags::GetTagIDByName(std::string_view name) const {
    const TagData* tag = FindRow(tagsData_, &TagData::name, LowerCase(name));
    return tag ? tag->ID : kNoSoundTag;
}

TagData SoundTags::GetTagDataByName(std::string_view name) const {
    return GetTagDataByID(GetTagIDByName(name));
}

TagData SoundTags::GetTagDataByID(int id) const {
    const TagData* tag = FindRow(tagsData_, &TagData::ID, id);
    // The record for a miss has ID 0, which can also be a real tag's, so tell a miss by its empty
    // name.
    return tag ? *tag : TagData{};
}

void SoundTags::SetTag(std::string_view name) {
    // `lastID_` is the next id to give out. It never goes back, so a removed tag's id stays
    // retired.
    if (!name.empty() && GetTagIDByName(name) == kNoSoundTag) tagsData_.push_back({LowerCase(name), lastID_++});
}

void SoundTags::RemoveByTag(const TagData& data) {
    // Both name and ID must match, or nothing is removed.
    const auto found = std::find(tagsData_.begin(), tagsData_.end(), data);
    if (found != tagsData_.end()) tagsData_.erase(found);
}

std::vector<std::string> SoundTags::ToArrayNames() const {
    std::vector<std::string> names;
    for (const auto& tag : tagsData_) names.push_back(tag.name);
    return names;
}

std::vector<int> SoundTags::ToArrayIDs() const {
    std::vector<int> ids;
    for (const auto& tag : tagsData_) ids.push_back(tag.ID);
    return ids;
}

}  // namespace game
