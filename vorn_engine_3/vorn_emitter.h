// Emitters: when a particle system emits, how many particles a step, where each is born
// and with which life, speed, direction and sprite. An emitter belongs to its template and
// never changes while systems run; each system keeps the emitter's timing in an EmitterState.
#pragma once

#include "vorn_factory_lua.h"
#include "vorn_lua.h"
#include "vorn_param_access.h"
#include "vorn_particle.h"
#include "vorn_sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorn_engine {

// The keys every emitter reads, with the values of a fresh emitter. Angles in radians from
// +x toward +y; times in seconds; -1 as duration or repeat count means endless.
struct EmitterFields {
    ParticleVector position;
    float width = 0;
    float height = 0;
    float duration = 5;
    float start_time = 0;
    float idle_time = 0;
    int32_t repeat_count = 0;
    float emission_rate = 10;
    float time_to_live_min = 2, time_to_live_max = 2;
    float velocity_min = 50, velocity_max = 50;
    float direction = 0;
    float spread = 6.28f;
};

class Emitter;
using EmitterPtr = std::shared_ptr<Emitter>;

// The shapes' own numeric parameters (the points of a line or triangle) are open to editing
// tools; the common fields are not.
class Emitter : public ParamAccess {
public:
    // The fields of a fresh emitter and the sprite of "default_image".
    Emitter();
    ~Emitter() override = default;

    // Every key read (absent ones give 0), the sprite with its blend flags, then the shape.
    void LoadFromLua(const StackValue& table);

    // Timing on one system's state.
    void InitState(EmitterState& state) const;
    void ClearState(EmitterState& state) const;
    bool IsActive(const EmitterState& state) const;
    // The number of particles to emit in a step of dt seconds.
    int Update(EmitterState& state, float dt) const;

    // Places each particle by the shape's rule, then initialises it.
    void Emit(Particle* const* particles, int count) const;
    // Life, speed and direction drawn in that order; colour, scale, angle and sprite reset.
    void InitParticle(Particle& particle) const;

    virtual const char* TypeName() const = 0;
    // A new emitter equal to this one, sharing its sprite.
    virtual EmitterPtr Clone() const = 0;
    // The emitter as a Lua table its loader reads back (the sprite's name is not written).
    std::string ToLua() const;

    std::vector<std::string> ParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    const EmitterFields& Fields() const { return fields_; }
    const SpritePtr& GetSprite() const { return sprite_; }

protected:
    Emitter(const Emitter&) = default;

    // Reads the shape's own keys; most shapes have none.
    virtual void LoadShape(const StackValue& table);
    // Where the shape puts a new particle, drawing its random numbers first.
    virtual ParticleVector Place() const = 0;
    // The shape's own fields as Lua text, after the common ones.
    virtual std::string ShapeToLua() const;
    // The shape's own parameters; none in most shapes.
    virtual std::vector<ParamSlot> ParamSlots();

    EmitterFields fields_;
    SpritePtr sprite_;
};

// The loader the emitter factory calls.
inline void LoadProduct(Emitter& emitter, const StackValue& table) { emitter.LoadFromLua(table); }

}  // namespace vorn_engine
