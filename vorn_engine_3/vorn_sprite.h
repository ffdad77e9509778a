// A textured quad cut from a texture: source rectangle, hot spot, colours, blend mode,
// flips and the frames of a sprite sheet. Built by name from the table IMAGES.
#pragma once

#include "graphics.h"
#include "vorn_resource_manager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorn_engine {

class Texture;

class Sprite {
public:
    Sprite(const ResourcePtr& texture, float x, float y, float w, float h);

    // Texture coordinates follow the texture's size when its data is loaded (else 1x1).
    void SetTexture(const ResourcePtr& texture);
    void SetTextureRect(float x, float y, float w, float h, bool adjust_size = true);
    void SetFlip(bool x_flip, bool y_flip);
    // Frames run left to right from (tx, ty), then wrap to rows below starting at x 0.
    void SetFrame(int frame);
    // Vertex 0 to 3, or -1 for all four.
    void SetColor(uint32_t argb, int vertex = -1);
    void SetHotSpot(float x, float y) { hot_x_ = x, hot_y_ = y; }
    void SetBlendMode(int blend) { quad_.blend = blend; }
    void SetFrames(int frames) { frames_ = frames; }
    void SetZ(float z);

    // A vertical scale of 0 means the horizontal one.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);
    void Render(float x, float y) { RenderEx(x, y, 0.0f); }
    // Corners top-left, top-right, bottom-right, bottom-left.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    const ResourcePtr& GetTexture() const { return texture_; }
    const platform::Quad& GetQuad() const { return quad_; }
    float GetX() const { return tx_; }
    float GetY() const { return ty_; }
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    float GetHotX() const { return hot_x_; }
    float GetHotY() const { return hot_y_; }
    bool GetXFlip() const { return x_flip_; }
    bool GetYFlip() const { return y_flip_; }
    int GetFrames() const { return frames_; }
    int GetFrame() const { return frame_; }
    int GetBlendMode() const { return quad_.blend; }
    uint32_t GetColor(int vertex = 0) const { return quad_.v[vertex & 3].col; }

private:
    void SetTexCoords(float x, float y, float w, float h);
    void ReapplyFlips();
    void DrawQuad();
    // Logs the first bad sheet value a sprite meets; later ones stay quiet.
    void ReportFrameData(const char* what);

    ResourcePtr texture_;
    platform::Quad quad_;
    float tx_ = 0, ty_ = 0;
    float width_ = 0, height_ = 0;
    float tex_width_ = 0, tex_height_ = 0;
    float hot_x_ = 0, hot_y_ = 0;
    bool x_flip_ = false, y_flip_ = false;
    int frames_ = 1;
    int frame_ = 0;
    int sheet_width_ = 1;
    bool frame_data_reported_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

namespace Lua {
class StackValue;
}

// The sprite of IMAGES[name]; an untextured 1x1 sprite, silently, when the entry is missing.
SpritePtr GetSpriteByName(const std::string& name, bool load_texture);
SpritePtr LoadSprite(const Lua::StackValue& entry, bool load_texture);

}  // namespace vorn_engine
