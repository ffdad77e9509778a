// Writing canvases as PNG (with alpha) and JPEG files through SDL2_image.
#pragma once

#include <string>

#include "canvas.h"

namespace contentgen {

// Both throw std::runtime_error naming the file when writing fails.
void SavePng(const Canvas& canvas, const std::string& path);
void SaveJpeg(const Canvas& canvas, const std::string& path, int quality);

}  // namespace contentgen
