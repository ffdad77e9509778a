// Drawing and textures: quads in call order, each with its texture and blend mode, and
// textures made empty or from image files. Backends: OpenGL (graphics_gl) and a recorder for
// tests (graphics_headless).
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A texture of the graphics service; the handle the drawing calls take. Null draws untextured.
struct Texture;
using TextureHandle = Texture*;

// Blend flags of a quad: colour op, alpha op and z write, or-ed together.
enum BlendFlags : int {
    BLEND_COLORMUL = 0,
    BLEND_COLORADD = 1,
    BLEND_ALPHAADD = 0,
    BLEND_ALPHABLEND = 2,
    BLEND_NOZWRITE = 0,
    BLEND_ZWRITE = 4,
    BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

// One corner of a quad; colour is 0xAARRGGBB.
struct Vertex {
    float x = 0, y = 0, z = 0.5f;
    uint32_t col = 0xFFFFFFFF;
    float tx = 0, ty = 0;
};

// Corners in the order top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vertex v[4];
    TextureHandle tex = nullptr;
    int blend = BLEND_DEFAULT;
};

// Texture created from an image file: the image's own size besides the texture's.
struct ImageInfo {
    int width = 0;
    int height = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // True when drawing may start; the frame is shown at the end.
    virtual bool Gfx_BeginScene() = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    virtual void Gfx_RenderQuad(const Quad& quad) = 0;
    // Until set again, every quad draws as if a quad of this colour (0xAARRGGBB) covering the
    // screen were blended over it afterwards; alpha 0 draws them as they are, as each scene
    // begins. A uniform veil over a picture's layers so costs no pixels of its own.
    virtual void Gfx_SetVeil(uint32_t color) = 0;
    // A run of quads drawn through a still layer: between these calls quads are collected, and
    // at the end they are drawn into the layer's target and the target onto the screen; while
    // the run stays the same the target is drawn alone. A board that does not change then
    // costs the pixels of one picture a frame. The veil lies over the picture as over the run;
    // one that changes during the run has it drawn as it comes, as are nested runs.
    virtual void Gfx_BeginStill(TextureHandle target) = 0;
    virtual void Gfx_EndStill() = 0;

    // Empty texture of the given size (texels 0).
    virtual TextureHandle Texture_Create(int width, int height) = 0;
    // A texture drawing can go into (a still layer's target), the screen's size; it keeps no
    // texels in memory and cannot be locked.
    virtual TextureHandle Target_Create(int width, int height) = 0;
    // Decodes a PNG or JPEG from memory into a texture of the image's size, which also goes to
    // info. Null when the data does not decode.
    virtual TextureHandle Texture_Load(const void* data, size_t size, ImageInfo* info) = 0;
    // Decodes a picture file's bytes ahead of the Texture_Load of the same bytes, which then
    // takes them decoded. May run on another thread while the window starts.
    virtual void Texture_DecodeAhead(const void* data, size_t size) = 0;
    virtual void Texture_Free(TextureHandle tex) = 0;
    virtual int Texture_GetWidth(TextureHandle tex) const = 0;
    virtual int Texture_GetHeight(TextureHandle tex) const = 0;
    // 32-bit 0xAARRGGBB texels of the rectangle (0 width and height: whole texture), rows
    // of the texture's width; a write lock uploads on unlock.
    virtual uint32_t* Texture_Lock(TextureHandle tex, bool read_only = true, int left = 0,
                                   int top = 0, int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(TextureHandle tex) = 0;
};

}  // namespace platform
