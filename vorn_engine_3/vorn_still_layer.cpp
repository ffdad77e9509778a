#include "vorn_still_layer.h"

#include "vorn_context.h"

namespace vorn_engine {

namespace {

// The target and the graphics it was made on: a new graphics service (the engine started again)
// or another screen size makes it again.
platform::Graphics* target_graphics = nullptr;
platform::TextureHandle target = nullptr;

platform::TextureHandle still_target(platform::Graphics& graphics) {
    const int width = GetWindow()->System_GetState(platform::HGE_SCREENWIDTH);
    const int height = GetWindow()->System_GetState(platform::HGE_SCREENHEIGHT);
    if (target_graphics != &graphics) target = nullptr;
    target_graphics = &graphics;
    if (graphics.Texture_GetWidth(target) != width || graphics.Texture_GetHeight(target) != height) {
        graphics.Texture_Free(target);
        target = graphics.Target_Create(width, height);
    }
    return target;
}

}  // namespace

void BeginStillLayer() {
    platform::Graphics* graphics = GetGraphics();
    if (!graphics) return;
    // Without a window there is no screen size for a target: the run draws as it comes.
    graphics->Gfx_BeginStill(GetWindow() ? still_target(*graphics) : nullptr);
}

void EndStillLayer() {
    if (platform::Graphics* graphics = GetGraphics()) graphics->Gfx_EndStill();
}

}  // namespace vorn_engine
