// The pictures of lightning rays and explosions: the bolt that runs along a ray (pointing
// right; nodes turn it), the spark where a ray strikes, and the explosion sheets whose frames
// an alpha-window node plays.
#pragma once

#include "canvas.h"

namespace contentgen::blast_art {

constexpr int kBoltW = 112, kBoltH = 34;
Canvas Bolt();
constexpr int kSparkSize = 56;
Canvas Spark();
// kBlastFrames square frames side by side: a flash that swells into a fireball and fades.
constexpr int kBlastFrames = 8, kBlastCell = 128;
// hot: the core's colour, rim: the flame's.
Canvas BlastSheet(Argb hot, Argb rim);

}  // namespace contentgen::blast_art
