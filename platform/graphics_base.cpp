/*
 * Keeps the textures and runs the still layers for a backend that does the actual drawing. A quad
 * goes straight to Draw, or, between Gfx_BeginStill and its matching Gfx_EndStill, into
 * collected_. At the end of the run that list is compared with what the target holds, drawn into
 * it where it differs, and the target's parts are put on the screen instead. The two halves meet
 * in texel_changes_: a held run counts as unchanged only while that number is the one noted when
 * it was drawn. Loaded textures keep their image file, so their texels can be dropped and decoded
 * again.
 */
#include "graphics_base.h"

#include "image_decode.h"
#include "still_layer.h"

#include <algorithm>

namespace platform {

TextureHandle GraphicsBase::Texture_Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Texture& tex = textures_.Add(width, height);
    TexelsChanged(tex);
    return &tex;
}

TextureHandle GraphicsBase::Target_Create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // Its texels live on the GPU alone: none are made here, not even for a moment.
    Texture& tex = textures_.AddUndecoded(width, height);
    tex.target = true;
    // Not TexelsChanged, which would work out the look from texels that a target does not have.
    OnTextureChanged(tex);
    return &tex;
}

void GraphicsBase::Gfx_RenderQuad(const Quad& quad) {
    if (!still_) {
        Draw(quad);
        return;
    }
    // One that changes no pixel (clear, or off the screen) neither joins the run nor makes it
    // another: a sparkle waiting off the board would draw the board again every frame.
    const bool clear = std::all_of(quad.v, quad.v + 4, [](const Vertex& v) { return (v.col >> 24) == 0; });
    // The bounds are the target's own, since the run is drawn in its coordinates.
    if (!clear && !OutsideScreen(quad, static_cast<float>(still_->width), static_cast<float>(still_->height)))
        collected_.push_back(quad);
}

void GraphicsBase::Gfx_SetVeil(uint32_t color) {
    // A veil applies to quads as they are drawn, so a run under way is drawn before it changes.
    if (still_ && color != veil_) DrawCollected();
    veil_ = color;
    ApplyVeil(color);
}

void GraphicsBase::SceneBegun() {
    veil_ = 0;
    // A run left open by the last scene is dropped undrawn, and the depth restarts so that the
    // next begin counts as the outermost.
    still_ = nullptr;
    still_depth_ = 0;
    collected_.clear();
}

void GraphicsBase::Gfx_BeginStill(TextureHandle target) {
    // Only the outermost begin picks a target. For begin A, begin B, end, end the depth goes 1, 2,
    // 1, 0: the inner quads join A's run and the last end draws it.
    if (still_depth_++ > 0) return;
    Texture* live = textures_.Find(target);
    if (live && live->target) still_ = live;
}

void GraphicsBase::DrawCollected() {
    // Later quads of this run now go straight to Draw. The depth stays as it is, so the matching
    // Gfx_EndStill still pairs up.
    still_ = nullptr;
    for (const Quad& quad : collected_) Draw(quad);
    collected_.clear();
}

void GraphicsBase::Gfx_EndStill() {
    // The order matters: an end without a begin must not lower the depth, while a run already
    // given up must still lower it.
    if (still_depth_ == 0 || --still_depth_ > 0 || !still_) return;
    Texture& target = *still_;
    still_ = nullptr;
    // Equal quads are not enough: if any texel changed since, the same quads could show another
    // picture.
    const bool held = target.still_held && target.still_texel_changes == texel_changes_;
    if (held && SameQuads(collected_, target.still_quads)) {
        OnStillReused(target, collected_);
    } else {
        // A run that changed is drawn again only where it changed.
        if (held)
            ChangedAreas(target.still_quads, collected_, target.width, target.height, areas_);
        else
            areas_.assign(1, TexelRect{0, 0, target.width, target.height});
        // The target holds the run without the veil, which lies over its picture instead.
        const uint32_t veil = veil_;
        veil_ = 0;
        ApplyVeil(0);
        const bool drawn = DrawIntoTarget(target, collected_, areas_);
        veil_ = veil;
        ApplyVeil(veil);
        // The veil is back by now, so the quads drawn directly get it as they would have without a
        // target.
        if (!drawn) {
            target.still_held = false;
            still_ = &target;
            DrawCollected();
            return;
        }
        target.still_quads.swap(collected_);
        target.still_held = true;
        target.still_texel_changes = texel_changes_;
        // Worked out only when the run was drawn again; a reused run draws the parts stored here.
        StillParts(target.still_quads, &target, target.width, target.height, target.still_parts);
    }
    collected_.clear();
    for (const Quad& part : target.still_parts) DrawTargetPart(part);
}

