// Trimming quads to the texels that show: every pixel that could change is drawn once, by one
// part, and no part reaches beyond the quad.
#include "quad_trim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

const int kWidth = 64, kHeight = 48;

// A texture with a disc, a thin slanted line and one lone texel showing, the rest clear.
std::vector<uint32_t> ShapeTexels() {
    std::vector<uint32_t> texels(kWidth * kHeight, 0x00FFFFFF);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool disc = std::hypot(x - 20.5, y - 14.5) < 7;
            const bool line = x >= 34 && x < 60 && std::abs(y - (10 + (x - 34))) < 1;
            if (disc || line) texels[y * kWidth + x] = 0xFF804020;
        }
    texels[40 * kWidth + 8] = 0x01000000;
    return texels;
}

// The shares (s along the top edge, t down the left one) of a point in a parallelogram.
bool Inside(const Quad& quad, double px, double py, double* s_out = nullptr, double* t_out = nullptr) {
    const Vertex* v = quad.v;
    const double ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[3].x - v[0].x, by = v[3].y - v[0].y;
    const double det = ax * by - ay * bx;
    const double dx = px - v[0].x, dy = py - v[0].y;
    const double s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
    if (s_out) *s_out = s;
    if (t_out) *t_out = t;
    return s > 0 && s < 1 && t > 0 && t < 1;
}

// Whether linear filtering at texture coordinates (u, v) reads any showing texel; beyond the
// texture reads clear.
bool SamplesShowing(const std::vector<uint32_t>& texels, double u, double v) {
    const int x0 = static_cast<int>(std::floor(u * kWidth - 0.5)), y0 = static_cast<int>(std::floor(v * kHeight - 0.5));
    for (int y = y0; y <= y0 + 1; ++y)
        for (int x = x0; x <= x0 + 1; ++x)
            if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && texels[y * kWidth + x] >= 0x01000000u) return true;
    return false;
}

Quad Parallelogram(float x, float y, float ax, float ay, float bx, float by, float u0, float v0, float u1, float v1) {
    Quad quad;
    quad.tex = reinterpret_cast<TextureHandle>(1);
    const float xs[4] = {x, x + ax, x + ax + bx, x + bx}, ys[4] = {y, y + ay, y + ay + by, y + by};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) quad.v[i] = Vertex{xs[i], ys[i], 0.5f, 0xC0FFFFFF, us[i], vs[i]};
    return quad;
}

TEST(QuadTrimTest, PartsDrawEachPixelThatCanChangeOnceAndNothingBeyondTheQuad) {
    const std::vector<uint32_t> texels = ShapeTexels();
    AlphaMap map;
    map.Build(texels.data(), kWidth, kHeight);
    const TextureLook look{false, true, true, kWidth, kHeight};
    struct Case {
        const char* name;
        Quad quad;
    };
    const Case cases[] = {
        {"whole texture 1:1", Parallelogram(10, 20, 64, 0, 0, 48, 0, 0, 1, 1)},
        {"between pixels, scaled up", Parallelogram(3.3f, 7.7f, 150, 0, 0, 101, 0, 0, 1, 1)},
        {"scaled down", Parallelogram(5, 5, 30, 0, 0, 21, 0, 0, 1, 1)},
        {"turned", Parallelogram(60, 2, 50, 30, -25, 40, 0, 0, 1, 1)},
        {"mirrored and flipped", Parallelogram(12, 9, 64, 0, 0, 48, 1, 1, 0, 0)},
        {"a frame of the texture", Parallelogram(0, 0, 40, 0, 0, 30, 0.25f, 0.125f, 0.875f, 0.75f)},
    };
    std::vector<Quad> parts;
    for (const Case& c : cases) {
        ASSERT_TRUE(TrimQuad(c.quad, map, look, parts)) << c.name;
        EXPECT_FALSE(parts.empty()) << c.name;
        int missed = 0, twice = 0, beyond = 0, kept = 0;
        for (int py = -10; py < 200; ++py)
            for (int px = -40; px < 200; ++px) {
                const double x = px + 0.5, y = py + 0.5;
                double s = 0, t = 0;
                const bool inside = Inside(c.quad, x, y, &s, &t);
                int drawn = 0;
                for (const Quad& part : parts) {
                    if (!Inside(part, x, y)) continue;
                    ++drawn;
                    double ps = 0, pt = 0;
                    Inside(part, x, y, &ps, &pt);
                    // A part samples the texture where the whole quad did.
                    const double u = part.v[0].tx + ps * (part.v[1].tx - part.v[0].tx);
                    const double whole_u = c.quad.v[0].tx + s * (c.quad.v[1].tx - c.quad.v[0].tx);
                    EXPECT_NEAR(u, whole_u, 1e-4) << c.name;
                }
                if (drawn && !inside) ++beyond;
                if (drawn > 1) ++twice;
                const double u = c.quad.v[0].tx + s * (c.quad.v[1].tx - c.quad.v[0].tx);
                const double v = c.quad.v[0].ty + t * (c.quad.v[3].ty - c.quad.v[0].ty);
                if (inside && SamplesShowing(texels, u, v) && !drawn) ++missed;
                kept += drawn;
            }
        EXPECT_EQ(missed, 0) << c.name;
        EXPECT_EQ(twice, 0) << c.name;
        EXPECT_EQ(beyond, 0) << c.name;
        EXPECT_GT(kept, 0) << c.name;
    }
}

TEST(QuadTrimTest, OnlyQuadsItCanCutExactlyAreCut) {
    const std::vector<uint32_t> texels = ShapeTexels();
    AlphaMap map;
    map.Build(texels.data(), kWidth, kHeight);
    const TextureLook look{false, true, true, kWidth, kHeight};
    std::vector<Quad> parts;
    Quad shaded = Parallelogram(10, 20, 64, 0, 0, 48, 0, 0, 1, 1);
    shaded.v[2].col = 0xFF000000;
    Quad bent = Parallelogram(10, 20, 64, 0, 0, 48, 0, 0, 1, 1);
    bent.v[2].x += 5;
    Quad untextured = Parallelogram(10, 20, 64, 0, 0, 48, 0, 0, 1, 1);
    untextured.tex = nullptr;
    for (const Quad& quad : {shaded, bent, untextured}) EXPECT_FALSE(TrimQuad(quad, map, look, parts));
    // A part of the texture where nothing shows draws nothing at all.
    EXPECT_TRUE(TrimQuad(Parallelogram(0, 0, 10, 0, 0, 10, 0.7f, 0.8f, 0.9f, 0.95f), map, look, parts));
    EXPECT_TRUE(parts.empty());
    // Along a side that repeats, a quad reaching the texture's edge may sample the far side:
    // it is not cut along it.
    const TextureLook repeats{false, false, true, kWidth, kHeight};
    ASSERT_TRUE(TrimQuad(Parallelogram(0, 0, 64, 0, 0, 48, 0, 0, 1, 1), map, repeats, parts));
    for (const Quad& part : parts) {
        EXPECT_EQ(part.v[0].x, 0);
        EXPECT_EQ(part.v[1].x, 64);
    }
    // A texture that shows everywhere keeps its quads whole.
    const std::vector<uint32_t> solid(kWidth * kHeight, 0x80FFFFFF);
    map.Build(solid.data(), kWidth, kHeight);
    EXPECT_FALSE(TrimQuad(Parallelogram(10, 20, 64, 0, 0, 48, 0, 0, 1, 1), map, look, parts));
}

}  // namespace
}  // namespace platform
