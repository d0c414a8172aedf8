#pragma once

#include "engine/world/particles.h"
#include "scenes/kit/box.h"
#include "scenes/kit/theme.h"

// Things that move by themselves, on real time, for as long as they are shown.
namespace game::kit {

/// Slowly turning light to put behind a prize, usually 600 across.
Node& Rays(Node& parent, const Box& box = {}, Color color = Palette::Gold);
Image& Glow(Node& parent, const Box& box = {}, Color color = Palette::Gold);
/// Stars that twinkle all over the box, usually 300 across.
Particles& Sparkles(Node& parent, const Box& box = {});
Node& Spinner(Node& parent, std::string name, const Box& box = {});

// These add to a node's own position, scale or rotation, and return the node. Periods are in seconds.

Node& Bob(Node& node, float height = 12, float period = 1.8f);
Node& Pulse(Node& node, float amount = 0.06f, float period = 1.1f);
Node& Sway(Node& node, float degrees = 5, float period = 1.6f);
Node& Spin(Node& node, float degreesPerSecond);

Particles& Emitter(Node& parent, std::string name, const Box& box, ParticleStyle style);

/// Bursts wait for Particles::Play, unless their `playWhenEnabled` is set.
namespace Burst {
ParticleStyle Stars(Color color = Palette::Gold);
ParticleStyle Confetti();
ParticleStyle Coins(std::string picture = "icons/gold");
ParticleStyle Dust();
}  // namespace Burst

}  // namespace game::kit