bool GraphicsBase::LoadImage(const void* data, size_t size, ImageLook& look, std::vector<uint32_t>& texels) {
    DecodedImage image;
    if (!TakeDecodedAhead(data, size, image) && !Decode(data, size, image)) return false;
    look.width = image.width;
    look.height = image.height;
    texels = std::move(image.texels);
    // Pads a short decode with clear texels, so that the look below can read width times height of
    // them.
    texels.resize(static_cast<size_t>(image.width) * image.height);
    look.opaque = TexelsOpaque(texels.data(), texels.size());
    look.one_colour = TexelsOneColour(texels.data(), texels.size());
    look.alpha.Build(texels.data(), image.width, image.height);
    return true;
}

// The decoder itself, not the backend's Decode: that may keep state of its own, used by the
// loads on the window's thread.
void GraphicsBase::Texture_DecodeAhead(const void* data, size_t size) {
    if (!data || size == 0) return;
    DecodedAhead picture;
    // Decoded before the lock is taken, so a load on another thread waits only for the push. A
    // failure leaves no entry, and the load then decodes for itself.
    if (!DecodeImage(data, size, picture.image)) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    picture.bytes.assign(bytes, bytes + size);
    const std::lock_guard<std::mutex> lock(ahead_mutex_);
    ahead_.push_back(std::move(picture));
}

size_t GraphicsBase::PicturesDecodedAhead() {
    const std::lock_guard<std::mutex> lock(ahead_mutex_);
    return ahead_.size();
}

bool GraphicsBase::TakeDecodedAhead(const void* data, size_t size, DecodedImage& out) {
    const std::lock_guard<std::mutex> lock(ahead_mutex_);
    const auto* bytes = static_cast<const unsigned char*>(data);
    const auto found = std::find_if(ahead_.begin(), ahead_.end(), [&](const DecodedAhead& a) {
        // The sizes are compared first, so the caller's buffer is never read past its end.
        return a.bytes.size() == size && std::equal(a.bytes.begin(), a.bytes.end(), bytes);
    });
    if (found == ahead_.end()) return false;
    out = std::move(found->image);
    // The image has been moved out, so the entry must go, or a second load of these bytes would
    // find it empty.
    ahead_.erase(found);
    return true;
}

TextureHandle GraphicsBase::Texture_Load(const void* data, size_t size, ImageInfo* info) {
    ImageLook look;
    std::vector<uint32_t> texels;
    if (!LoadImage(data, size, look, texels)) return nullptr;
    Texture& tex = texels.empty() ? textures_.AddUndecoded(look.width, look.height)
                                  : textures_.Add(look.width, look.height, std::move(texels));
    // A power of two shares no bit with the number below it: 256 & 255 is 0, so that width
    // repeats, while 200 & 199 is 192, so that one is clear beyond its edge.
    const auto power_of_two = [](int n) { return (n & (n - 1)) == 0; };
    tex.clear_beyond_x = !power_of_two(look.width);
    tex.clear_beyond_y = !power_of_two(look.height);
    const auto* bytes = static_cast<const unsigned char*>(data);
    tex.image_file.assign(bytes, bytes + size);
    if (info) *info = ImageInfo{look.width, look.height};
    tex.opaque = look.opaque;
    tex.one_colour = look.one_colour;
    tex.alpha = std::move(look.alpha);
    // Called once the look and the image file are set, since an upload may need both.
    OnTextureChanged(tex);
    ReleaseTexels(tex);
    return &tex;
}

