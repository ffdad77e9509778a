// What both graphics backends share: the textures in their registry, made, locked and freed.
#pragma once

#include "graphics.h"
#include "image_decode.h"
#include "quad_cover.h"
#include "quad_trim.h"
#include "texture_registry.h"

#include <mutex>
#include <vector>

namespace platform {

// What a loaded image file shows, kept with its texture while its texels may be dropped.
struct ImageLook {
    int width = 0, height = 0;
    // Every texel has alpha 255.
    bool opaque = false;
    // Every texel is the same.
    bool one_colour = false;
    AlphaMap alpha;
};

class GraphicsBase : public Graphics {
public:
    // Collected when a still layer's run is under way, else drawn.
    void Gfx_RenderQuad(const Quad& quad) final;
    void Gfx_SetVeil(uint32_t color) final;
    void Gfx_BeginStill(TextureHandle target) final;
    void Gfx_EndStill() final;

    TextureHandle Texture_Create(int width, int height) override;
    TextureHandle Target_Create(int width, int height) override;
    TextureHandle Texture_Load(const void* data, size_t size, ImageInfo* info) override;
    void Texture_DecodeAhead(const void* data, size_t size) override;
    void Texture_Free(TextureHandle tex) override;
    int Texture_GetWidth(TextureHandle tex) const override;
    int Texture_GetHeight(TextureHandle tex) const override;
    uint32_t* Texture_Lock(TextureHandle tex, bool read_only, int left, int top, int width,
                           int height) override;
    void Texture_Unlock(TextureHandle tex) override;

    // Bytes the textures hold in process memory: texels and image files kept to decode again.
    size_t TextureBytesHeld() const;
    // Pictures decoded ahead that no load has taken yet.
    size_t PicturesDecodedAhead();
    // The parts of a blended quad the GPU backend draws in its place: true and `parts` (maybe
    // none) when clear texels let it leave some pixels out, false when it draws it whole.
    bool TrimmedParts(const Quad& quad, std::vector<Quad>& parts) const;

protected:
    // Draws a quad where drawing goes now: the screen, or a target in DrawIntoTarget.
    virtual void Draw(const Quad& quad) = 0;
    virtual void ApplyVeil(uint32_t color) = 0;
    // Draws the run into the target inside the areas alone, each cleared first, without a veil;
    // false when it cannot be drawn into now (no scene under way).
    virtual bool DrawIntoTarget(Texture& target, const std::vector<Quad>& run, const std::vector<TexelRect>& areas) = 0;
    // Draws a part of a target onto the screen, its colours taken as already multiplied by alpha.
    virtual void DrawTargetPart(const Quad& part) = 0;
    // A still layer's run drawn by its target alone, the quads as collected.
    virtual void OnStillReused(const Texture&, const std::vector<Quad>&) {}
    // Each scene begins without a veil or a run under way.
    void SceneBegun();

    // Called when a texture's texels were created or written, and before it is freed.
    virtual void OnTextureChanged(Texture&) {}
    virtual void OnTextureFreed(Texture&) {}
    // An image file's texels; false when the bytes are no image.
    virtual bool Decode(const void* data, size_t size, DecodedImage& out) { return DecodeImage(data, size, out); }
    // An image file's look and its texels; false when the bytes are no image. A backend that
    // has no use for the texels at once may leave them empty: they are decoded again when needed.
    virtual bool LoadImage(const void* data, size_t size, ImageLook& look, std::vector<uint32_t>& texels);

    // Moves out the picture decoded ahead from these bytes; false when there is none.
    bool TakeDecodedAhead(const void* data, size_t size, DecodedImage& out);
    // What a texture (null: untextured) gives the quads drawn with it.
    static TextureLook Look(const Texture* tex);
    // What a quad does to the pixels of the unscaled screen under it.
    QuadCover Cover(const Quad& quad) const;
    // A loaded texture never locked: its texels decoded again from its image file, and dropped.
    void RestoreTexels(Texture& tex);
    void ReleaseTexels(Texture& tex);

    TextureRegistry textures_;
    uint32_t veil_ = 0;

private:
    // The collected quads drawn as they come, the run given up.
    void DrawCollected();

    struct DecodedAhead {
        std::vector<unsigned char> bytes;
        DecodedImage image;
    };
    std::mutex ahead_mutex_;
    std::vector<DecodedAhead> ahead_;

    // Notes the texture's opacity, then lets the backend know.
    void TexelsChanged(Texture& tex);

    // The target of the run under way (null: none, or drawn as it comes) and its quads.
    Texture* still_ = nullptr;
    std::vector<Quad> collected_;
    int still_depth_ = 0;
    // Where the run under way is drawn into its target.
    std::vector<TexelRect> areas_;
    // Grows whenever any texture's texels change or one is freed: a target drawn since reads the
    // same texels.
    unsigned long texel_changes_ = 0;
};

}  // namespace platform
