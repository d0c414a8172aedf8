/*
 * Reads rigs from JSON and keeps each under its name for later lookups. Parsing goes from bones to
 * parts, skins and animations, because parts and tracks name bones that must already have an
 * index. Names that match nothing, negative durations and unordered keys are thrown as errors, so
 * that posing can use the indices and key ranges without checking them. FindRig does the reading
 * on the first request for a name.
 */
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/world/rig.h"

namespace engine {

namespace {

using nlohmann::json;

[[noreturn]] void Reject(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, name));
}

// While the bones are still being read, this sees only the earlier ones, so a parent listed after
// its child, or a bone that is its own parent, is rejected. Pose depends on that order. Of bones
// with the same name, the first is found.
int BoneIndex(const Rig& rig, const std::string& name) {
    for (int i = 0; i < std::ssize(rig.bones); ++i) {
        if (rig.bones[i].name == name) return i;
    }
    Reject("there is no bone", name);
}

RigTrack::Property PropertyNamed(const std::string& name) {
    // The position found here becomes the enum value, so the names must keep the order of
    // RigTrack::Property.
    constexpr std::array<std::string_view, RigTrack::kPropertyCount> kNames{"x",      "y",      "rotate",
                                                                            "scaleX", "scaleY", "alpha"};
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) Reject("there is no property", name);
    return static_cast<RigTrack::Property>(found - kNames.begin());
}

// A key is an array of time, value and optionally an ease: [0.5, 10] means 10 at 0.5 with
// InOutSine. The ease shapes the way to this key from the one before it.
RigTrack::Key ReadKey(const json& key) {
    const std::string easeName = key.size() > 2 ? key.at(2).get<std::string>() : "InOutSine";
    const auto ease = EaseNamed(easeName);
    if (!ease) Reject("there is no ease", easeName);
    return {key.at(0).get<float>(), key.at(1).get<float>(), *ease};
}

RigAnimation ReadAnimation(const Rig& rig, const std::string& name, const json& source) {
    RigAnimation animation{name, source.at("duration").get<float>()};
    if (animation.duration < 0) Reject("the duration is negative in", name);
    struct Read {
        RigTrack track;
        std::vector<RigTrack::Key> keys;
    };
    std::vector<Read> tracks;
    for (const auto& bone : source.at("tracks").items()) {
        for (const auto& property : bone.value().items()) {
            Read read{{BoneIndex(rig, bone.key()), PropertyNamed(property.key())}, {}};
            for (const json& key : property.value()) read.keys.push_back(ReadKey(key));
            // Equal times pass, which lets a value jump at one moment.
            const auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
            if (!std::is_sorted(read.keys.begin(), read.keys.end(), earlier)) Reject("keys are out of order in", name);
            // ValueAt reads a first key unconditionally, so a property without keys gets no track
            // and keeps its rest value.
            if (!read.keys.empty()) tracks.push_back(std::move(read));
        }
    }
    // The JSON object yields bones by name, but Pose passes through the tracks once, in order of
    // bone index.
    std::sort(tracks.begin(), tracks.end(), [](const Read& a, const Read& b) { return a.track.bone < b.track.bone; });
    for (Read& read : tracks) {
        // Tracks of 3 and 2 keys get firstKey 0 and 3 in the shared list.
        read.track.firstKey = static_cast<int>(animation.keys.size());
        read.track.keyCount = static_cast<int>(read.keys.size());
        animation.keys.insert(animation.keys.end(), read.keys.begin(), read.keys.end());
        animation.tracks.push_back(read.track);
    }
    return animation;
}

struct Rigs {
    std::map<std::string, std::optional<Rig>, std::less<>> byName;
};

}  // namespace

Rig ParseRig(std::string name, std::string_view text) {
    const json source = json::parse(text);
    Rig rig;
    rig.name = std::move(name);
    for (const json& bone : source.at("bones")) {
        const json& pivot = bone.at("pivot");
        // The file's pivots have y pointing down, hence the minus. A bone without a parent gets
        // -1, and one without an alpha is opaque.
        rig.bones.push_back({bone.at("name").get<std::string>(),
                             bone.contains("parent") ? BoneIndex(rig, bone.at("parent").get<std::string>()) : -1,
                             {pivot.at(0).get<float>(), -pivot.at(1).get<float>()},
                             bone.value("alpha", 1.f)});
    }
    for (const json& part : source.at("parts")) {
        rig.parts.push_back({part.at("name").get<std::string>(), BoneIndex(rig, part.at("bone").get<std::string>())});
    }
    for (const auto& skin : source.at("skins").items()) rig.skinPictures[skin.key()] = skin.value().get<std::string>();
    for (const auto& animation : source.at("animations").items()) {
        rig.animations.push_back(ReadAnimation(rig, animation.key(), animation.value()));
    }
    return rig;
}

const Rig* FindRig(std::string_view name) {
    auto& rigs = RunState<Rigs>().byName;
    auto entry = rigs.find(name);
    if (entry == rigs.end()) {
        // The empty entry goes in before the file is read, so a missing or rejected rig stays
        // known as null and is not read again on later calls.
        entry = rigs.emplace(name, std::nullopt).first;
        const std::string path = "rigs/" + entry->first + ".json";
        if (Assets::Exists(path)) Guarded(path, [&] { entry->second = ParseRig(entry->first, Assets::Read(path)); });
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
