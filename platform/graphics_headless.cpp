#include "graphics_headless.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

bool HeadlessGraphics::Gfx_BeginScene() {
    if (in_scene_) return false;
    in_scene_ = true;
    ++scenes_begun_;
    return true;
}

void HeadlessGraphics::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    ++scenes_ended_;
}

void HeadlessGraphics::Gfx_RenderQuad(const Quad& quad) {
    if (in_scene_ && recording_) quads_.push_back(RecordedQuad{frame_, quad, Cover(quad)});
}

const std::vector<RecordedQuad>& HeadlessGraphics::Quads() const {
    if (!recording_) {
        std::fputs("HeadlessGraphics: quads read back with recording off\n", stderr);
        std::abort();
    }
    return quads_;
}

}  // namespace platform
