/*
 * Checks the sound system at two levels. `Sound` runs without an audio device and looks at cues,
 * sources and sound objects, while `HeardSound` renders the real mix and measures its samples.
 * Each test calls `Launch` first, and most then call `StopAll` so that the background music does
 * not count among the results. Time passes only through `Run`, `Record` and the other helpers that
 * step frames.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/game_controller.h"
#include "data/tables/sound_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/ui/controls.h"
#include "platform/audio/audio.h"
#include "platform/audio/ogg_reader.h"
#include "scenes/kit/kit.h"
#include "sound/sound_controller.h"
#include "sound/sound_cue.h"
#include "sound/sound_object.h"
#include "support/data_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A result between the two limits fails either check, so a faint leftover passes neither as
// silence nor as sound.
constexpr float kSilent = 1e-4f, kAudible = 5e-3f;

class Sound : public test::DataTest {
protected:
    // Restarts on the same data folder, so a second call within a test shows which settings were
    // kept. The final step gives the new controller a frame to start in.
    void Launch() {
        Relaunch();
        scene().AddChild("GameController").Add<GameController>();
        Step();
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto* object : Scenes::FindAll<SoundObject>()) {
            if (object->source().IsPlaying()) names.push_back(object->ID());
        }
        return names;
    }

    // Returns a reference into the live database, so a test can change a category before it plays
    // from it.
    static CategoryItem& Category(int position) { return Sounds().database().items.at(position); }
};

/// The game with the real mixer behind it.
class HeardSound : public Sound {
protected:
    // The base constructors have already started an app without the device. It takes effect when
    // `Launch` restarts from `host`, so nothing can be heard before that.
    HeardSound() { host.audio = device.get(); }
    // The device is a member of this class and is destroyed before the base destructor runs, so
    // the app that uses it has to go first.
    ~HeardSound() override { app.reset(); }

    /// Runs the game, and gives the left channel of what came out meanwhile.
    std::vector<float> Record(float seconds) {
        std::vector<float> left;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Step();
            // Each game frame is followed by a sixtieth of a second of audio, which keeps the
            // recording in step with game time. The samples alternate left and right, hence the
            // stride of two below.
            const auto mix = device->Render(platform::LoopbackDevice::kSampleRate / 60);
            for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        }
        return left;
    }

    /// The loudness of the next while, once the mixer's short ramps are over.
    float Listen(float seconds) {
        // Gives the root mean square of the samples. The discarded part still moves the game on,
        // so `Listen(1)` takes 1.05 seconds. The span must cover at least one frame, as the sum is
        // divided by the sample count.
        Record(0.05f);
        double energy = 0;
        const auto samples = Record(seconds);
        for (const float sample : samples) energy += sample * sample;
        return static_cast<float>(std::sqrt(energy / samples.size()));
    }

    std::unique_ptr<platform::LoopbackDevice> device = platform::OpenLoopbackDevice();
};

TEST_F(HeardSound, TheMusicStartsWithTheGameAndTheSwitchSilencesIt) {
    Launch();
    EXPECT_GT(Listen(2), kAudible);
    Sounds().SetOnMusic(false);
    EXPECT_LT(Listen(1), kSilent);

    // `Launch` restarts without saving, so the game is quit properly first; the silence afterwards
    // shows that the switch was kept.
    app->Quit();
    Launch();
    EXPECT_LT(Listen(1), kSilent);
    Sounds().PlaySound(Constant::call_wave);
    EXPECT_GT(Listen(0.3f), kAudible) << "effects have a switch of their own";
    // Lets the effect die away, so that the next measurement hears the music alone.
    Record(3);
    Sounds().SetOnMusic(true);
    EXPECT_GT(Listen(2), kAudible);
}

TEST_F(HeardSound, EverythingWaitsWhileTheAppIsAway) {
    Launch();
    const AudioSource& music = *Scenes::Find<AudioSource>();
    for (const bool byFocus : {false, true}) {
        Record(1);
        const float position = music.position();
        byFocus ? app->SetFocused(false) : app->SetPaused(true);
        // A sound requested while the app is away must stay silent too.
        Sounds().PlaySound(Constant::merge);
        EXPECT_LT(Listen(1), kSilent);
        // Compared exactly: the music may not advance by even one sample.
        EXPECT_EQ(music.position(), position);
        byFocus ? app->SetFocused(true) : app->SetPaused(false);
        EXPECT_GT(Listen(1), kAudible);
    }
}

TEST_F(HeardSound, ALoopsSecondPassFollowsItsFirstToTheSample) {
    Launch();
    Sounds().StopAll();
    Record(0.1f);
    int passes = 0;
    const auto cue = Sounds().Play({.name = Constant::combat_drum, .isLooped = true});
    cue->soundCue->OnPlayEnded = {scene(), [&](const std::string&) { ++passes; }};

    const AudioClip& clip = *Scenes::Find<AudioSource>()->clip;
    const platform::OggReader decoder(clip.file);
    ASSERT_NEAR(clip.length, static_cast<double>(decoder.frames()) / decoder.rate(), 1e-4);
    // The comparison reads up to one second into the second pass, so two extra seconds are enough.
    const auto heard = Record(clip.length + 2);

    float peak = 0, largestDifference = 0;
    // Skips the first tenth of a second, where the start is still ramping up. For a 44100 Hz file,
    // samples 4410 to 44099 are each compared with the one a whole clip later. This needs the file
    // and the device to share a sample rate.
    for (int i = decoder.rate() / 10; i < decoder.rate(); ++i) {
        peak = std::max(peak, std::abs(heard[i]));
        largestDifference = std::max(largestDifference, std::abs(heard[i] - heard.at(i + decoder.frames())));
    }
    // Without this check, two silent passes would count as equal.
    EXPECT_GT(peak, kAudible);
    EXPECT_LT(largestDifference, kSilent);
    EXPECT_EQ(passes, 1);
}

TEST_F(Sound, AClipEndsOnRealTimeWithoutADeviceAndItsObjectIsReused) {
    Launch();
    Sounds().StopAll();
    Time::SetScale(0);
    const auto cue = Sounds().Play({.name = Constant::win});
    const Ref<SoundObject> object = cue->soundCue->AudioObject;
    // Pitch shortens the playing time: a 3 second clip at pitch 1.5 lasts 2 seconds, and this
    // stops 0.1 before the end. The time scale is zero, so only real time can finish it.
    Run(object->source().clip->length / object->source().pitch - 0.1f);
    EXPECT_TRUE(cue->IsPlaying());

    cue->Pause();
    // Far longer than the 0.1 seconds left, so a pause that did not hold would free the object.
    Run(1);
    EXPECT_FALSE(object->IsFree());
    cue->Resume();
    Run(0.2f);
    EXPECT_EQ(cue->ID(), SoundCueProxy::kDetachedID);
    EXPECT_FALSE(object->node().IsActive());
    EXPECT_EQ(Sounds().Play({.name = Constant::die})->soundCue->AudioObject, object);
}

TEST_F(Sound, OnlyAKnownNameInAnUnmutedCategoryPlays) {
    Launch();
    Sounds().StopAll();
    for (const char* name : {"", "click", Constant::BackGroundMusic}) Sounds().PlaySound(name);
    EXPECT_FALSE(Sounds().Play({.name = Constant::Click, .categoryName = "Voices"}));
    Sounds().database().soundTags.SetTag("Winter");
    EXPECT_FALSE(Sounds().Play({.name = Constant::Click, .tagName = "WINTER"}));
    EXPECT_THAT(Playing(), IsEmpty());

    Sounds().PlaySound(Constant::win);
    Sounds().SetOnSound(false);
    Sounds().PlaySound(Constant::Click);
    // Switching sound off refuses the new click but lets the sound already playing go on.
    EXPECT_THAT(Playing(), ElementsAre("win"));
}

TEST_F(Sound, ASequenceLoopsUntilItsCategoryIsMutedAndCanBeReplayedFromItsEnd) {
    Launch();
    Sounds().StopAll();
    std::vector<std::string> ended;
    const auto cue = Sounds().Play({.names = {"Click", "nothing", "die", "Click"}, .isLooped = true});
    cue->soundCue->OnPlayEnded = {scene(), [&](const std::string& name) {
                                      ended.push_back(name);
                                      // "nothing" is skipped, so one pass gives three names. The
                                      // fourth is the first of the second pass, and muting there
                                      // ends the loop.
                                      if (ended.size() == 4) Sounds().SetMute(SoundCategory::SFX, true);
                                  }};
    cue->soundCue->OnPlayCueEnded = {scene(), [&](SoundCue&) {
                                         // The category has to be unmuted before the replay, since
                                         // a muted one refuses to play.
                                         Sounds().SetMute(SoundCategory::SFX, false);
                                         Sounds().Play({.isLooped = true, .soundCueProxy = cue});
                                     }};
    Run(5);
    EXPECT_THAT(ended, ElementsAre("Click", "die", "Click", "Click"));
    EXPECT_TRUE(cue->IsPlaying());
    Sounds().StopAll();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Sound, FadesRiseToTheMixedVolumeAndOutlastTheCue) {
    Launch();
    Sounds().StopAll();
    Category(1).categoryVolume = 0.5f;
    const SoundItem& item = Category(1).soundItems.front();
    const auto cue = Sounds().Play({.name = item.name, .fadeInTime = 1, .fadeOutTime = 1});
    const AudioSource& source = cue->soundCue->AudioObject->source();
    Run(0.5f);
    // Halfway through the fade, 0.5 of the category volume 0.5 gives 0.25 of the item's own
    // volume.
    EXPECT_NEAR(source.volume, item.volume * 0.25f, 0.01f);
    Run(1);
    EXPECT_FLOAT_EQ(source.volume, item.volume * 0.5f);

    cue->Stop(true);
    Run(0.5f);
    EXPECT_NEAR(source.volume, item.volume * 0.25f, 0.01f);
    Run(0.6f);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Sound, KitControlsClickOnceAndKeepTheirSize) {
    Launch();
    Node& canvas = AddScreenCanvas(scene(), "Canvas", 0);
    Button& button = kit::Button(canvas, "button", {0, 300}, kit::Tone::Green);
    Button& toggle = kit::Toggle(canvas, "toggle", {0, -300});
    Step();
    for (const Button* control : {&button, &toggle}) {
        Sounds().StopAll();
        Tap(control->node().WorldPosition());
        EXPECT_THAT(Playing(), ElementsAre("Click"));
        // This tap comes while the first press may still be animating. A control that took its
        // scale at that moment as its resting size would not return to 1.
        Tap(control->node().WorldPosition());
        Run(1);
        EXPECT_NEAR(control->face ? control->face->scale.x : 1, control->node().scale.x, 1e-4f);
        EXPECT_NEAR(control->node().scale.x, 1, 1e-4f);
    }
}

}  // namespace
}  // namespace game
