// The milestones a player would show a friend, kept as PNG files in the build tree's
// milestones folder (build-test/milestones/) once a window test has checked their colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace milestone_shot {

// Writes `name`.png of the captured window (0xAARRGGBB pixels, rows top first) into the
// milestones folder, made when missing; false, with the reason on stderr, when it failed.
bool Keep(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace milestone_shot
