#include "graphics_headless.h"

#include "still_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_map>

namespace platform {

bool HeadlessGraphics::Decode(const void* data, size_t size, DecodedImage& out) {
    // Keyed by the bytes, not the path: a test may write another image under the same name.
    static std::unordered_map<std::string, DecodedImage> decoded;
    if (!data || size == 0) return false;
    std::string bytes(static_cast<const char*>(data), size);
    auto found = decoded.find(bytes);
    if (found == decoded.end()) {
        DecodedImage image;
        if (!DecodeImage(data, size, image)) return false;
        found = decoded.emplace(std::move(bytes), std::move(image)).first;
    }
    out = found->second;
    return true;
}

bool HeadlessGraphics::LoadImage(const void* data, size_t size, ImageLook& look, std::vector<uint32_t>& texels) {
    static std::unordered_map<std::string, ImageLook> looks;
    if (!data || size == 0) return false;
    std::string bytes(static_cast<const char*>(data), size);
    auto found = looks.find(bytes);
    if (found == looks.end()) {
        ImageLook seen;
        if (!GraphicsBase::LoadImage(data, size, seen, texels)) return false;
        found = looks.emplace(std::move(bytes), std::move(seen)).first;
    } else {
        // A load takes the picture decoded ahead from its bytes, also when the look is known.
        DecodedImage ahead;
        TakeDecodedAhead(data, size, ahead);
    }
    look = found->second;
    texels.clear();
    return true;
}

bool HeadlessGraphics::Gfx_BeginScene() {
    if (in_scene_) return false;
    in_scene_ = true;
    SceneBegun();
    ++scenes_begun_;
    return true;
}

void HeadlessGraphics::Gfx_EndScene() {
    if (!in_scene_) return;
    in_scene_ = false;
    ++scenes_ended_;
}

void HeadlessGraphics::Draw(const Quad& quad) {
    if (in_scene_ && recording_) quads_.push_back(RecordedQuad{frame_, quad, Cover(quad), veil_});
}

// With recording off no one reads what a target holds: its run draws as it comes, which spares
// comparing and cutting it every frame of a long headless run.
bool HeadlessGraphics::DrawIntoTarget(Texture& target, const std::vector<Quad>& run, const std::vector<TexelRect>& areas) {
    if (!in_scene_ || !recording_) return false;
    for (const Quad& quad : run) {
        RecordedQuad recorded{frame_, quad, Cover(quad), veil_, &target};
        std::copy_if(areas.begin(), areas.end(), std::back_inserter(recorded.areas),
                     [&quad](const TexelRect& area) { return QuadReaches(quad, area); });
        quads_.push_back(std::move(recorded));
    }
    return true;
}

void HeadlessGraphics::DrawTargetPart(const Quad& part) {
    if (in_scene_ && recording_) quads_.push_back(RecordedQuad{frame_, part, QuadCover::kBlended, veil_, nullptr, true});
}

void HeadlessGraphics::OnStillReused(const Texture& target, const std::vector<Quad>& quads) {
    if (!in_scene_ || !recording_) return;
    for (const Quad& quad : quads)
        quads_.push_back(RecordedQuad{frame_, quad, Cover(quad), veil_, const_cast<Texture*>(&target)});
}

const std::vector<RecordedQuad>& HeadlessGraphics::Quads() const {
    if (!recording_) {
        std::fputs("HeadlessGraphics: quads read back with recording off\n", stderr);
        std::abort();
    }
    return quads_;
}

}  // namespace platform
