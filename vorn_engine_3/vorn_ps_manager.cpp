/*
 * Connects names to the code and data behind them: factories make emitters and affectors by type
 * name, and a map holds the loaded particle templates. The emitter and affector types must be
 * registered before LoadPsTable runs, because reading a template asks the factories for each of
 * its entries. CreateParticleSystem then looks up a template and gives it to a new system, which
 * shares it with the others of that name.
 */
#include "vorn_ps_manager.h"

#include "vorn_affector_forces.h"
#include "vorn_affector_spans.h"
#include "vorn_distortion_effects.h"
#include "vorn_emitter_shapes.h"
#include "vorn_log.h"
#include "vorn_particle_system.h"
#include "vorn_text_effects.h"

#include <map>

namespace vorn_engine {

namespace {

std::map<std::string, ParticleTemplatePtr> templates;
// Empty until LoadPsTable runs.
ParticleTemplatePtr default_template;

// Each instantiation is a plain function whose address a factory can store under a type name. The
// caller owns the object it returns.
template <class Base, class Product>
Base* Make() {
    return new Product();
}

// Systems asked for before the table is read get an empty template too, not none.
const ParticleTemplatePtr& DefaultTemplate() {
    // This also makes a new default after ClearParticleTemplates has dropped the old one.
    if (!default_template) default_template = std::make_shared<ParticleTemplate>();
    return default_template;
}

}  // namespace

// The name "wave" appears twice without a clash, since distortions and letter effects are
// registered separately.
void RegisterDistortionEffects() {
    RegisterDistortionEffect("flag", [] { return std::make_unique<FlagDistortionEffect>(); });
    RegisterDistortionEffect("twist", [] { return std::make_unique<TwistDistortionEffect>(); });
    RegisterDistortionEffect("rect", [] { return std::make_unique<RectDistortionEffect>(); });
    RegisterDistortionEffect("wave", [] { return std::make_unique<WaveDistortionEffect>(); });
    SetDistortionEffectMaker(&GetDistortionEffectByName);
    RegisterTextEffect("wave", [] { return std::make_unique<WaveTextEffect>(); });
    RegisterTextEffect("zoom", [] { return std::make_unique<ZoomTextEffect>(); });
    RegisterTextEffect("move", [] { return std::make_unique<MoveTextEffect>(); });
}

// A static inside the function is constructed on the first call, so registration does not depend
// on the order in which the source files' globals are initialised.
Factory<Emitter>& EmitterFactoryInstance() {
    static Factory<Emitter> factory;
    return factory;
}

Factory<Affector>& AffectorFactoryInstance() {
    static Factory<Affector> factory;
    return factory;
}

void RegisterEmitterTypes() {
    Factory<Emitter>& factory = EmitterFactoryInstance();
    factory.Register("point") = &Make<Emitter, PointEmitter>;
    factory.Register("line") = &Make<Emitter, LineEmitter>;
    factory.Register("rect") = &Make<Emitter, RectEmitter>;
    factory.Register("rect_border") = &Make<Emitter, RectBorderEmitter>;
    factory.Register("ellipse") = &Make<Emitter, EllipseEmitter>;
    factory.Register("ellipse_border") = &Make<Emitter, EllipseBorderEmitter>;
    factory.Register("triangle") = &Make<Emitter, TriangleEmitter>;
    factory.Register("poly") = &Make<Emitter, PolyEmitter>;
    factory.Register("poly_border") = &Make<Emitter, PolyBorderEmitter>;
}

void RegisterAffectorTypes() {
    Factory<Affector>& factory = AffectorFactoryInstance();
    factory.Register("linear_force") = &Make<Affector, LinearForceAffector>;
    factory.Register("radial_force") = &Make<Affector, RadialForceAffector>;
    factory.Register("tangential_force") = &Make<Affector, TangentialForceAffector>;
    factory.Register("rotation") = &Make<Affector, RotationAffector>;
    factory.Register("scale") = &Make<Affector, ScaleAffector>;
    factory.Register("color") = &Make<Affector, ColorAffector>;
}

void LoadParticleTemplates() { LoadPsTable(); }

void LoadPsTable() {
    // Set before the table check, so the default exists even when the script defines no PS.
    default_template = std::make_shared<ParticleTemplate>();
    const StackValue table = LuaState::Instance().GetGlobal("PS");
    if (!table.IsTable()) return;
    for (const std::string& name : table.GetKeys()) {
        ParticleTemplatePtr loaded;
        // The try block covers one name at a time, so an unreadable entry costs only its own
        // template and the loop goes on.
        try {
            loaded = LoadParticleTemplate(name);
        } catch (const Lua::Error&) {
            VORN_LOGF(LOG_ERROR, boost::format("particle system template [%1%] is not a table, skipped") % name);
            continue;
        }
        AddParticleTemplate(name, loaded);
    }
}

// The template is filled through a non-const pointer and returned as pointer to const, so it is
// read-only once it is shared. A Lua::Error from the lookup or from Load passes to the caller.
ParticleTemplatePtr LoadParticleTemplate(const std::string& name) {
    const std::shared_ptr<ParticleTemplate> loaded = std::make_shared<ParticleTemplate>();
    loaded->Load(LuaState::Instance().GetGlobal("PS").GetField(name), name);
    return loaded;
}

bool AddParticleTemplate(const std::string& name, const ParticleTemplatePtr& particle_template) {
    // emplace leaves an existing entry untouched and reports false in second, so running
    // LoadPsTable again adds new names but does not refresh old ones.
    if (templates.emplace(name, particle_template).second) return true;
    VORN_LOGF(LOG_WARNING, boost::format("particle system template [%1%] already exist") % name);
    return false;
}

ParticleTemplatePtr GetParticleTemplate(const std::string& name) {
    const auto it = templates.find(name);
    if (it != templates.end()) return it->second;
    VORN_LOGF(LOG_WARNING, boost::format("particle system template [%1%] not exist. using default") % name);
    return DefaultTemplate();
}

// An unknown name still gives a usable system: the default template has no emitters, so it emits
// nothing and IsActive answers false. The system is not fired here; ParticleSystemNode does that
// when it draws.
std::shared_ptr<ParticleSystem> CreateParticleSystem(const std::string& name) {
    const std::shared_ptr<ParticleSystem> system = std::make_shared<ParticleSystem>();
    system->SetTemplate(GetParticleTemplate(name));
    return system;
}

// The two factories keep their registrations, so LoadPsTable can fill the map again afterwards.
void ClearParticleTemplates() {
    templates.clear();
    default_template.reset();
}

}  // namespace vorn_engine
