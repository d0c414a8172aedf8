#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ease.h"

namespace engine {

struct Picture;

/// What an animation does to one property of one bone.
struct RigTrack {
    enum Property { X, Y, Rotate, ScaleX, ScaleY, Alpha, kPropertyCount };

    struct Key {
        float time, value;
        Ease ease;
    };

    int bone;
    Property property;
    /// Where its keys are in the animation's: at least one, in order of time.
    int firstKey = 0, keyCount = 0;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    /// In order of bone.
    std::vector<RigTrack> tracks;
    /// The keys of all the tracks, in their order, so that a pose reads them from one place.
    std::vector<RigTrack::Key> keys;

    float ValueAt(const RigTrack& track, float time) const;
};

struct RigSkin {
    struct Part {
        const Picture* picture;
        int bone;
    };

    std::string name;
    /// From back to front.
    std::vector<Part> parts;
};

struct BonePose {
    /// From the skin's picture, with y up, to the skeleton's node.
    Affine place;
    float alpha;
};

/// A file of assets/rigs (see docs/art.md). It lives as long as the engine does.
struct Rig {
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent;
        /// With y up.
        Vec2 pivot;
        float alpha;
    };

    struct Part {
        std::string name;
        int bone;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::map<std::string, std::string, std::less<>> skinPictures;
    std::vector<RigAnimation> animations;

    const RigAnimation* FindAnimation(std::string_view animation) const;
    /// Cuts the skin's picture into its parts, the first time. Null when there is no such skin.
    const RigSkin* FindSkin(std::string_view skin) const;
    /// Fills `poses` with one for each bone. Without an animation, that is the rest pose.
    void Pose(const RigAnimation* animation, float time, std::vector<BonePose>& poses) const;

private:
    mutable std::map<std::string, RigSkin, std::less<>> skins_;
};

/// Null when there is no such rig. One that cannot be understood is a fault, the first time.
const Rig* FindRig(std::string_view name);
/// Throws when the text is not a sound rig.
Rig ParseRig(std::string name, std::string_view json);

}  // namespace engine
