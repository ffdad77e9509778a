// Graphics without a GPU: every quad drawn inside a scene is recorded with its frame.
#pragma once

#include "graphics_base.h"

#include <vector>

namespace platform {

// One drawn quad with the frame (0-based) it was drawn in and what it does to the pixels under
// it (a GPU backend leaves out quads that do nothing and draws opaque ones unblended).
struct RecordedQuad {
    int frame = 0;
    Quad quad;
    QuadCover cover = QuadCover::kBlended;
    // The veil it was drawn under (alpha 0: none).
    uint32_t veil = 0;
    // The still layer's target it was drawn into or through (null: drawn onto the screen).
    TextureHandle target = nullptr;
    // A part of a still layer's target, drawn onto the screen in place of its run.
    bool target_part = false;
    // The areas of the target it was drawn into again, alone.
    std::vector<TexelRect> areas{};

    // Of a target's run: the target already held it and it was drawn again nowhere, neither
    // whole nor where the run changed.
    bool Reused() const { return target && areas.empty(); }
};

class HeadlessGraphics : public GraphicsBase {
public:
    bool Gfx_BeginScene() override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override { last_clear_ = color; }

    // The frame that quads drawn from now on belong to; the headless loop sets it.
    void SetFrame(int frame) { frame_ = frame; }

    // Whether quads are recorded (on at first). A long run that no one reads back leaves it off:
    // its recording would grow to hundreds of megabytes.
    void SetRecording(bool on) { recording_ = on; }
    // The recorded quads; ends the program when recording is off, so that a test cannot read
    // an empty recording as "nothing was drawn".
    const std::vector<RecordedQuad>& Quads() const;
    void ClearQuads() { quads_.clear(); }
    int ScenesBegun() const { return scenes_begun_; }
    int ScenesEnded() const { return scenes_ended_; }
    uint32_t LastClear() const { return last_clear_; }

protected:
    void Draw(const Quad& quad) override;
    void ApplyVeil(uint32_t) override {}
    bool DrawIntoTarget(Texture& target, const std::vector<Quad>& run, const std::vector<TexelRect>& areas) override;
    void DrawTargetPart(const Quad& part) override;
    void OnStillReused(const Texture& target, const std::vector<Quad>& quads) override;

    // Each image file is decoded once in the process: tests start the game hundreds of times on
    // the same art, and decoding it took a good part of each start.
    bool Decode(const void* data, size_t size, DecodedImage& out) override;
    // The same for each file's look; a load copies no texels, which nothing reads until a lock.
    bool LoadImage(const void* data, size_t size, ImageLook& look, std::vector<uint32_t>& texels) override;

private:
    std::vector<RecordedQuad> quads_;
    int frame_ = 0, scenes_begun_ = 0, scenes_ended_ = 0;
    uint32_t last_clear_ = 0;
    bool in_scene_ = false;
    bool recording_ = true;
};

}  // namespace platform
