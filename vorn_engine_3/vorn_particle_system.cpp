/*
 * Runs and draws a system from a pool whose records stay in place: live_ holds one pointer to each
 * record, and births and deaths only reorder those pointers and change live_count_. Update drops
 * the dead, has the template's emitters and affectors set up new particles in free records, then
 * moves and ages what is live. MoveTo, Fire and Stop act between steps, and Render draws the
 * result. Without a template nothing is emitted or drawn.
 */
#include "vorn_particle_system.h"

#include "vorn_timer.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

namespace {

// What every emitter runs until the system is first fired.
const float kUnfiredDuration = 5.0f;

void Rotate(float& x, float& y, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float rx = x * c - y * s;
    y = x * s + y * c;
    x = rx;
}

// 255 x owner x particle per channel, truncated; not clamped.
uint32_t PackColor(const ColorRGBA& owner, const ColorRGBA& particle) {
    const auto channel = [](float owner_factor, float particle_factor) {
        // The signed step gives a negative product a defined result, which a direct cast to
        // unsigned would not. Factors of 0.5 and 0.5 make 63.75, stored as 63.
        return static_cast<uint32_t>(static_cast<int32_t>(255.0f * owner_factor * particle_factor));
    };
    return (channel(owner.a, particle.a) << 24) + (channel(owner.r, particle.r) << 16) +
           (channel(owner.g, particle.g) << 8) + channel(owner.b, particle.b);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    for (int i = 0; i < kMaxParticles; ++i) {
        pool_[i].age = 2 * pool_[i].time_to_live;
        live_[i] = &pool_[i];
    }
    for (EmitterState& state : states_) state.duration = kUnfiredDuration;
}

// Copied pointers would still aim at the other pool, so each becomes its index there: where the
// other list starts with its record 7, this one starts with &pool_[7]. All entries are rebuilt,
// since Emit takes new particles from those behind live_count_.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : template_(other.template_),
      pool_(other.pool_),
      states_(other.states_),
      live_count_(other.live_count_),
      x_(other.x_),
      y_(other.y_),
      angle_(other.angle_),
      hscale_(other.hscale_),
      vscale_(other.vscale_) {
    // The same order, pointing into this pool.
    for (int i = 0; i < kMaxParticles; ++i) live_[i] = &pool_[other.live_[i] - other.pool_.data()];
}

void ParticleSystem::SetTransform(float angle, float hscale, float vscale) {
    angle_ = angle;
    hscale_ = hscale;
    vscale_ = vscale;
}

void ParticleSystem::Update() { Update(GetTimerDelta()); }

void ParticleSystem::Update(float dt) {
    RemoveDead();
    Emit(dt);
    Advance(dt);
}

void ParticleSystem::RemoveDead() {
    // In place and order-keeping for the survivors; the dead end up behind them.
    int kept = 0;
    // Swapping instead of overwriting keeps every record in the list exactly once. With A dead and
    // B, C alive, A B C becomes B A C, then B C A, and kept ends at 2.
    for (int i = 0; i < live_count_; ++i)
        if (live_[i]->age < live_[i]->time_to_live) std::swap(live_[kept++], live_[i]);
    live_count_ = kept;
}

void ParticleSystem::Emit(float dt) {
    if (!template_) return;
    const ParticleTemplate& t = *template_;
    const int emitters = t.EmitterCount();
    const int free = kMaxParticles - live_count_;
    std::array<int, ParticleTemplate::kMaxEmitters> counts;
    int total = 0;
    for (int i = 0; i < emitters; ++i) {
        counts[i] = t.GetEmitter(i)->Update(states_[i], dt);
        total += counts[i];
    }
    // With room for 10 and counts 7, 7 and 7, the factor is about 0.476 and each emitter gets 3,
    // so truncation may leave a place unused. The total is above zero here, so the division is
    // defined.
    if (total > free) {
        // Each emitter keeps its share of the room there is.
        const float factor = static_cast<float>(free) / static_cast<float>(total);
        total = 0;
        for (int i = 0; i < emitters; ++i) {
            counts[i] = static_cast<int>(static_cast<float>(counts[i]) * factor);
            total += counts[i];
        }
    }
    const int first = live_count_;
    live_count_ += total;
    int start = first;
    for (int i = 0; i < emitters; ++i) {
        t.GetEmitter(i)->Emit(&live_[start], counts[i]);
        start += counts[i];
    }
    for (int i = 0; i < t.AffectorCount(); ++i) {
        Affector& affector = *t.GetAffector(i);
        if (affector.IsEnabled()) affector.InitParticles(&live_[first], total);
    }
    const bool scale_once = t.ScalingType() == 1, rotate_once = t.RotationType() == 1;
    if (!scale_once && !rotate_once) return;
    for (int i = first; i < live_count_; ++i) {
        ParticleVector& position = live_[i]->position;
        // Type 1 fixes the owner's transform into the position once, at birth. Scaling comes
        // first, so it acts along the unrotated axes, the same order Render uses.
        if (scale_once) {
            position.x *= hscale_;
            position.y *= vscale_;
        }
        if (rotate_once) Rotate(position.x, position.y, angle_);
    }
}

void ParticleSystem::Advance(float dt) {
    // Affectors run before the move, so a velocity they change already counts in this step, also
    // for particles just emitted.
    if (template_) {
        for (int i = 0; i < template_->AffectorCount(); ++i) {
            Affector& affector = *template_->GetAffector(i);
            if (affector.IsEnabled()) affector.Apply(live_.data(), live_count_, dt);
        }
    }
    for (int i = 0; i < live_count_; ++i) {
        Particle& p = *live_[i];
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.age += dt;
    }
}

void ParticleSystem::MoveTo(float x, float y) {
    previous_x_ = x_;
    previous_y_ = y_;
    x_ = x;
    y_ = y;
    if (template_ && template_->MoveParticles()) return;
    // The shift is old minus new: going from 100 to 110 gives -10, so a particle at offset 5 goes
    // to -5 and is still drawn at 105.
    const float dx = previous_x_ - x_, dy = previous_y_ - y_;
    for (int i = 0; i < live_count_; ++i) {
        live_[i]->position.x += dx;
        live_[i]->position.y += dy;
    }
}

void ParticleSystem::Fire() {
    previous_x_ = x_;
    previous_y_ = y_;
    live_count_ = 0;
    if (!template_) return;
    for (int i = 0; i < template_->EmitterCount(); ++i) template_->GetEmitter(i)->InitState(states_[i]);
}

void ParticleSystem::Stop(bool kill) {
    if (template_)
        for (int i = 0; i < template_->EmitterCount(); ++i) template_->GetEmitter(i)->ClearState(states_[i]);
    if (kill) live_count_ = 0;
}

bool ParticleSystem::IsActive() const {
    if (!template_) return false;
    for (int i = 0; i < template_->EmitterCount(); ++i)
        if (template_->GetEmitter(i)->IsActive(states_[i])) return true;
    return false;
}

void ParticleSystem::Render(float x, float y, float angle, float hscale, float vscale, const ColorRGBA& color) {
    if (!template_) return;
    // Type 2 applies the owner's transform to the sprite alone, type 3 to the sprite and its
    // offset. Type 1 is left out because Emit has already applied it to the position.
    const int rotation = template_->RotationType(), scaling = template_->ScalingType();
    const float sprite_angle = rotation == 2 || rotation == 3 ? angle : 0.0f;
    const float offset_angle = rotation == 3 ? angle : 0.0f;
    const bool sprite_scaled = scaling == 2 || scaling == 3, offset_scaled = scaling == 3;
    const float sprite_h = sprite_scaled ? hscale : 1.0f, sprite_v = sprite_scaled ? vscale : 1.0f;
    const float offset_h = offset_scaled ? hscale : 1.0f, offset_v = offset_scaled ? vscale : 1.0f;
    for (int i = 0; i < live_count_; ++i) {
        const Particle& p = *live_[i];
        if (!p.sprite) continue;
        float ox = p.position.x * offset_h, oy = p.position.y * offset_v;
        if (offset_angle != 0.0f) Rotate(ox, oy, offset_angle);
        // Particles share their emitter's sprite, so the colour has to be set again before each
        // draw.
        p.sprite->SetColor(PackColor(color, p.color));
        p.sprite->RenderEx(x + ox, y + oy, sprite_angle + p.angle, sprite_h * p.scale, sprite_v * p.scale);
    }
}

}  // namespace vorn_engine
