// The boxes of recorded quads and the textures the program's fonts and pictures draw with,
// for tests that measure where texts lie against what is drawn around them.
#pragma once

#include "graphics_headless.h"

#include "vorn_fnt.h"
#include "vorn_resource_manager.h"
#include "vorn_texture.h"

#include <algorithm>
#include <set>
#include <string>

namespace screen_test {

struct drawn_box {
    float x1, y1, x2, y2;
};

inline drawn_box box_of(const platform::Quad& q) {
    drawn_box b{q.v[0].x, q.v[0].y, q.v[0].x, q.v[0].y};
    for (const platform::Vertex& v : q.v) {
        b.x1 = std::min(b.x1, v.x), b.y1 = std::min(b.y1, v.y);
        b.x2 = std::max(b.x2, v.x), b.y2 = std::max(b.y2, v.y);
    }
    return b;
}

// Whether the boxes share more than `slack` pixels along both axes.
inline bool boxes_cross(const drawn_box& a, const drawn_box& b, float slack) {
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > slack && std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > slack;
}

inline bool box_holds(const drawn_box& outer, const drawn_box& inner) {
    return outer.x1 <= inner.x1 && outer.y1 <= inner.y1 && outer.x2 >= inner.x2 && outer.y2 >= inner.y2;
}

inline platform::TextureHandle texture_of(const vorn_engine::ResourcePtr& resource) {
    const vorn_engine::Texture* texture = vorn_engine::AsTexture(resource);
    return texture ? texture->GetHandle() : nullptr;
}

// The textures of the program's two fonts, while it runs.
inline std::set<platform::TextureHandle> font_textures() {
    std::set<platform::TextureHandle> fonts;
    for (const char* name : {"font_main", "font_title"})
        if (const vorn_engine::FontPtr font = vorn_engine::GetFont(name))
            fonts.insert(texture_of(font->GetSprite().GetTexture()));
    fonts.erase(nullptr);
    return fonts;
}

}  // namespace screen_test
