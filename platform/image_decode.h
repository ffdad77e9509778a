// PNG and JPEG decoding from memory into 0xAARRGGBB texels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;  // rows of width texels, top row first
};

// False when the bytes are not an image SDL_image can read.
bool DecodeImage(const void* data, size_t size, DecodedImage& out);

// Writes texels as a PNG file; false on failure.
bool WritePng(const std::string& path, int width, int height, const uint32_t* texels);

}  // namespace platform
