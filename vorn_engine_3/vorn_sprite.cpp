/*
 * Draws a rectangle of a texture as one quad whose four vertices are kept between draws. Texture,
 * rectangle, frame and flip calls change the texture coordinates, and each render call sets the
 * positions and then submits the quad. Rectangles are given in texels and stored as fractions of
 * the texture's size, which DrawQuad checks again at each draw. A flip exists only as swapped
 * coordinates, so setting a rectangle or a frame has to apply it again. LoadSprite and
 * GetSpriteByName build sprites from Lua descriptors.
 */
#include "vorn_sprite.h"

#include "vorn_context.h"
#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorn_engine {

Sprite::Sprite(const ResourcePtr& texture, float x, float y, float w, float h)
    : tx_(x), ty_(y), width_(w), height_(h) {
    for (platform::Vertex& v : quad_.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    quad_.blend = platform::BLEND_DEFAULT;
    SetTexture(texture);
}

void Sprite::SetTexture(const ResourcePtr& texture) {
    texture_ = texture;
    const Texture* loaded = AsTexture(texture);
    if (loaded && !loaded->GetHandle()) loaded = nullptr;
    float tw = loaded ? static_cast<float>(loaded->GetTextureWidth()) : 1.0f;
    float th = loaded ? static_cast<float>(loaded->GetTextureHeight()) : 1.0f;
    sheet_width_ = loaded ? loaded->GetImageWidth() : 1;
    if (tw <= 0 || th <= 0) {
        // Texture coordinates divide by these sizes.
        VORN_LOGF(LOG_WARNING, boost::format("texture [%1%] has size %2%x%3%; sprites read it as 1x1") %
                                   loaded->GetName() % tw % th);
        tw = th = 1.0f;
    }
    // A texture of the same size leaves the coordinates alone, so a chosen frame and the flips
    // survive the exchange.
    if (tw != tex_width_ || th != tex_height_) {
        tex_width_ = tw;
        tex_height_ = th;
        SetTexCoords(tx_, ty_, width_, height_);
    }
    if (texture && texture->GetName() == kDefaultTextureName) {
        quad_.v[0].tx = 0, quad_.v[0].ty = 0;
        quad_.v[1].tx = 1, quad_.v[1].ty = 0;
        quad_.v[2].tx = 1, quad_.v[2].ty = 1;
        quad_.v[3].tx = 0, quad_.v[3].ty = 1;
    }
}

void Sprite::SetTexCoords(float x, float y, float w, float h) {
    // For x 64 and w 32 in a texture 256 wide, left is 0.25 and right 0.375. The vertices run top
    // left, top right, bottom right, bottom left, the order that SetFlip and RenderEx count on.
    const float left = x / tex_width_, right = (x + w) / tex_width_;
    const float top = y / tex_height_, bottom = (y + h) / tex_height_;
    quad_.v[0].tx = left, quad_.v[0].ty = top;
    quad_.v[1].tx = right, quad_.v[1].ty = top;
    quad_.v[2].tx = right, quad_.v[2].ty = bottom;
    quad_.v[3].tx = left, quad_.v[3].ty = bottom;
}

// Meant for coordinates just written unflipped. Clearing the flags first makes SetFlip see a
// difference and swap again; with the flags left set it would do nothing.
void Sprite::ReapplyFlips() {
    const bool x_flip = x_flip_, y_flip = y_flip_;
    x_flip_ = y_flip_ = false;
    SetFlip(x_flip, y_flip);
}

void Sprite::SetTextureRect(float x, float y, float w, float h, bool adjust_size) {
    tx_ = x;
    ty_ = y;
    // Without adjust_size the sprite keeps its drawn size, so the new part is stretched to it, and
    // SetFrame goes on counting with the old cell size.
    if (adjust_size) {
        width_ = w;
        height_ = h;
    }
    SetTexCoords(x, y, w, h);
    ReapplyFlips();
}

// Swaps only where the wanted state differs from the kept one, so repeating a call changes
// nothing.
void Sprite::SetFlip(bool x_flip, bool y_flip) {
    auto swap_uv = [this](int a, int b) {
        std::swap(quad_.v[a].tx, quad_.v[b].tx);
        std::swap(quad_.v[a].ty, quad_.v[b].ty);
    };
    if (x_flip != x_flip_) {
        swap_uv(0, 1);
        swap_uv(3, 2);
        x_flip_ = !x_flip_;
    }
    if (y_flip != y_flip_) {
        swap_uv(0, 3);
        swap_uv(1, 2);
        y_flip_ = !y_flip_;
    }
}

// One flag serves both kinds of report, so a sprite warns once however often its frame is set.
void Sprite::ReportFrameData(const char* what) {
    if (frame_data_reported_) return;
    frame_data_reported_ = true;
    VORN_LOGF(LOG_WARNING, boost::format("sprite on texture [%1%] asked for a frame with %2%") %
                               (texture_ ? texture_->GetName() : std::string()) % what);
}

void Sprite::SetFrame(int n) {
    // A count of 0 would make the modulo below divide by zero; the corrected count is kept.
    if (frames_ < 1) {
        ReportFrameData("no frames; read as 1 frame");
        frames_ = 1;
    }
    int cell_width = static_cast<int>(width_);
    if (cell_width < 1) {
        ReportFrameData("a width below 1; sheet columns are counted 1 texel wide");
        cell_width = 1;
    }
    const int columns = std::max(sheet_width_ / cell_width, 1);
    // The remainder keeps the sign of n, so with 6 frames -1 stays -1 and becomes 5 in the next
    // step, while 7 wraps to 1.
    n %= frames_;
    if (n < 0) n += frames_;
    frame_ = n;
    float x1 = tx_ + n * width_;
    float y1 = ty_;
    // The first row starts at tx_, the later ones at the sheet's left edge. With a sheet 256 wide,
    // 64x32 cells, tx_ 128 and ty_ 0, frames 0 and 1 fit in the first row. Frame 2 would start at
    // 256, beyond 192, so the 2 cells are taken off and it lands at 0, 32; frame 5 becomes 3 and
    // lands at 192, 32.
    if (x1 > sheet_width_ - width_) {
        n -= static_cast<int>(sheet_width_ - tx_) / cell_width;
        x1 = static_cast<float>(n % columns) * width_;
        y1 = ty_ + static_cast<float>(n / columns + 1) * height_;
    }
    SetTexCoords(x1, y1, width_, height_);
    ReapplyFlips();
}

void Sprite::SetColor(uint32_t argb, int vertex) {
    if (vertex >= 0 && vertex < 4) {
        quad_.v[vertex].col = argb;
        return;
    }
    for (platform::Vertex& v : quad_.v) v.col = argb;
}

void Sprite::SetZ(float z) {
    for (platform::Vertex& v : quad_.v) v.z = z;
}

void Sprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    if (vscale == 0.0f) vscale = hscale;
    // Corners are measured from the hot spot, so it lands on (x, y) and rotation and scaling leave
    // it there. Width 50, hot x 10 and scale 2 give -20 and 80.
    const float x1 = -hot_x_ * hscale, y1 = -hot_y_ * vscale;
    const float x2 = (width_ - hot_x_) * hscale, y2 = (height_ - hot_y_) * vscale;
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    if (rotation != 0.0f) {
        const float c = std::cos(rotation), s = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = x + corners[i][0] * c - corners[i][1] * s;
            quad_.v[i].y = y + corners[i][0] * s + corners[i][1] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = x + corners[i][0];
            quad_.v[i].y = y + corners[i][1];
        }
    }
    DrawQuad();
}

void Sprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                      float y3) {
    quad_.v[0].x = x0, quad_.v[0].y = y0;
    quad_.v[1].x = x1, quad_.v[1].y = y1;
    quad_.v[2].x = x2, quad_.v[2].y = y2;
    quad_.v[3].x = x3, quad_.v[3].y = y3;
    DrawQuad();
}

void Sprite::DrawQuad() {
    // Taken at every draw: the texture's data may have been unloaded or loaded since.
    const Texture* texture = AsTexture(texture_);
    // A sprite made before its texture was loaded read it as 1x1: once it is loaded, its
    // coordinates follow the texture's real size, or the quad shows other parts of the sheet.
    if (texture && texture->GetHandle() && texture->GetTextureWidth() > 0 && texture->GetTextureHeight() > 0 &&
        (static_cast<float>(texture->GetTextureWidth()) != tex_width_ ||
         static_cast<float>(texture->GetTextureHeight()) != tex_height_)) {
        SetTexture(texture_);
        // SetTexture has written unflipped coordinates for the new size.
        ReapplyFlips();
    }
    quad_.tex = texture ? texture->GetHandle() : nullptr;
    if (platform::Graphics* graphics = GetGraphics()) graphics->Gfx_RenderQuad(quad_);
}

SpritePtr LoadSprite(const StackValue& entry, bool load_texture) {
    const std::string tex = entry.GetField("tex").ToString();
    LuaVector hot;
    const StackValue hot_spot = entry.GetField("hot_spot");
    if (hot_spot.IsTable()) hot = ReadLuaVector(hot_spot);
    const int blend = entry.GetField("blend_mode").ToInt();
    const int frames = entry.GetField("frames").ToInt();
    const bool bounded = entry.GetField("texture_bounded").ToBool();
    const bool relative = entry.GetField("hot_stop_relative").ToBool();
    const bool h_flip = entry.GetField("h_flip").ToBool();
    const bool v_flip = entry.GetField("v_flip").ToBool();

    ResourcePtr texture = FindResourceByName(tex);
    // HasResource is asked first so that a missing default texture does not log a second error.
    if (!texture && HasResource(kDefaultTextureName)) texture = FindResourceByName(kDefaultTextureName);
    if (load_texture && texture) texture->Load();

    float x = 0, y = 0, w = 50, h = 50;
    if (bounded) {
        if (const Texture* t = AsTexture(texture)) {
            w = static_cast<float>(t->GetImageWidth());
            h = static_cast<float>(t->GetImageHeight());
        } else {
            VORN_LOGF(LOG_WARNING,
                      boost::format("texture bounded = true for sprite[%1%] without texture") %
                          entry.GetField("name").ToString());
        }
    } else {
        x = static_cast<float>(entry.GetField("x").ToNumber());
        y = static_cast<float>(entry.GetField("y").ToNumber());
        w = static_cast<float>(entry.GetField("w").ToNumber());
        h = static_cast<float>(entry.GetField("h").ToNumber());
    }
    // Done once w and h are settled, since a relative hot spot is a fraction of them: 0.5 of a
    // width of 50 gives 25.
    if (relative) {
        hot.x *= w;
        hot.y *= h;
    }

    auto sprite = std::make_shared<Sprite>(texture, x, y, w, h);
    sprite->SetHotSpot(hot.x, hot.y);
    sprite->SetFlip(h_flip, v_flip);
    sprite->SetBlendMode(blend);
    sprite->SetFrames(frames);
    return sprite;
}

SpritePtr GetSpriteByName(const std::string& name, bool load_texture) {
    const StackValue images = LuaState::Instance().GetGlobal("IMAGES");
    if (images.IsTable()) {
        const StackValue entry = images.GetField(name);
        if (entry.IsTable()) return LoadSprite(entry, load_texture);
    }
    // An unknown name gives a 1x1 sprite without a texture instead of null, so callers can use the
    // result unchecked.
    return std::make_shared<Sprite>(ResourcePtr(), 1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace vorn_engine
