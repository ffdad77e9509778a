/*
 * Draws quads through OpenGL in batches and mirrors the registry's textures as GPU objects. Attach
 * builds the GPU side and uploads what is already registered; Detach removes it but leaves the
 * textures, so a later Attach can bring them back. Within a scene, Draw decides how a quad covers
 * its pixels, picks the mode bits and queues it in the batcher. Queued quads reach the GPU only at
 * a flush, so code that clears, uploads, deletes or switches to a target flushes first.
 * Gfx_EndScene flushes the rest, takes any snapshot and shows the frame.
 */
#include "graphics_gl.h"

#include "image_decode.h"
#include "sdl_display.h"
#include "still_layer.h"
#include "window_base.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The sampling a quad can take: the nearest texel when that draws the same colours.
int Sampling(const Quad& quad, const TextureLook& look, bool unscaled) {
    // Without the nearest flag a quad gets the linear filter set when its texture was uploaded.
    return NearestIsExact(quad, look, unscaled) ? QuadBatcher::kNearest : 0;
}

// Leaves out the tint where it changes nothing: a quad whose every corner is white, neither
// adding its colour.
int Tint(const Quad& quad, int mode) {
    const bool white = std::all_of(quad.v, quad.v + 4, [](const Vertex& v) { return v.col == 0xFFFFFFFFu; });
    // Multiplying by white changes nothing, but adding white does, so an adding quad keeps its
    // tint.
    return white && !(mode & BLEND_COLORADD) ? QuadBatcher::kUntinted : 0;
}

}  // namespace

bool GlGraphics::Attach(SDL_Window* window, WindowBase& owner, std::string& error) {
    // Set before anything can fail, because Detach frees nothing while window_ is null.
    window_ = window;
    owner_ = &owner;
    if (!batcher_.Create(error)) {
        Detach();
        return false;
    }

    // Untextured quads sample white and so draw their vertex colour.
    const uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &white_);
    glActiveTexture(GL_TEXTURE0);
    batcher_.Bind(white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // One check covers the calls above, since GL keeps an error until it is asked for.
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL set-up failed";
        Detach();
        return false;
    }
    textures_.ForEach([this](Texture& tex) { Upload(tex); });
    return true;
}

void GlGraphics::Detach() {
    // Reset even when not attached, so a second Detach, such as the destructor's, does no harm.
    in_scene_ = false;
    snapshot_pending_ = false;
    checked_texture_ = nullptr;
    if (!window_) return;
    in_target_ = false;
    textures_.ForEach([](Texture& tex) {
        if (tex.framebuffer_id) glDeleteFramebuffers(1, &tex.framebuffer_id);
        if (tex.gpu_id) glDeleteTextures(1, &tex.gpu_id);
        // A zero id makes the next Upload create the texture anew instead of writing into one of a
        // lost context.
        tex.framebuffer_id = tex.gpu_id = 0;
    });
    if (white_) glDeleteTextures(1, &white_);
    white_ = 0;
    batcher_.Destroy();
    window_ = nullptr;
    owner_ = nullptr;
}

void GlGraphics::RequestSnapshot(const std::string& filename) {
    // Only noted here and carried out at the end of a scene; a second request before then replaces
    // the name.
    snapshot_pending_ = true;
    snapshot_name_ = filename;
}

bool GlGraphics::Gfx_BeginScene() {
    if (!window_ || in_scene_) return false;
    in_scene_ = true;
    SceneBegun();
    batcher_.ResetCounts();
    // SceneBegun resets veil_ without calling ApplyVeil, so the batcher has to be told here.
    batcher_.SetVeil(0);
    const int w = owner_->System_GetState(HGE_SCREENWIDTH);
    const int h = owner_->System_GetState(HGE_SCREENHEIGHT);
    int dw = 0, dh = 0;
    RealWindowSize(window_, &dw, &dh);
    viewport_ = FitScreen(dw, dh, w, h);
    screen_width_ = w;
    screen_height_ = h;
    // glClear obeys the scissor, which would otherwise keep the black off the bars.
    glDisable(GL_SCISSOR_TEST);
    if (viewport_.width != dw || viewport_.height != dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    AimAtScreen();
    return true;
}

void GlGraphics::AimAtScreen() {
    // The scissor keeps Gfx_Clear off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    batcher_.SetView(static_cast<float>(std::max(screen_width_, 1)), static_cast<float>(std::max(screen_height_, 1)),
                     -1.0f);
}

