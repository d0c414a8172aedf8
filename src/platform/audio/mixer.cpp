/*
 * Plays sounds through OpenAL, one source to a voice. Start picks between a short clip, whose
 * buffer is kept and shared by later voices, and a stream, which cycles a fixed set of buffers
 * through a queue. Feed refills the streams and drops finished voices, so without regular calls
 * long clips fall silent and ended voices keep their places. Nothing here locks, so callers on
 * several threads must take turns.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "platform/audio/ogg_reader.h"

namespace platform {

namespace {

// At this number Start turns new sounds away and leaves the old ones playing.
constexpr std::size_t kMostVoices = 128;
constexpr long kLongestKeptSeconds = 2;
/// Together about a second of sound, of which one piece is decoded before the voice starts.
constexpr long kPieceFrames = 6144;
constexpr int kPieces = 8;

void Upload(ALuint buffer, const OggReader& reader, const std::vector<std::int16_t>& samples) {
    // The samples of both channels lie in one vector, so its size times two bytes is the whole
    // length.
    alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), reader.rate());
}

}  // namespace

/// One sounding clip, played from a kept buffer or from a stream.
class Mixer::Channel final {
public:
    // The buffer belongs to the mixer and may serve other voices, so the destructor leaves it
    // alone.
    Channel(ALuint buffer, float position) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source_, AL_SEC_OFFSET, position);
    }

    Channel(std::unique_ptr<OggReader> stream, float position) : stream_(std::move(stream)) {
        alGenSources(1, &source_);
        alGenBuffers(kPieces, pieces_.data());
        // All the pieces begin as spare; an id is either in this list or in the source's queue.
        spare_.assign(pieces_.begin(), pieces_.end());
        if (position > 0) stream_->Seek(position);
    }

    ~Channel() {
        // The source goes first, because OpenAL does not delete a buffer that a source still uses.
        alDeleteSources(1, &source_);
        if (stream_) alDeleteBuffers(kPieces, pieces_.data());
    }

    void Start(const Controls& controls) {
        // Comes before the first piece is read, as the reading depends on the loop setting. That
        // piece is queued even for a paused voice, so it can sound as soon as it is resumed.
        Set(controls);
        if (stream_) QueuePiece();
        if (!controls.paused) alSourcePlay(source_);
    }

    void Adjust(const Controls& controls) {
        Set(controls);
        const ALint state = Get(AL_SOURCE_STATE);
        if (controls.paused) {
            alSourcePause(source_);
        } else if (state == AL_PAUSED || state == AL_INITIAL) {
            alSourcePlay(source_);
        }
    }

    /// False once there is nothing more to hear.
    bool Feed() {
        const bool stopped = Get(AL_SOURCE_STATE) == AL_STOPPED;
        // A paused clip is not AL_STOPPED, so it keeps its place.
        if (!stream_) return !stopped;
        if (controls_.paused) return true;

        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // OpenAL writes the id of the freed buffer straight into the new last element of the
            // list.
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        }
        // A stream that ran dry has stopped by itself, and goes on with what is queued now.
        const bool queued = QueuePiece();
        if (stopped && queued) alSourcePlay(source_);
        // The end of the file alone does not end the voice: what is still queued plays out first.
        return !stopped || queued;
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void Set(const Controls& controls) {
        controls_ = controls;
        alSourcef(source_, AL_GAIN, std::max(controls.volume, 0.f));
        alSourcef(source_, AL_PITCH, std::max(controls.pitch, 0.f));
        // A stream loops by reading on from the start of its file. Looping the source instead
        // would repeat the queued pieces, and none would come free.
        alSourcei(source_, AL_LOOPING, controls.loop && !stream_);
    }

    bool QueuePiece() {
        // No spare piece means that the queue is full.
        if (spare_.empty()) return false;
        const auto samples = stream_->Read(kPieceFrames, controls_.loop);
        if (samples.empty()) return false;
        Upload(spare_.back(), *stream_, samples);
        alSourceQueueBuffers(source_, 1, &spare_.back());
        // Removed only once it is queued, so a read that yields nothing leaves the piece spare.
        spare_.pop_back();
        return true;
    }

    ALuint source_ = 0;
    Controls controls_;
    std::unique_ptr<OggReader> stream_;
    std::array<ALuint, kPieces> pieces_{};
    std::vector<ALuint> spare_;
};

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::unique_ptr<Mixer>(new Mixer(device, context));
    }
    // Open has taken the device over, so it must close it on failure too.
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
}

Mixer::~Mixer() {
    // The order matters: voices release the shared buffers before these are deleted, both need the
    // context to be current, and a context must not be current when it is destroyed.
    channels_.clear();
    for (const auto& [file, buffer] : shortClips_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::optional<Mixer::Voice> Mixer::Start(const std::string& file, float position, const Controls& controls) {
    if (channels_.size() >= kMostVoices) return std::nullopt;
    std::unique_ptr<Channel> channel;
    engine::Guarded("A sound", [&] { channel = Load(file, position); });
    // A clip that did not load gives no voice, and the caller sees the same nullopt as at the
    // limit.
    if (!channel) return std::nullopt;

    channel->Start(controls);
    // Numbers count up from 1 and are not handed on when a voice ends, so a late Stop does not hit
    // a newer sound.
    const Voice voice{++voicesStarted_};
    channels_.emplace(voice, std::move(channel));
    return voice;
}

std::unique_ptr<Mixer::Channel> Mixer::Load(const std::string& file, float position) {
    if (!shortClips_.contains(file)) {
        auto reader = std::make_unique<OggReader>(file);
        // At 44,100 frames a second, a clip of up to 88,200 frames is kept and a longer one is
        // streamed. A streamed file is opened anew for each voice.
        if (reader->frames() > kLongestKeptSeconds * reader->rate()) {
            return std::make_unique<Channel>(std::move(reader), position);
        }
        // The entry is made only after the file has been opened, so a missing file leaves none
        // behind.
        ALuint& buffer = shortClips_[file];
        alGenBuffers(1, &buffer);
        Upload(buffer, *reader, reader->Read(reader->frames(), false));
    }
    return std::make_unique<Channel>(shortClips_.at(file), position);
}

void Mixer::Adjust(Voice voice, const Controls& controls) {
    // The voice may have ended and been dropped by Feed already; then nothing happens.
    if (const auto found = channels_.find(voice); found != channels_.end()) found->second->Adjust(controls);
}

void Mixer::Stop(Voice voice) {
    channels_.erase(voice);
}

void Mixer::Feed() {
    // Erasing an entry destroys its channel, which gives the source back to OpenAL.
    std::erase_if(channels_, [](const auto& entry) { return !entry.second->Feed(); });
}

}  // namespace platform
