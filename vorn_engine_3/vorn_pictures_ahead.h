// Pictures decoded ahead of their first load, while the window starts.
#pragma once

#include <string>

namespace vorn_engine {

// Decodes the pictures the node of that name in NODES draws: the textures of its images, of its
// fonts and of its children's. Their first load then uploads them without decoding. For the
// work beside the window's start, once the engine script has run: it reads that script's tables
// and the program's files and hands the bytes to the graphics' decoder, nothing else.
void ReadNodePicturesAhead(const std::string& node);

}  // namespace vorn_engine
