// Affectors: what happens to particles while they live. An affector belongs to its template
// and is shared by every system built from it, so it keeps no per-system state: what must be
// remembered per particle lives in the particle.
#pragma once

#include "vorn_factory_lua.h"
#include "vorn_lua.h"
#include "vorn_param_access.h"
#include "vorn_particle.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine {

class Affector;
using AffectorPtr = std::shared_ptr<Affector>;

class Affector : public ParamAccess {
public:
    Affector() = default;

    // The common keys (position, and the window's start_time and end_time when given), then
    // the kind's own.
    void Load(const StackValue& table);

    // The particles born in this emission step.
    virtual void InitParticles(Particle* const* particles, int count);
    // Every live particle, before their age advances by dt.
    virtual void Apply(Particle* const* particles, int count, float dt) = 0;
    virtual const char* TypeName() const = 0;
    // A new affector of the same kind with every field copied.
    virtual AffectorPtr Clone() const = 0;
    // The affector as a Lua table its loader reads back.
    std::string ToLua() const;

    std::vector<std::string> ParamNames() const override;
    std::string GetParam(const std::string& name) const override;
    void SetParam(const std::string& name, const std::string& text) override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

protected:
    Affector(const Affector&) = default;

    virtual void LoadFields(const StackValue& table);
    // The kind's own fields as Lua text, after the common ones.
    virtual std::string FieldsToLua() const = 0;
    // The kind's parameters.
    virtual std::vector<ParamSlot> ParamSlots() = 0;
    // The window is a span of each particle's life, as fractions of it: the particle is in
    // it during a step that starts after start_time and ends before end_time.
    bool InWindow(const Particle& particle, float dt) const;
    // The step carries the particle over the window's start.
    bool CrossesStart(const Particle& particle, float dt) const;

    bool enabled_ = true;
    ParticleVector position_;
    float start_time_ = 0;
    float end_time_ = 1;
};

// The loader the affector factory calls.
inline void LoadProduct(Affector& affector, const StackValue& table) { affector.Load(table); }

}  // namespace vorn_engine
