// A capture of the program's window (x11_window::Capture): its pixels, how many differ from
// another capture's in a rectangle, and a PPM file of it for a person to look at; captures
// until one shows what a test looks for.
#pragma once

#include "x11_window.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int Differences(const Shot& other, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != other.At(x, y);
        return n;
    }
    // A binary PPM, for a person to look at.
    void Save(const std::filesystem::path& path) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (uint32_t c : pixels) {
            const char rgb[3] = {static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                                 static_cast<char>(c & 0xFF)};
            out.write(rgb, 3);
        }
    }
};

// Captures the window until `test` holds for the capture, at most for `seconds` (a bound a loaded
// machine keeps well inside); the last one.
template <class Test>
Shot CaptureUntil(unsigned long window, Test test, int seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Shot shot;
    for (;;) {
        x11_window::Capture(window, &shot.width, &shot.height, &shot.pixels);
        if (test(shot) || std::chrono::steady_clock::now() > end) return shot;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