bool GlGraphics::DrawIntoTarget(Texture& target, const std::vector<Quad>& run, const std::vector<TexelRect>& areas) {
    if (!in_scene_ || in_target_ || !target.framebuffer_id) return false;
    // Quads queued so far belong to the screen and must go out before the framebuffer changes.
    batcher_.Flush();
    in_target_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_id);
    glViewport(0, 0, target.width, target.height);
    // The sign is the opposite of the screen's, which puts the top row first in the texture, as in
    // an uploaded image.
    batcher_.SetView(static_cast<float>(target.width), static_cast<float>(target.height), 1.0f);
    glClearColor(0, 0, 0, 0);
    // The target's rows run top first, so an area's top is its lowest GL row.
    for (const TexelRect& area : areas) {
        // An area from 10, 20 to 50, 60 gives a scissor at 10, 20 of 40 by 40: right and bottom
        // are exclusive.
        glScissor(area.left, area.top, area.right - area.left, area.bottom - area.top);
        glClear(GL_COLOR_BUFFER_BIT);
        target_area_ = &area;
        // The run keeps its order in every area. A quad reaching two areas is drawn for both, and
        // the scissor holds each drawing to its own.
        for (const Quad& quad : run)
            if (QuadReaches(quad, area)) Draw(quad);
        // Must come before the next area moves the scissor, or these quads would be cut to the
        // wrong one.
        batcher_.Flush();
        target_area_ = nullptr;
    }
    in_target_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    AimAtScreen();
    return true;
}

void GlGraphics::DrawTargetPart(const Quad& part) {
    // The target's colours are already multiplied by alpha: a quad of alpha 0.5 left half its
    // colour on the clear ground, and multiplying again would leave a quarter.
    if (part.tex && part.tex->gpu_id)
        batcher_.Add(part, part.tex->gpu_id,
                     BLEND_ALPHABLEND | QuadBatcher::kPremultiplied | Tint(part, BLEND_ALPHABLEND) |
                         Sampling(part, Look(part.tex), Unscaled()));
}

bool GlGraphics::Unscaled() const {
    // A target is drawn one texel to a logical pixel.
    return in_target_ || (viewport_.width == screen_width_ && viewport_.height == screen_height_);
}

void GlGraphics::Gfx_EndScene() {
    if (!in_scene_) return;
    batcher_.Flush();
    in_scene_ = false;
    // Read before the swap, after which the back buffer's contents are undefined.
    if (snapshot_pending_) WriteSnapshot();
    SDL_GL_SwapWindow(window_);
}

void GlGraphics::WriteSnapshot() {
    snapshot_pending_ = false;
    const int w = viewport_.width, h = viewport_.height;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport_.x, viewport_.y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 pixels.data());
    std::vector<uint32_t> rows(pixels.size());
    for (int y = 0; y < h; ++y) {
        // GL reads the bottom row first, so the rows are turned over: with h at 3, row 0 comes
        // from row 2.
        const uint32_t* src = &pixels[static_cast<size_t>(h - 1 - y) * w];
        uint32_t* dst = &rows[static_cast<size_t>(y) * w];
        // The framebuffer's alpha is no part of the picture, so the PNG is made fully opaque.
        for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    const std::string path = owner_->SnapshotPath(snapshot_name_);
    if (!WritePng(path, w, h, rows.data())) owner_->System_Log("Snapshot failed: " + path);
}

