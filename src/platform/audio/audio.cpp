/*
 * Puts a Mixer behind two kinds of device. Speakers plays on the default output and feeds the
 * mixer from its own thread, with one mutex around each use of it. Loopback has no thread: Render
 * feeds the mixer and pulls the samples on the caller's thread. Both open functions silence
 * standard error while the libraries look for a device.
 */
#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/audio/mixer.h"

namespace platform {

namespace {

/// The sound libraries complain at length on standard error about each output that they try and do not find.
class MutedStandardError final {
public:
    // The redirection holds for the whole process, so an object of this class should live only as
    // long as the opening takes. The copy made here is what the destructor puts back.
    MutedStandardError() : kept_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        // Without a copy to restore, standard error is left as it is, or it would stay silent for
        // good.
        if (kept_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (kept_ < 0) return;
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    int kept_;
};

/// Feeds its streams from a thread of its own, so that music neither costs a frame nor stumbles over a slow one.
class Speakers final : public engine::AudioDevice {
public:
    // The thread uses the mixer and the mutex at once, so feeder_ is declared last. It is then
    // also destroyed first, which asks it to stop and joins it while both still exist.
    explicit Speakers(std::unique_ptr<Mixer> mixer)
        : mixer_(std::move(mixer)), feeder_([this](std::stop_token stop) { Feed(stop); }) {}

    std::optional<Voice> Start(const std::string& file, float position, const Controls& controls) override {
        const std::scoped_lock lock(mutex_);
        return mixer_->Start(file, position, controls);
    }
    void Adjust(Voice voice, const Controls& controls) override {
        const std::scoped_lock lock(mutex_);
        mixer_->Adjust(voice, controls);
    }
    void Stop(Voice voice) override {
        const std::scoped_lock lock(mutex_);
        mixer_->Stop(voice);
    }

private:
    static constexpr std::chrono::milliseconds kFeedPeriod{30};

    void Feed(std::stop_token stop) {
        std::condition_variable_any nap;
        // The lock is held while feeding and let go only during the nap, which is when the other
        // calls get in.
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            mixer_->Feed();
            // The condition is never true, so the nap ends after the period or as soon as a stop
            // is requested, and closing does not wait out the 30 ms.
            nap.wait_for(lock, stop, kFeedPeriod, [] { return false; });
        }
    }

    std::unique_ptr<Mixer> mixer_;
    std::mutex mutex_;
    std::jthread feeder_;
};

class Loopback final : public LoopbackDevice {
public:
    Loopback(ALCdevice* device, std::unique_ptr<Mixer> mixer) : device_(device), mixer_(std::move(mixer)) {}

    std::optional<Voice> Start(const std::string& file, float position, const Controls& controls) override {
        return mixer_->Start(file, position, controls);
    }
    void Adjust(Voice voice, const Controls& controls) override { mixer_->Adjust(voice, controls); }
    void Stop(Voice voice) override { mixer_->Stop(voice); }

    std::vector<float> Render(int frames) override {
        // Streams are topped up between chunks, since a long render in one go could drain their
        // queues. 2500 frames are read as 1024, 1024 and 452.
        constexpr int kChannels = 2, kFramesPerFeed = 1024;
        std::vector<float> samples(static_cast<std::size_t>(frames) * kChannels);
        for (int done = 0; done < frames; done += kFramesPerFeed) {
            mixer_->Feed();
            alcRenderSamplesSOFT(device_, samples.data() + done * kChannels, std::min(kFramesPerFeed, frames - done));
        }
        return samples;
    }

private:
    // Owned by the mixer, which closes it.
    ALCdevice* device_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> OpenAudioDevice() {
    const MutedStandardError muted;
    // With no output the device is null, which Open passes on as a null mixer.
    auto mixer = Mixer::Open(alcOpenDevice(nullptr), nullptr);
    return mixer ? std::make_unique<Speakers>(std::move(mixer)) : nullptr;
}

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice() {
    // Pairs of key and value, ended by a zero. Stereo floats are what Render's buffer is laid out
    // for.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  LoopbackDevice::kSampleRate,
                                  0};
    const MutedStandardError muted;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    auto mixer = Mixer::Open(device, kFormat);
    if (!mixer) throw std::runtime_error("The audio loopback cannot be opened");
    return std::make_unique<Loopback>(device, std::move(mixer));
}

}  // namespace platform
