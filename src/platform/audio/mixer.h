#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/audio_device.h"

namespace platform {

/// The voices of one OpenAL device. A short clip is decoded once and kept; a long one is decoded as it plays, a
/// fraction of a second at a time.
class Mixer final : public engine::AudioDevice {
public:
    /// Takes the device over. Null when the device is null or refuses the attributes.
    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes);
    ~Mixer() override;

    std::optional<Voice> Start(const std::string& file, float position, const Controls& controls) override;
    void Adjust(Voice voice, const Controls& controls) override;
    void Stop(Voice voice) override;

    /// Tops up the streams and frees the voices that have ended. Call it many times a second.
    void Feed();

private:
    class Channel;

    Mixer(ALCdevice* device, ALCcontext* context);
    std::unique_ptr<Channel> Load(const std::string& file, float position);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, ALuint> shortClips_;
    std::map<Voice, std::unique_ptr<Channel>> channels_;
    unsigned voicesStarted_ = 0;
};

}  // namespace platform
