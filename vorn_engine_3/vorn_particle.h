// One particle of a particle system, and the per-system timing state of one emitter.
#pragma once

#include "vorn_lua.h"
#include "vorn_sprite.h"

#include <cstdint>

namespace vorn_engine {

struct ParticleVector {
    float x = 0, y = 0;
};

struct Particle {
    // Relative to the system origin; the system position is added when drawing.
    ParticleVector position;
    // Units per second.
    ParticleVector velocity;
    // Radians, added to the system's sprite rotation when drawing.
    float angle = 0;
    float angular_velocity = 0;
    float scale = 1;
    float scale_velocity = 0;
    ColorRGBA color;
    ColorRGBA color_velocity{0, 0, 0, 0};
    // Seconds; the particle is dead once age reaches time_to_live.
    float age = 0;
    float time_to_live = 1;
    // The sprite of the emitter that emitted it, shared by all its particles.
    SpritePtr sprite;
};

// Where one emitter stands in one system: a start delay, then emission phases with idle
// time between them.
struct EmitterState {
    float duration = 0;
    float start_delay = 0;
    float idle = 0;
    int32_t repeats = 0;
    // The fraction of a particle carried from one step to the next.
    float carry = 0;
    // Emits until stopped; kept apart from the duration so that no finite phase can
    // count down onto the endless marker.
    bool endless = false;
};

}  // namespace vorn_engine
