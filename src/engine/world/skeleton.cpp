/*
 * Plays the animations of a rig and draws its parts in the pose of the moment. Names are looked up
 * when a rig, skin or animation is set, and the pointers found are kept. LateFrame moves the time
 * on and hands over to a queued animation; Draw gets the bone poses for that time from a table
 * that all skeletons share. rig_ and skin_ are set or cleared together, so code that has checked
 * rig_ may use skin_.
 */
#include "engine/world/skeleton.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/run_state.h"
#include "engine/render/painter.h"
#include "engine/world/rig.h"

namespace engine {

namespace {

/// Shared by all skeletons. A pose depends only on the rig, the animation and the time, and figures of one kind are
/// often in step, as those of one unit are: so each pose worked out is kept until another takes its place.
class Poses {
public:
    // The reference points into the table and its contents change when another pose takes the same
    // slot, so use it before asking for the next one.
    const std::vector<BonePose>& Of(const Rig& rig, const RigAnimation* animation, float time) {
        const auto bits = reinterpret_cast<std::uintptr_t>(&rig) ^ reinterpret_cast<std::uintptr_t>(animation) << 7 ^
                          std::uint64_t{std::bit_cast<std::uint32_t>(time)} << 16;
        // The top eight bits of the product choose one of the 256 slots. Different poses may share
        // a slot, so the whole key is compared next. A slot not yet used has a null rig and cannot
        // match.
        Kept& kept = kept_[(bits * 0x9E3779B97F4A7C15) >> 56];
        if (kept.rig != &rig || kept.animation != animation || kept.time != time) {
            rig.Pose(animation, time, kept.poses);
            kept.rig = &rig;
            kept.animation = animation;
            kept.time = time;
        }
        return kept.poses;
    }

private:
    struct Kept {
        const Rig* rig = nullptr;
        const RigAnimation* animation = nullptr;
        float time = 0;
        std::vector<BonePose> poses;
    };

    std::array<Kept, 256> kept_;
};

}  // namespace

Skeleton::Skeleton(std::string_view rig, std::string_view skin) {
    SetRig(rig, skin);
}

// Both lookups come before the first assignment, so a wrong name leaves the old rig, skin and
// animation in place. An empty rig name clears them all.
void Skeleton::SetRig(std::string_view rig, std::string_view skin) {
    const Rig* newRig = rig.empty() ? nullptr : FindRig(rig);
    const RigSkin* newSkin = newRig ? newRig->FindSkin(skin) : nullptr;
    if (!rig.empty() && !newRig) return ReportFault(fmt::format("There is no rig \"{}\"", rig));
    if (newRig && !newSkin) return ReportFault(fmt::format("The rig \"{}\" has no skin \"{}\"", rig, skin));
    rig_ = newRig;
    skin_ = newSkin;
    current_ = next_ = {};
    time_ = 0;
}

void Skeleton::SetSkin(std::string_view skin) {
    const RigSkin* newSkin = rig_ ? rig_->FindSkin(skin) : nullptr;
    if (!newSkin) return ReportFault(fmt::format("The rig \"{}\" has no skin \"{}\"", rig(), skin));
    skin_ = newSkin;
}

void Skeleton::Play(std::string_view animation, Playback playback) {
    const RigAnimation* found = Require(animation);
    if (!found) return;
    current_ = {found, playback};
    next_ = {};
    time_ = 0;
}

// One cue can wait: a second call replaces it. With nothing playing there is no end to wait for,
// so the animation starts at once.
void Skeleton::Queue(std::string_view animation, Playback playback) {
    if (!current_.animation) return Play(animation, playback);
    if (const RigAnimation* found = Require(animation)) next_ = {found, playback};
}

void Skeleton::Seek(float seconds) {
    if (!current_.animation) return;
    const float duration = current_.animation->duration;
    const bool wraps = current_.playback == Playback::Loop && duration > 0;
    // With a duration of 2, a loop sought to 5 lands on 5 - 2 * 2 = 1, and one sought to -0.5
    // lands on 1.5, as floor rounds down. Otherwise the time stops at 0 or at the duration. A loop
    // of zero length goes that way too, which avoids dividing by zero.
    time_ = wraps ? seconds - std::floor(seconds / duration) * duration : std::clamp(seconds, 0.f, duration);
}

bool Skeleton::HasAnimation(std::string_view animation) const {
    return rig_ && rig_->FindAnimation(animation);
}

float Skeleton::Duration(std::string_view animation) const {
    const RigAnimation* found = Require(animation);
    return found ? found->duration : 0;
}

std::string_view Skeleton::rig() const {
    return rig_ ? rig_->name : std::string_view();
}

std::string_view Skeleton::skin() const {
    return skin_ ? skin_->name : std::string_view();
}

std::string_view Skeleton::animation() const {
    return current_.animation ? current_.animation->name : std::string_view();
}

void Skeleton::LateFrame() {
    if (!current_.animation) return;
    float time = time_ + Time::Delta(clock) * speed;
    // Checked before Seek wraps or clamps the time, or the end of a loop would be missed. The
    // excess carries over: at 2.1 of 2 seconds, the next animation starts at 0.1.
    if (next_.animation && time >= current_.animation->duration) {
        time -= current_.animation->duration;
        current_ = std::exchange(next_, {});
    }
    Seek(time);
}

void Skeleton::Draw(Painter& painter) const {
    if (!rig_) return;
    // The first argument lists the skeleton's values that the lambda reads, so one newly read
    // there belongs in the list too.
    painter.DrawAlike({{rig_, skin_, current_.animation}, time_, color, grey}, [&] {
        // The pictures of the parts lie apart, and are asked for together while the pose is worked out.
        for (const RigSkin::Part& part : skin_->parts) __builtin_prefetch(&part.picture->box);
        const auto& poses = RunState<Poses>().Of(*rig_, current_.animation, time_);
        for (const RigSkin::Part& part : skin_->parts) {
            const BonePose& pose = poses[part.bone];
            painter.Draw(*part.picture, pose.place, color.WithAlpha(color.a * pose.alpha), grey);
        }
    });
}

void Skeleton::PrefetchForDrawing() const {
    if (!rig_) return;
    PrefetchObject(skin_->parts.data(), skin_->parts.size() * sizeof(RigSkin::Part));
    PrefetchObject(rig_->bones.data(), rig_->bones.size() * sizeof(Rig::Bone));
    if (current_.animation) {
        PrefetchObject(current_.animation->tracks.data(), current_.animation->tracks.size() * sizeof(RigTrack));
    }
}

const RigAnimation* Skeleton::Require(std::string_view animation) const {
    const RigAnimation* found = rig_ ? rig_->FindAnimation(animation) : nullptr;
    if (!found) ReportFault(fmt::format("The rig \"{}\" has no animation \"{}\"", rig(), animation));
    return found;
}

bool RigExists(std::string_view name) {
    return FindRig(name) != nullptr;
}

}  // namespace engine
