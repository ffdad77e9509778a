// Registries of the engine's visual effects: image-grid distortions, letter effects,
// particle emitter shapes and affectors, and the particle templates of the table PS.
#pragma once

#include "vorn_affector.h"
#include "vorn_emitter.h"
#include "vorn_factory_lua.h"
#include "vorn_particle_template.h"

#include <memory>
#include <string>

namespace vorn_engine {

class ParticleSystem;

// Fills the registries of the grid distortions and the letter effects and makes the grid
// nodes find their effects there (start-up).
void RegisterDistortionEffects();

// The two product registries, made on first use and kept until exit.
Factory<Emitter>& EmitterFactoryInstance();
Factory<Affector>& AffectorFactoryInstance();
// Fill the registries with the emitter shapes and the affector kinds (start-up).
void RegisterEmitterTypes();
void RegisterAffectorTypes();

// The staged loader's particle step: LoadPsTable.
void LoadParticleTemplates();
// Loads every template of PS; a name already loaded keeps its first template (logged).
void LoadPsTable();
// The template of that entry of PS.
ParticleTemplatePtr LoadParticleTemplate(const std::string& name);
// False, keeping the first, when the name is already there.
bool AddParticleTemplate(const std::string& name, const ParticleTemplatePtr& particle_template);
// The template of that name, else (logged) the empty default template.
ParticleTemplatePtr GetParticleTemplate(const std::string& name);
// A new system on the template of that name.
std::shared_ptr<ParticleSystem> CreateParticleSystem(const std::string& name);
// Forgets every template (shutdown); systems keep the templates they hold.
void ClearParticleTemplates();

}  // namespace vorn_engine
