#include "vorn_ps_manager.h"

namespace vorn_engine {

// The effect kinds join these registries as they are built; until then none is known.
void RegisterDistortionEffects() {}
void RegisterEmitterTypes() {}
void RegisterAffectorTypes() {}
void LoadPsTable() {}
void ClearParticleTemplates() {}

}  // namespace vorn_engine
