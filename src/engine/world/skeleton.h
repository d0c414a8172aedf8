#pragma once

#include <string>
#include <string_view>

#include "engine/render/graphic.h"

namespace engine {

struct Rig;
struct RigAnimation;
struct RigSkin;

enum class Playback { Once, Loop };

/// An animated rig from assets/rigs (see docs/art.md), standing on its node's origin and measured in canvas units.
/// Graphic::color tints it. A missing rig, skin or animation is a fault, and changes nothing.
class Skeleton final : public Graphic {
public:
    float speed = 1;
    Clock clock = Clock::Game;

    Skeleton() = default;
    Skeleton(std::string_view rig, std::string_view skin);

    /// Shows the rig in its rest pose. The empty name shows nothing.
    void SetRig(std::string_view rig, std::string_view skin);
    void SetSkin(std::string_view skin);
    /// From its start. Played once, it holds its last pose.
    void Play(std::string_view animation, Playback playback = Playback::Once);
    /// Plays `animation` when the current one has reached its end.
    void Queue(std::string_view animation, Playback playback);
    void Seek(float seconds);

    bool HasAnimation(std::string_view animation) const;
    float Duration(std::string_view animation) const;
    std::string_view rig() const;
    std::string_view skin() const;
    std::string_view animation() const;

    void LateFrame() override;
    void Draw(Painter& painter) const override;
    void PrefetchForDrawing() const override;

private:
    struct Cue {
        const RigAnimation* animation = nullptr;
        Playback playback = Playback::Once;
    };

    const RigAnimation* Require(std::string_view animation) const;

    const Rig* rig_ = nullptr;
    const RigSkin* skin_ = nullptr;
    Cue current_, next_;
    float time_ = 0;
};

bool RigExists(std::string_view name);

}  // namespace engine
