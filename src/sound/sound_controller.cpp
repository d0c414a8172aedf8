/*
 * Turns sound names into playing cues. Play resolves a request against this controller's own copy
 * of the sound table, then Start joins an idle cue, a pooled audio object and the handle that the
 * caller gets back. The two switches are stored in Preferences and mirrored as mute flags in the
 * table copy, and it is the flags that decide what may play.
 */
#include "sound/sound_controller.h"

#include "app/game_controller.h"
#include "data/rows.h"
#include "data/tables/sound_tables.h"
#include "data/tables/table.h"
#include "engine/storage/preferences.h"
#include "services/analytics_controller.h"
#include "sound/sound_cue.h"
#include "sound/sound_object.h"

namespace game {

namespace {

// A muted category counts as not holding the name, so Resolve goes on to the next one. With
// kNoSoundTag the sound's tag does not matter.
const SoundItem* FindPlayable(const CategoryItem& category, const std::string& name, int tagID) {
    const SoundItem* sound = category.isMute ? nullptr : FindRow(category.soundItems, &SoundItem::name, name);
    return sound && (tagID == kNoSoundTag || sound->tagID == tagID) ? sound : nullptr;
}

}  // namespace

// The table is copied because SetMute writes into it. The flags are then set from the saved
// switches, before anything can be played.
SoundController::SoundController()
    : defaultPrefab_(SoundObject::DefaultPrefab()),
      database_(std::make_unique<SoundControllerData>(Table<SoundControllerData>())),
      cueManager_(std::make_unique<CueManager>()) {
    SetMute(SoundCategory::SFX, !IsOnSound());
    SetMute(SoundCategory::Music, !IsOnMusic());
}

SoundController::~SoundController() = default;

void SoundController::FirstFrame() {
    PlaySoundLoop(Constant::BackGroundMusic);
}

void SoundController::PlaySound(std::string_view nameSound) {
    Play({.name = std::string(nameSound), .categoryName = SoundCategory::SFX});
}

// No category is named, so any unmuted one may supply the sound, whereas PlaySound looks in SFX
// alone.
void SoundController::PlaySoundLoop(std::string_view nameSound) {
    Play({.name = std::string(nameSound), .isLooped = true});
}

void SoundController::PlaySequence(std::vector<std::string> nameSounds) {
    Play({.names = std::move(nameSounds)});
}

void SoundController::StopAll(bool shouldCallOnEndCallback) {
    cueManager_->StopAllCues(shouldCallOnEndCallback);
}

std::shared_ptr<SoundCueProxy> SoundController::Play(const PlaySoundSettings& settings) {
    if (settings.soundCueProxy) return PlaySoundCue(settings);
    SoundCueData data = Resolve(settings);
    if (data.sounds.empty()) return nullptr;
    return Start(std::make_shared<SoundCueProxy>(), std::move(data), settings);
}

// The sounds come from the handle, but the fades, the loop flag and the parent come from the new
// settings. Resolve is skipped, so a category muted since then is caught by the cue's own check.
std::shared_ptr<SoundCueProxy> SoundController::PlaySoundCue(const PlaySoundSettings& settings) {
    if (!settings.soundCueProxy) return nullptr;
    return Start(settings.soundCueProxy, settings.soundCueProxy->Data(), settings);
}

SoundCueData SoundController::Resolve(const PlaySoundSettings& settings) const {
    SoundCueData data{.audioPrefab = defaultPrefab_};
    const CategoryItem* only = nullptr;
    if (!settings.categoryName.empty()) {
        only = FindRow(database_->items, &CategoryItem::name, settings.categoryName);
        // Without sounds the result makes Play return null.
        if (!only) return {};
        if (!only->usingDefaultPrefab) data.audioPrefab = only->audioObjectPrefab;
    }

    const int tagID = database_->soundTags.GetTagIDByName(settings.tagName);
    for (const auto& name : settings.names.empty() ? std::vector{settings.name} : settings.names) {
        for (const auto& category : database_->items) {
            const SoundItem* sound = !only || only == &category ? FindPlayable(category, name, tagID) : nullptr;
            if (!sound) continue;
            // The entry points into database_, and cues and handles keep it, so the rows must stay
            // where they are while any of them may still play. The break lets a name found in two
            // categories play once, from the earlier one.
            data.sounds.push_back({sound, &category, category.categoryVolume});
            break;
        }
    }
    return data;
}

std::shared_ptr<SoundCueProxy> SoundController::Start(std::shared_ptr<SoundCueProxy> proxy, SoundCueData data,
                                                      const PlaySoundSettings& settings) {
    SoundCue& cue = cueManager_->GetSoundCue();
    Node* object = node().GetOrAdd<ObjectPool>().GetFreeObject(data.audioPrefab);
    // The cue has not been started, so it stays idle and the next request can take it.
    if (!object) return nullptr;
    if (settings.parent) object->SetParent(*settings.parent);

    data.fadeInTime = settings.fadeInTime;
    data.fadeOutTime = settings.fadeOutTime;
    data.isLooped = settings.isLooped;
    // The cue needs its audio object, and the handle its cue, before Play: a handle without a cue
    // only logs an error.
    cue.AudioObject = object->Require<SoundObject>();
    proxy->soundCue = cue;
    proxy->Play(std::move(data));
    return proxy;
}

void SoundController::PauseSoundCue(int id) {
    cueManager_->PauseSoundCue(id);
}

void SoundController::ResumeSoundCue(int id) {
    cueManager_->ResumeSoundCue(id);
}

bool SoundController::IsOnSound() const {
    return Preferences::GetInt(SOUND_KEY, 1) == 1;
}

void SoundController::SetOnSound(bool on) {
    Preferences::SetInt(SOUND_KEY, on);
    SetMute(SoundCategory::SFX, !on);
    Analytics().LogEventControlSound(on ? "SFX_ON" : "SFX_OFF");
}

bool SoundController::IsOnMusic() const {
    return Preferences::GetInt(MUSIC_KEY, 1) == 1;
}

void SoundController::SetOnMusic(bool on) {
    Log::Error("IsOn music: {}", on ? "True" : "False");
    Preferences::SetInt(MUSIC_KEY, on);
    // The flag changes before the music does. Were it still set, the lookup below would pass over
    // the music category; when switching off, it keeps an end callback from starting that category
    // again.
    SetMute(SoundCategory::Music, !on);
    if (on) {
        PlaySoundLoop(Constant::BackGroundMusic);
    } else {
        StopAll(true);
    }
    Analytics().LogEventControlSound(on ? "MUSIC_ON" : "MUSIC_OFF");
}

void SoundController::SetMute(std::string_view categoryName, bool value) {
    for (auto& category : database_->items) {
        if (category.name == categoryName) category.isMute = value;
    }
}

SoundController& Sounds() {
    return GameController::Instance().soundController;
}

}  // namespace game