void GraphicsBase::RestoreTexels(Texture& tex) {
    if (!tex.texels.empty() || tex.image_file.empty()) return;
    DecodedImage image;
    // The bytes decoded once; they decode the same again.
    if (Decode(tex.image_file.data(), tex.image_file.size(), image) && image.width == tex.width &&
        image.height == tex.height)
        tex.texels = std::move(image.texels);
    // Also fills in after a failed decode: callers index and upload width times height texels.
    tex.texels.resize(static_cast<size_t>(tex.width) * tex.height);
}

void GraphicsBase::ReleaseTexels(Texture& tex) {
    if (tex.texels_kept || tex.image_file.empty()) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint32_t>().swap(tex.texels);
}

size_t GraphicsBase::TextureBytesHeld() const {
    size_t bytes = 0;
    textures_.ForEach([&bytes](const Texture& tex) {
        bytes += tex.texels.capacity() * sizeof(uint32_t) + tex.image_file.capacity();
    });
    return bytes;
}

void GraphicsBase::TexelsChanged(Texture& tex) {
    ++texel_changes_;
    tex.opaque = TexelsOpaque(tex.texels.data(), tex.texels.size());
    tex.one_colour = TexelsOneColour(tex.texels.data(), tex.texels.size());
    tex.alpha.Build(tex.texels.data(), tex.width, tex.height);
    OnTextureChanged(tex);
}

TextureLook GraphicsBase::Look(const Texture* tex) {
    // Untextured quads sample white.
    if (!tex) return TextureLook();
    return TextureLook{tex->opaque, tex->clear_beyond_x, tex->clear_beyond_y, tex->width, tex->height, tex->one_colour};
}

QuadCover GraphicsBase::Cover(const Quad& quad) const {
    const Texture* tex = textures_.Find(quad.tex);
    if (quad.tex && !tex) return QuadCover::kBlended;
    return CoverOf(quad, Look(tex), true);
}

bool GraphicsBase::TrimmedParts(const Quad& quad, std::vector<Quad>& parts) const {
    const Texture* tex = textures_.Find(quad.tex);
    // An opaque texture has nothing to trim, and a target has no alpha map built from texels.
    return tex && !tex->opaque && !tex->target && TrimQuad(quad, tex->alpha, Look(tex), parts);
}

void GraphicsBase::Texture_Free(TextureHandle tex) {
    Texture* live = textures_.Find(tex);
    if (!live) return;
    // A run's quads may read it: they are drawn before it goes.
    if (still_) DrawCollected();
    // A held run may name this texture, so no target may pass as unchanged after it goes.
    ++texel_changes_;
    OnTextureFreed(*live);
    textures_.Remove(live);
}

int GraphicsBase::Texture_GetWidth(TextureHandle tex) const {
    const Texture* live = textures_.Find(tex);
    return live ? live->width : 0;
}

int GraphicsBase::Texture_GetHeight(TextureHandle tex) const {
    const Texture* live = textures_.Find(tex);
    return live ? live->height : 0;
}

uint32_t* GraphicsBase::Texture_Lock(TextureHandle tex, bool read_only, int left, int top,
                                     int width, int height) {
    Texture* live = textures_.Find(tex);
    if (!live || live->locked || live->target) return nullptr;
    if (width == 0 && height == 0) left = top = 0;
    if (left < 0 || top < 0 || left >= live->width || top >= live->height) return nullptr;
    RestoreTexels(*live);
    // Stays set after the unlock: written texels differ from the image file and could not be
    // decoded again.
    live->texels_kept = true;
    live->locked = true;
    live->lock_writable = !read_only;
    // Rows lie the texture's width apart, whatever area was asked for: in one 64 wide, left 3 and
    // top 2 give texel 131.
    return &live->texels[static_cast<size_t>(top) * live->width + left];
}

void GraphicsBase::Texture_Unlock(TextureHandle tex) {
    Texture* live = textures_.Find(tex);
    if (!live || !live->locked) return;
    live->locked = false;
    if (live->lock_writable) TexelsChanged(*live);
    live->lock_writable = false;
}

}  // namespace platform
