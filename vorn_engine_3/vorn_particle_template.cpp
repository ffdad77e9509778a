#include "vorn_particle_template.h"

#include "vorn_log.h"
#include "vorn_ps_manager.h"

#include <array>
#include <string>

namespace vorn_engine {

namespace {

// Appends the products the factory makes of the list's entries, up to the room there is.
template <class Product, std::size_t N>
void LoadList(const StackValue& list, const Factory<Product>& factory, const char* kind,
              const std::string& name, std::array<std::shared_ptr<Product>, N>& room, int& count) {
    // A string would give its length; only a table lists entries.
    const int length = list.IsTable() ? list.Length() : 0;
    for (int i = 1; i <= length; ++i) {
        if (count == static_cast<int>(N)) {
            VORN_LOGF(LOG_WARNING, boost::format("particle system template [%1%] has %2% %3%s, keeping the first %4%") %
                                       name % length % kind % N);
            return;
        }
        std::shared_ptr<Product> product;
        try {
            product = factory.CreateFromLua(list.GetAt(i));
        } catch (const Lua::Error&) {
            VORN_LOGF(LOG_ERROR, boost::format("particle system template [%1%]: %2% %3% is not readable, skipped") %
                                     name % kind % i);
        }
        if (product) room[static_cast<std::size_t>(count++)] = product;
    }
}

}  // namespace

void ParticleTemplate::Load(const StackValue& table, const std::string& name) {
    move_particles_ = table.GetField("move_particles").ToBool();
    // Only a Lua number counts; a numeric string leaves the default.
    const StackValue rotation = table.GetField("rotation_type");
    if (rotation.Type() == Lua::TYPE_NUMBER) rotation_type_ = rotation.ToInt();
    const StackValue scaling = table.GetField("scaling_type");
    if (scaling.Type() == Lua::TYPE_NUMBER) scaling_type_ = scaling.ToInt();
    LoadList(table.GetField("emitters"), EmitterFactoryInstance(), "emitter", name, emitters_, emitter_count_);
    LoadList(table.GetField("affectors"), AffectorFactoryInstance(), "affector", name, affectors_, affector_count_);
}

}  // namespace vorn_engine
