/*
 * Reads the sound database and makes sure that the sounds played by name are in it.
 * ReadSoundTables builds it from the inside out: a category reads its sounds, and a sound reads
 * its clips and ranges. Once the categories are stored, RequireSounds looks up kEffects and kMusic
 * in them, so a missing sound is reported at loading and not when it is first played.
 */
#include "data/loading/table_set.h"
#include "data/tables/sound_tables.h"
#include "engine/audio/audio_source.h"

namespace game {

namespace {

constexpr float kLowestPitch = 0.25f, kHighestPitch = 4;

/// What the code plays by name. The buildings' sounds are named, and checked, by their own table.
constexpr const char* kEffects[] = {Constant::Click,
                                    Constant::collect_gold_gem,
                                    Constant::under_construction,
                                    Constant::openloot_soldier,
                                    Constant::openloot_gold,
                                    Constant::new_soldier,
                                    Constant::buy_item,
                                    Constant::ReceiveExp,
                                    Constant::PlayerLvUp,
                                    Constant::SoldierLvUp,
                                    Constant::transporting,
                                    Constant::win,
                                    Constant::lose,
                                    Constant::merge,
                                    Constant::hold_block,
                                    Constant::drop_block,
                                    Constant::enemy_move,
                                    Constant::die,
                                    Constant::spawn_enemy,
                                    Constant::clear_wave,
                                    Constant::buy_soldier,
                                    Constant::new_spot,
                                    Constant::call_wave,
                                    Constant::castle_hit,
                                    Constant::archer_attack,
                                    Constant::wizard_attack,
                                    Constant::solider_attack,
                                    Constant::rearguard_attack,
                                    Constant::canon_attack};
constexpr const char* kMusic[] = {Constant::BackGroundMusic, Constant::combat_drum};

// min is read first and then bounds max, so a range cannot run backwards: with a min of 0.5, max
// may be 0.5 but not 0.4.
CustomRange ReadRange(const Cell& cell, float least, float most) {
    const float min = cell["min"].Float(least, most);
    return {min, cell["max"].Float(min, most)};
}

std::string ReadClip(const Cell& cell) {
    const std::string name = cell.Text();
    // The table gives a clip without folder or ending, so "click" stands for audio/click.ogg.
    cell.Require(engine::ClipExists(name), fmt::format("audio/{}.ogg is missing or damaged", name));
    return name;
}

SoundItem ReadSound(const Cell& row) {
    // Both ranges must be present and valid even when their isRandom flag is false, since they are
    // read either way. tagID may go down to kNoSoundTag, for a sound without a tag.
    return {.name = row["name"].Text(),
            .tagID = row["tagID"].Int(kNoSoundTag),
            .clips = row["clips"].List(ReadClip),
            .isRandomPitch = row["isRandomPitch"].Bool(),
            .pitchRange = ReadRange(row["pitchRange"], kLowestPitch, kHighestPitch),
            .isRandomVolume = row["isRandomVolume"].Bool(),
            .volumeRange = ReadRange(row["volumeRange"], 0, 1),
            .volume = row["volume"].Float(0, 1)};
}

CategoryItem ReadCategory(const Cell& row) {
    // The field is checked and then dropped, as nothing below stores it.
    row["usingDefaultPrefab"].Require(row["usingDefaultPrefab"].Bool(), "must be true: a table cannot name a template");
    return {.name = row["name"].Text(),
            .soundItems = row["soundItems"].List(ReadSound, 0),
            .categoryVolume = row["categoryVolume"].Float(0, 1),
            .isMute = row["isMute"].Bool()};
}

TagData ReadTag(const Cell& row) {
    return {row["name"].Text(), row["ID"].Int()};
}

template <class Names>
void RequireSounds(const Cell& list, const SoundControllerData& database, std::string_view categoryName,
                   const Names& names) {
    // A missing category leaves a null pointer, and the loop then fails on the first name, so one
    // complaint serves both cases. Names are sought within this category, so a sound of the same
    // name in another does not count.
    const CategoryItem* category = FindRow(database.items, &CategoryItem::name, categoryName);
    for (const std::string_view name : names) {
        if (category && FindRow(category->soundItems, &SoundItem::name, name)) continue;
        list.Fail(fmt::format("needs a sound \"{}\" in the category \"{}\"", name, categoryName));
    }
}

}  // namespace

void ReadSoundTables(TableSet& tables) {
    const TableFile file = tables.Open("sounds");
    auto& database = tables.Add<SoundControllerData>();
    database.items = file["items"].List(ReadCategory);
    // The list of tags may be empty, unlike the list of categories.
    database.soundTags = {file["soundTags"]["_tagsData"].List(ReadTag, 0), file["soundTags"]["_lastID"].Int()};
    // These search the stored categories, so they must come after database.items is filled. Sounds
    // beyond the required ones are accepted.
    RequireSounds(file["items"], database, SoundCategory::SFX, kEffects);
    RequireSounds(file["items"], database, SoundCategory::Music, kMusic);
}

}  // namespace game
