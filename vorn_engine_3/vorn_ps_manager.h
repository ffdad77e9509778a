// Registries of the engine's visual effects: image-grid distortions, letter effects,
// particle emitter shapes and affectors, and the particle templates of the table PS.
#pragma once

namespace vorn_engine {

void RegisterDistortionEffects();
void RegisterEmitterTypes();
void RegisterAffectorTypes();
// Loads every template of PS into a fresh registry.
void LoadPsTable();
void ClearParticleTemplates();

}  // namespace vorn_engine
