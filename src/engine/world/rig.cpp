/*
 * Turns a rig's keyed animations into one placement and opacity per bone, and finds the pictures
 * that a skin hangs on those bones. Pose walks the bones and the animation's tracks side by side,
 * asks ValueAt for each keyed property and builds every bone upon its parent's finished pose. This
 * relies on parents coming before children and on tracks being in order of bone.
 */
#include "engine/world/rig.h"

#include <array>

#include "engine/render/picture.h"

namespace engine {

// Before the first key its value holds, and after the last key the last one's. Between keys at 1
// and 3, a time of 2 hands 0.5 to the later key's ease. Of keys with equal times the last wins,
// and since `next` is strictly later than `time`, the divisor is never zero.
float RigAnimation::ValueAt(const RigTrack& track, float time) const {
    const auto first = keys.begin() + track.firstKey, end = first + track.keyCount;
    const auto next = std::find_if(first, end, [time](const RigTrack::Key& key) { return key.time > time; });
    if (next == first) return next->value;
    const RigTrack::Key& last = *(next - 1);
    if (next == end) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

const RigAnimation* Rig::FindAnimation(std::string_view animation) const {
    for (const RigAnimation& candidate : animations) {
        if (candidate.name == animation) return &candidate;
    }
    return nullptr;
}

const RigSkin* Rig::FindSkin(std::string_view skin) const {
    if (const auto known = skins_.find(skin); known != skins_.end()) return &known->second;
    const auto picture = skinPictures.find(skin);
    if (picture == skinPictures.end() || !PictureExists(picture->second)) return nullptr;

    // Map entries stay where they are when others are added, so pointers handed out earlier remain
    // valid.
    RigSkin& cut = skins_[picture->first];
    cut.name = skin;
    for (const Part& part : parts) {
        const std::string partPicture = picture->second + '#' + part.name;
        // A skin may lack pictures for some parts; those are left out.
        if (PictureExists(partPicture)) cut.parts.push_back({FindPicture(partPicture), part.bone});
    }
    return &cut;
}

void Rig::Pose(const RigAnimation* animation, float time, std::vector<BonePose>& poses) const {
    poses.clear();
    std::size_t next = 0;
    for (const Bone& bone : bones) {
        // The rest values, in the order of RigTrack::Property; a track replaces its own and the
        // others stand.
        std::array<float, RigTrack::kPropertyCount> value{0, 0, 0, 1, 1, bone.alpha};
        const int index = static_cast<int>(poses.size());
        for (; animation && next < animation->tracks.size() && animation->tracks[next].bone == index; ++next) {
            const RigTrack& track = animation->tracks[next];
            value[track.property] = animation->ValueAt(track, time);
        }

        // The keys are in the picture's terms, where y points down and angles run clockwise.
        Affine local = Affine::Of(bone.pivot + Vec2{value[RigTrack::X], -value[RigTrack::Y]}, -value[RigTrack::Rotate],
                                  {value[RigTrack::ScaleX], value[RigTrack::ScaleY]});
        // Makes the bone turn and scale about its pivot: without keys the pivot maps to itself,
        // and the X and Y tracks move it from there.
        local.origin = local * -bone.pivot;
        const BonePose parent = bone.parent < 0 ? BonePose{{}, 1} : poses[bone.parent];
        poses.push_back({parent.place * local, parent.alpha * Clamp01(value[RigTrack::Alpha])});
    }
}

}  // namespace engine
