#include "vorn_ps_manager.h"

namespace vorn_engine {

// The registries are empty until particles, distortions and letter effects land: nothing is
// registered and PS loads no template.
void RegisterDistortionEffects() {}
void RegisterEmitterTypes() {}
void RegisterAffectorTypes() {}
void LoadPsTable() {}
void ClearParticleTemplates() {}

}  // namespace vorn_engine
