#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

// An Ogg file is a run of pages. The first holds the Vorbis header with the sample rate, and the last one's granule
// position counts the samples of the whole clip.
constexpr std::string_view kPageMark{"OggS\0", 5}, kVorbisMark = "\1vorbis";
constexpr std::size_t kFlagsAt = 5, kGranuleAt = 6, kSegmentCountAt = 26, kPageHeaderSize = 27, kRateAt = 12;
constexpr std::streamoff kLargestPage = 65'307, kFirstPageSize = 58;
constexpr unsigned kLastPageFlag = 4;

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string ReadBytes(std::ifstream& file, std::streamoff from, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(from).read(bytes.data(), count);
    return bytes;
}

/// The mark may also turn up inside the sound, but only the true last page ends where the file does.
bool IsLastPage(std::string_view page) {
    if (page.size() < kPageHeaderSize || !(LittleEndian(page, kFlagsAt, 1) & kLastPageFlag)) return false;
    const std::size_t segments = LittleEndian(page, kSegmentCountAt, 1);
    std::size_t size = kPageHeaderSize + segments;
    for (const char segment : page.substr(kPageHeaderSize, segments)) size += static_cast<unsigned char>(segment);
    return size == page.size();
}

/// 0 for anything that is not a whole Ogg Vorbis file.
float ReadLength(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < kFirstPageSize) return 0;

    const std::string head = ReadBytes(file, 0, kFirstPageSize);
    const std::size_t header = kPageHeaderSize + 1;
    if (!head.starts_with(kPageMark) || head.compare(header, kVorbisMark.size(), kVorbisMark) != 0) return 0;
    const auto rate = static_cast<double>(LittleEndian(head, header + kRateAt, 4));
    if (rate == 0) return 0;

    const std::streamoff tailSize = std::min(size, kLargestPage);
    const std::string bytes = ReadBytes(file, size - tailSize, tailSize);
    const std::string_view tail = bytes;
    for (auto at = tail.find(kPageMark); at != tail.npos; at = tail.find(kPageMark, at + 1)) {
        if (IsLastPage(tail.substr(at))) return static_cast<float>(LittleEndian(tail, at + kGranuleAt, 8) / rate);
    }
    return 0;
}

struct ClipLibrary {
    std::map<std::string, AudioClip, std::less<>> clips;
};

const AudioClip& LookUp(std::string_view name) {
    auto& clips = RunState<ClipLibrary>().clips;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const std::string file = Assets::PathOf(fmt::format("audio/{}.ogg", name));
    return clips.emplace(name, AudioClip{std::string(name), file, ReadLength(file)}).first->second;
}

}  // namespace

const AudioClip* FindClip(std::string_view name) {
    if (ClipExists(name)) return &LookUp(name);
    ReportFault(fmt::format("The clip \"{}\" is missing or damaged", name));
    return nullptr;
}

bool ClipExists(std::string_view name) {
    return LookUp(name).length > 0;
}

}  // namespace engine
