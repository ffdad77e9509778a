// Graphics on OpenGL 3.3 core in the window backend's context: textures mirrored to the GPU,
// quads batched, the logical screen fitted into the window with black bars.
#pragma once

#include "graphics_base.h"
#include "quad_batcher.h"
#include "screen_fit.h"

#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class WindowBase;

class GlGraphics final : public GraphicsBase {
public:
    ~GlGraphics() override { Detach(); }

    // Makes the GPU side in the window's current context and uploads every texture; the
    // owner gives the screen size, snapshot names and the log. False leaves the reason in
    // error.
    bool Attach(SDL_Window* window, WindowBase& owner, std::string& error);
    // Frees the GPU side before the context goes; the textures stay in memory.
    void Detach();
    // A PNG of the next shown frame, named as the owner's SnapshotPath names it.
    void RequestSnapshot(const std::string& filename);
    // What reached the GPU since the current or last scene began.
    const BatchCounts& SceneCounts() const { return batcher_.Counts(); }

    bool Gfx_BeginScene() override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override;

protected:
    void Draw(const Quad& quad) override;
    void ApplyVeil(uint32_t color) override;
    bool DrawIntoTarget(Texture& target, const std::vector<Quad>& run, const std::vector<TexelRect>& areas) override;
    void DrawTargetPart(const Quad& part) override;
    void OnTextureChanged(Texture& tex) override;
    void OnTextureFreed(Texture& tex) override;

private:
    void Upload(Texture& tex);
    void UploadTarget(Texture& tex);
    // Drawing goes to the window's logical screen: viewport, scissor and projection.
    void AimAtScreen();
    // Whether what is drawn now lands one logical pixel to a pixel: in a target, or on a window
    // that shows the logical screen at its own size.
    bool Unscaled() const;
    void WriteSnapshot();

    SDL_Window* window_ = nullptr;
    WindowBase* owner_ = nullptr;
    QuadBatcher batcher_;
    GLuint white_ = 0;
    // The last texture a quad named that was found alive; spares a lookup per quad.
    const Texture* checked_texture_ = nullptr;
    // The parts of the quad being drawn, kept to spare an allocation a quad.
    std::vector<Quad> parts_;
    // The area of a target drawn again now: parts of a quad outside it are left out.
    const TexelRect* target_area_ = nullptr;
    bool in_scene_ = false;
    // Drawing goes into a target.
    bool in_target_ = false;
    ScreenFit viewport_;
    // The logical screen's size in this scene.
    int screen_width_ = 0, screen_height_ = 0;
    bool snapshot_pending_ = false;
    std::string snapshot_name_;
};

}  // namespace platform
