/*
 * Decides how many particles are due in a step and gives each new one its place and starting
 * values. Update does the counting on the EmitterState passed in and Emit does the filling, so the
 * emitter itself stays unchanged and one can serve several systems. A state must go through
 * InitState first. It then passes through start delay, emission and idle time, and each repeat
 * goes back to emission without the delay.
 */
#include "vorn_emitter.h"

#include "vorn_random.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

namespace {

const char* const kDefaultSprite = "default_image";
// Compared for exact equality, so a duration of -2 is not endless but already over.
const float kEndless = -1.0f;

float Number(const StackValue& table, const char* key) {
    return static_cast<float>(table.GetField(key).ToNumber());
}

}  // namespace

Emitter::Emitter() : sprite_(GetSpriteByName(kDefaultSprite, true)) {}

void Emitter::LoadFromLua(const StackValue& table) {
    const LuaVector position = ReadLuaVector(table.GetField("position"));
    fields_.position = ParticleVector{position.x, position.y};
    fields_.width = Number(table, "width");
    fields_.height = Number(table, "height");
    fields_.duration = Number(table, "duration");
    fields_.start_time = Number(table, "start_time");
    fields_.idle_time = Number(table, "idle_time");
    fields_.repeat_count = table.GetField("repeat_count").ToInt();
    fields_.emission_rate = Number(table, "emission_rate");
    fields_.time_to_live_min = Number(table, "time_to_live_min");
    fields_.time_to_live_max = Number(table, "time_to_live_max");
    fields_.velocity_min = Number(table, "velocity_min");
    fields_.velocity_max = Number(table, "velocity_max");
    fields_.direction = Number(table, "direction");
    fields_.spread = Number(table, "spread");
    sprite_ = GetSpriteByName(table.GetField("sprite").ToString(), true);
    // The blend mode is kept on the sprite, not in fields_, which is why ToLua asks the sprite for
    // it.
    sprite_->SetBlendMode(table.GetField("blend_mode").ToInt());
    LoadShape(table);
}

void Emitter::LoadShape(const StackValue&) {}

std::string Emitter::ToLua() const {
    const EmitterFields& f = fields_;
    return std::string("{ type = \"") + TypeName() + "\";" + WriteLuaPairField("position", f.position.x, f.position.y) +
           WriteLuaFloatField("width", f.width) + WriteLuaFloatField("height", f.height) +
           WriteLuaFloatField("duration", f.duration) + WriteLuaFloatField("start_time", f.start_time) +
           WriteLuaFloatField("idle_time", f.idle_time) + WriteLuaIntField("repeat_count", f.repeat_count) +
           WriteLuaFloatField("emission_rate", f.emission_rate) +
           WriteLuaFloatField("time_to_live_min", f.time_to_live_min) +
           WriteLuaFloatField("time_to_live_max", f.time_to_live_max) +
           WriteLuaFloatField("velocity_min", f.velocity_min) + WriteLuaFloatField("velocity_max", f.velocity_max) +
           WriteLuaFloatField("direction", f.direction) + WriteLuaFloatField("spread", f.spread) +
           WriteLuaIntField("blend_mode", sprite_->GetBlendMode()) + ShapeToLua() + "}";
}

std::string Emitter::ShapeToLua() const { return std::string(); }

std::vector<ParamSlot> Emitter::ParamSlots() { return {}; }

std::vector<std::string> Emitter::ParamNames() const {
    // ParamSlots is non-const because its slots point at writable fields; the cast lets the const
    // getters use the same list.
    return ParamSlotNames(const_cast<Emitter*>(this)->ParamSlots());
}

std::string Emitter::GetParam(const std::string& name) const {
    return GetParamSlot(const_cast<Emitter*>(this)->ParamSlots(), name);
}

void Emitter::SetParam(const std::string& name, const std::string& text) { SetParamSlot(ParamSlots(), name, text); }

void Emitter::InitState(EmitterState& state) const {
    state.duration = fields_.duration;
    state.endless = fields_.duration == kEndless;
    state.start_delay = fields_.start_time;
    state.idle = fields_.idle_time;
    // Counts the rounds after the first: a repeat_count of 2 gives three emission periods.
    state.repeats = fields_.repeat_count;
    state.carry = 0;
}

// Afterwards IsActive is false and Update returns 0. The carry is left alone, as InitState zeroes
// it before the next run.
void Emitter::ClearState(EmitterState& state) const {
    state.duration = 0;
    state.endless = false;
    state.start_delay = 0;
    state.idle = 0;
    state.repeats = 0;
}

bool Emitter::IsActive(const EmitterState& state) const {
    // A negative repeat count keeps the state active for good. The idle time after the last round
    // does not count as active.
    return state.repeats != 0 || state.duration > 0 || state.endless;
}

int Emitter::Update(EmitterState& state, float dt) const {
    if (state.start_delay > 0) {
        // The step that uses up the delay emits nothing, and its surplus time is not passed on to
        // the emission.
        state.start_delay -= dt;
        return 0;
    }
    if (state.endless || state.duration > 0) {
        if (!state.endless) state.duration -= dt;
        // The fraction is carried over so that short steps still add up: at rate 10 and dt 0.016
        // each step adds 0.16, the seventh reaches 1.12, and one particle is emitted with 0.12
        // kept.
        const float x = dt * fields_.emission_rate + state.carry;
        const float whole = std::trunc(x);
        state.carry = x - whole;
        // A negative rate emits nothing rather than a negative count.
        return std::max(0, static_cast<int>(whole));
    }
    if (state.idle > 0) {
        state.idle -= dt;
        return 0;
    }
    if (state.repeats != 0) {
        // A negative count is never lowered, so it repeats without end. This step only rearms the
        // state; emission resumes with the next call.
        if (state.repeats > 0) --state.repeats;
        state.duration = fields_.duration;
        state.endless = fields_.duration == kEndless;
        state.idle = fields_.idle_time;
    }
    return 0;
}

void Emitter::Emit(Particle* const* particles, int count) const {
    for (int i = 0; i < count; ++i) {
        Particle& particle = *particles[i];
        // Placed before InitParticle, so the shape's random numbers are drawn ahead of life, speed
        // and angle; swapping the calls would change the sequence a given seed produces.
        particle.position = Place();
        InitParticle(particle);
    }
}

void Emitter::InitParticle(Particle& particle) const {
    particle.age = 0;
    particle.time_to_live = RandomFloat(fields_.time_to_live_min, fields_.time_to_live_max);
    const float speed = RandomFloat(fields_.velocity_min, fields_.velocity_max);
    // The spread is centred on the direction: direction 1 with spread 0.5 gives angles from 0.75
    // to 1.25.
    const float angle = fields_.direction + RandomFloat(-fields_.spread / 2, fields_.spread / 2);
    particle.velocity = ParticleVector{speed * std::cos(angle), speed * std::sin(angle)};
    particle.color = ColorRGBA();
    particle.scale = 1;
    particle.sprite = sprite_;
    particle.angle = 0;
}

}  // namespace vorn_engine