void GlGraphics::Gfx_Clear(uint32_t color) {
    if (!window_) return;
    // Quads queued earlier would otherwise come out on top of the clear.
    batcher_.Flush();
    glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f,
                 (color & 0xFF) / 255.0f, (color >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlGraphics::ApplyVeil(uint32_t color) {
    if (window_) batcher_.SetVeil(color);
}

void GlGraphics::Draw(const Quad& quad) {
    if (!in_scene_ || OutsideScreen(quad, static_cast<float>(screen_width_), static_cast<float>(screen_height_)))
        return;
    GLuint texture = white_;
    int mode = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND);
    if (!quad.tex) {
        // Adding to white would wash out the colour; untextured quads draw the vertex colour.
        mode &= ~BLEND_COLORADD;
    } else {
        // A row of quads with the same texture costs one lookup. This holds because OnTextureFreed
        // forgets the pointer.
        if (quad.tex != checked_texture_) {
            // A freed texture draws nothing rather than reading freed memory.
            if (!textures_.Find(quad.tex)) return;
            checked_texture_ = quad.tex;
        }
        texture = quad.tex->gpu_id;
    }
    // Comes after the adding bit is dropped, so a white untextured quad counts as untinted too.
    mode |= Tint(quad, mode);
    const bool unscaled = Unscaled();
    const TextureLook look = Look(quad.tex);
    switch (CoverOf(quad, look, unscaled)) {
        case QuadCover::kNothing: return;
        case QuadCover::kOpaque: mode |= QuadBatcher::kBlendOff; break;
        case QuadCover::kBlended:
            // The parts stand for the whole quad, so it is not added as well, and an empty list
            // draws nothing. A part can miss the screen or the area although its quad reached it.
            if (TrimmedParts(quad, parts_)) {
                for (const Quad& part : parts_)
                    if (!OutsideScreen(part, static_cast<float>(screen_width_), static_cast<float>(screen_height_)) &&
                        (!target_area_ || QuadReaches(part, *target_area_)))
                        batcher_.Add(part, texture, mode | Sampling(part, look, unscaled));
                return;
            }
            break;
    }
    batcher_.Add(quad, texture, mode | Sampling(quad, look, unscaled));
}

void GlGraphics::OnTextureChanged(Texture& tex) {
    // Before Attach there is no context; textures made until then are uploaded by it.
    if (window_) Upload(tex);
}

void GlGraphics::Upload(Texture& tex) {
    // Quads already queued must draw with the texels they were given.
    batcher_.Flush();
    if (tex.target) {
        UploadTarget(tex);
        return;
    }
    // The texels may have been dropped after the last upload, and GL reads the full size from
    // them.
    RestoreTexels(tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Filters and wrapping are set only at the first upload; later ones replace the texels in the
    // same storage.
    if (!tex.gpu_id) {
        glGenTextures(1, &tex.gpu_id);
        batcher_.Bind(tex.gpu_id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The border colour is clear by default.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tex.clear_beyond_x ? GL_CLAMP_TO_BORDER : GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tex.clear_beyond_y ? GL_CLAMP_TO_BORDER : GL_REPEAT);
        // An unsized format lets the driver keep the texels as they come, BGRA: a software
        // rasteriser then uploads them as they are and samples them on its faster paths.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex.width, tex.height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, tex.texels.data());
    } else {
        batcher_.Bind(tex.gpu_id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex.width, tex.height, GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, tex.texels.data());
    }
    ReleaseTexels(tex);
}

// A target starts with nothing drawn into it: a new context has lost what it held.
void GlGraphics::UploadTarget(Texture& tex) {
    tex.still_held = false;
    if (!tex.gpu_id) glGenTextures(1, &tex.gpu_id);
    batcher_.Bind(tex.gpu_id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating would let the linear filter mix in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null reserves storage with undefined contents. They are not shown, because the next run is
    // drawn whole after a clear.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex.width, tex.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (!tex.framebuffer_id) glGenFramebuffers(1, &tex.framebuffer_id);
    glBindFramebuffer(GL_FRAMEBUFFER, tex.framebuffer_id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex.gpu_id, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // One that cannot be drawn into leaves its still layers drawn as they come.
    if (!complete) {
        glDeleteFramebuffers(1, &tex.framebuffer_id);
        // With no framebuffer DrawIntoTarget returns false, which sends the run to the screen.
        tex.framebuffer_id = 0;
    }
}

void GlGraphics::OnTextureFreed(Texture& tex) {
    // A later texture could get the same address and pass as already checked.
    if (checked_texture_ == &tex) checked_texture_ = nullptr;
    if (window_ && tex.gpu_id) {
        // Queued quads may still name this texture, so they are drawn before it is deleted.
        batcher_.Flush();
        if (tex.framebuffer_id) glDeleteFramebuffers(1, &tex.framebuffer_id);
        glDeleteTextures(1, &tex.gpu_id);
        // GL may hand the same id to a new texture, so the batcher must not take it for one still
        // bound.
        batcher_.Forget(tex.gpu_id);
    }
    tex.framebuffer_id = tex.gpu_id = 0;
}

}  // namespace platform
