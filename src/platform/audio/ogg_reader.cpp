/*
 * Opens an Ogg Vorbis file through vorbisfile, then hands out its sound in pieces as interleaved
 * 16-bit samples. The constructor settles the channels, rate and length that later calls rely on.
 * Seek and Read share the decoder's one position, so a Read goes on where the last call left it.
 */
#include "platform/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

namespace platform {

OggReader::OggReader(const std::string& path) : file_(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file_.get()) != 0) throw std::runtime_error(path + " is not an Ogg Vorbis file");
    const vorbis_info& info = *ov_info(file_.get(), -1);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.rate);
    frames_ = static_cast<long>(ov_pcm_total(file_.get(), -1));
    if (channels_ <= 2 && frames_ > 0) return;
    // The destructor does not run for an object whose constructor throws, so the decoder is
    // cleared here by hand.
    ov_clear(file_.get());
    throw std::runtime_error(path + " holds no mono or stereo sound");
}

OggReader::~OggReader() {
    ov_clear(file_.get());
}

void OggReader::Seek(float seconds) {
    ov_time_seek(file_.get(), seconds);
}

std::vector<std::int16_t> OggReader::Read(long frames, bool loop) {
    constexpr int kBigEndian = std::endian::native == std::endian::big, kSampleSize = 2, kSigned = 1;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels_));
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const int room = static_cast<int>(samples.size() - filled) * kSampleSize;
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(samples.data() + filled), room, kBigEndian,
                                   kSampleSize, kSigned, nullptr);
        // A hole is a gap in the data, not its end: decoding goes on after it.
        if (bytes == OV_HOLE) continue;
        if (bytes > 0) {
            filled += static_cast<std::size_t>(bytes / kSampleSize);
        } else if (!loop || justRewound || ov_pcm_seek(file_.get(), 0) != 0) {
            break;
        }
        // A rewind that is followed by no samples ends the loop, which would otherwise spin
        // forever.
        justRewound = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace platform
