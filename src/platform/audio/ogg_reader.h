#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

/// Decodes a mono or stereo Ogg Vorbis file into 16-bit samples, a piece at a time.
class OggReader final {
public:
    /// Throws when the file cannot be played.
    explicit OggReader(const std::string& path);
    ~OggReader();

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    long frames() const { return frames_; }

    void Seek(float seconds);
    /// Fewer frames at the end of the file, unless `loop` carries on from its start.
    std::vector<std::int16_t> Read(long frames, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file_;
    int channels_, rate_;
    long frames_;
};

}  // namespace platform
