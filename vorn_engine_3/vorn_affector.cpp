/*
 * Loads, saves and edits the fields that affectors share, and tells whether a simulation step
 * falls in a particle's active window. Load and ToLua handle the common fields and pass the rest
 * to the kind's own hooks, while parameter access runs through the slots that ParamSlots returns.
 */
#include "vorn_affector.h"

namespace vorn_engine {

void Affector::Load(const StackValue& table) {
    const LuaVector position = ReadLuaVector(table.GetField("position"));
    position_ = ParticleVector{position.x, position.y};
    const StackValue start = table.GetField("start_time");
    // A missing key leaves the field as it was; on a fresh affector that is 0 here and 1 for the
    // end, a window covering the whole life.
    if (!start.IsNil()) start_time_ = static_cast<float>(start.ToNumber());
    const StackValue end = table.GetField("end_time");
    if (!end.IsNil()) end_time_ = static_cast<float>(end.ToNumber());
    LoadFields(table);
}

void Affector::LoadFields(const StackValue&) {}

void Affector::InitParticles(Particle* const*, int) {}

std::string Affector::ToLua() const {
    return std::string("{ type = \"") + TypeName() + "\";" + WriteLuaPairField("position", position_.x, position_.y) +
           WriteLuaFloatField("start_time", start_time_) + WriteLuaFloatField("end_time", end_time_) +
           FieldsToLua() + "}";
}

std::vector<std::string> Affector::ParamNames() const {
    // ParamSlots is non-const because its slots hold writable pointers to the fields, hence the
    // cast here.
    return ParamSlotNames(const_cast<Affector*>(this)->ParamSlots());
}

std::string Affector::GetParam(const std::string& name) const {
    return GetParamSlot(const_cast<Affector*>(this)->ParamSlots(), name);
}

void Affector::SetParam(const std::string& name, const std::string& text) { SetParamSlot(ParamSlots(), name, text); }

bool Affector::InWindow(const Particle& p, float dt) const {
    // The step must fit whole: with a life of 2 and a window of 0.25 to 0.75, age 1.45 and dt 0.1
    // give 1.55, past 1.5, so that step is left out.
    return start_time_ * p.time_to_live <= p.age && p.age + dt < end_time_ * p.time_to_live;
}

bool Affector::CrossesStart(const Particle& p, float dt) const {
    const float start = start_time_ * p.time_to_live;
    // Strict on the left, so a particle of age 0 does not cross a start of 0; span affectors set
    // such particles up in InitParticles instead.
    return p.age < start && start <= p.age + dt;
}

}  // namespace vorn_engine
