#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace game {

inline constexpr int kNoSoundTag = -1;

/// The categories that the player's two switches mute.
namespace SoundCategory {
inline constexpr const char* SFX = "SFX";
inline constexpr const char* Music = "Music";
}  // namespace SoundCategory

struct CustomRange {
    float min = 1, max = 1;

    float GetRandomRange() const;
};

/// A sound that can be asked for by name.
struct SoundItem {
    std::string name;
    int tagID = kNoSoundTag;
    /// One is picked each time.
    std::vector<std::string> clips;
    bool isRandomPitch = false;
    CustomRange pitchRange;
    bool isRandomVolume = false;
    CustomRange volumeRange;
    float volume = 1;
};

struct CategoryItem {
    std::string name;
    std::vector<SoundItem> soundItems;
    engine::Template audioObjectPrefab;
    bool usingDefaultPrefab = true;
    float categoryVolume = 1;
    bool isMute = false;
};

struct TagData {
    /// In lower case.
    std::string name;
    int ID = 0;

    bool operator==(const TagData&) const = default;
};

/// Labels by which a request can choose between sounds of one name. Letter case does not count, and no id is used
/// twice.
class SoundTags final {
public:
    SoundTags() = default;
    SoundTags(std::vector<TagData> tags, int lastID) : tagsData_(std::move(tags)), lastID_(lastID) {}

    int GetTagIDByName(std::string_view name) const;
    // These give an empty name or record for an unknown tag.
    std::string GetTagNameByID(int id) const { return GetTagDataByID(id).name; }
    TagData GetTagDataByName(std::string_view name) const;
    TagData GetTagDataByID(int id) const;

    void SetTag(std::string_view name);
    void RemoveByTag(const TagData& data);

    const std::vector<TagData>& ToArray() const { return tagsData_; }
    std::vector<std::string> ToArrayNames() const;
    std::vector<int> ToArrayIDs() const;

private:
    std::vector<TagData> tagsData_;
    int lastID_ = 0;
};

/// The sound database. Its categories are searched in order.
struct SoundControllerData {
    std::vector<CategoryItem> items;
    SoundTags soundTags;
};

}  // namespace game
