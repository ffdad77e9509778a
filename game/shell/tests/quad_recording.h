// A frame's quads written as text lines (where each quad lies, its colours and blend, and the
// texels it shows, sampled so that the same picture from other textures or other places in
// them still matches), checked against a recording kept in the fixtures, and the draw calls
// they make. QUORVANE_UPDATE_RECORDING=1 writes the recordings anew after a change that is
// meant to alter the picture.
#pragma once

#include <gtest/gtest.h>

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics.h"

namespace shell_test {

// Texels of the quad's texture rectangle on a 3 by 3 grid; the small bias keeps a sample that
// lands on a texel edge on the same texel whatever the texture's size.
inline std::string SampledTexels(platform::Graphics& graphics, const platform::Quad& quad) {
    if (!quad.tex) return "-";
    const int width = graphics.Texture_GetWidth(quad.tex), height = graphics.Texture_GetHeight(quad.tex);
    const uint32_t* texels = graphics.Texture_Lock(quad.tex, true, 0, 0, 0, 0);
    if (!texels) return "?";
    float u0 = quad.v[0].tx, u1 = u0, v0 = quad.v[0].ty, v1 = v0;
    for (const platform::Vertex& v : quad.v) {
        u0 = std::min(u0, v.tx), u1 = std::max(u1, v.tx);
        v0 = std::min(v0, v.ty), v1 = std::max(v1, v.ty);
    }
    std::string out;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const float u = u0 + (u1 - u0) * (2 * i + 1) / 6.0f, v = v0 + (v1 - v0) * (2 * j + 1) / 6.0f;
            const int x = std::clamp(static_cast<int>(std::floor(u * width + 0.001f)), 0, width - 1);
            const int y = std::clamp(static_cast<int>(std::floor(v * height + 0.001f)), 0, height - 1);
            out += (boost::format(" %08x") % texels[static_cast<size_t>(y) * width + x]).str();
        }
    graphics.Texture_Unlock(quad.tex);
    return out;
}

inline std::string QuadLine(platform::Graphics& graphics, const platform::RecordedQuad& recorded) {
    std::string line = (boost::format("%1% b%2%") % recorded.frame % recorded.quad.blend).str();
    for (const platform::Vertex& v : recorded.quad.v)
        line += (boost::format(" (%.2f,%.2f %08x)") % v.x % v.y % v.col).str();
    return line + " |" + SampledTexels(graphics, recorded.quad) + "\n";
}

// The quads of the frames, as lines.
inline std::string RecordFrames(platform::Graphics& graphics, const std::vector<platform::RecordedQuad>& quads,
                                int frame) {
    std::ostringstream out;
    for (const platform::RecordedQuad& q : quads)
        if (q.frame == frame) out << QuadLine(graphics, q);
    return out.str();
}

// Compares a recording with the fixture file line by line (or writes the file anew).
inline void ExpectRecording(const std::string& file, const std::string& recording) {
    ASSERT_FALSE(recording.empty());
    if (std::getenv("QUORVANE_UPDATE_RECORDING")) {
        std::ofstream(file, std::ios::binary) << recording;
        GTEST_SKIP() << "recording written to " << file;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::istringstream actual(recording);
    std::string want, got;
    for (int line = 1; std::getline(in, want); ++line) {
        ASSERT_TRUE(std::getline(actual, got)) << "the recording goes on at line " << line << ": " << want;
        ASSERT_EQ(got, want) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, got)) << "more quads than recorded: " << got;
}

// Runs of consecutive quads of a frame that share texture and blend: the draw calls the window
// backend makes for it (untextured quads draw alike whatever their colour-add bit).
inline int DrawCalls(const std::vector<platform::RecordedQuad>& quads, int frame) {
    int calls = 0;
    const platform::Quad* previous = nullptr;
    const auto mode = [](const platform::Quad& q) {
        const int bits = q.blend & (platform::BLEND_COLORADD | platform::BLEND_ALPHABLEND);
        return q.tex ? bits : bits & ~platform::BLEND_COLORADD;
    };
    for (const platform::RecordedQuad& q : quads) {
        if (q.frame != frame) continue;
        if (!previous || previous->tex != q.quad.tex || mode(*previous) != mode(q.quad)) ++calls;
        previous = &q.quad;
    }
    return calls;
}

}  // namespace shell_test
