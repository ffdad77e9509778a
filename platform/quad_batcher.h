// Quads queued in call order and drawn in as few calls as textures and blend modes allow:
// one write into a streaming vertex buffer per flush, then one draw call per run of quads
// that share both.
#pragma once

#include "gl_shaders.h"
#include "graphics.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform {

// Quads and draw calls since the counts were reset; unblended quads are drawn with blending off.
struct BatchCounts {
    int quads = 0;
    int batches = 0;
    int unblended_quads = 0;
};

class QuadBatcher {
public:
    // A mode bit besides the blend flags: the quad overwrites what is under it.
    static constexpr int kBlendOff = 8;
    // Another: the texture's colours are already multiplied by its alpha (a target's picture).
    static constexpr int kPremultiplied = 16;

    // Buffers and vertex layout in the current context; the shader's colour-add switch and
    // veil are set per blend mode.
    void Create(const QuadShader& shader);
    void Destroy();

    // Queues a quad with its GL texture and mode (BLEND_COLORADD, BLEND_ALPHABLEND, kBlendOff,
    // kPremultiplied).
    void Add(const Quad& quad, GLuint texture, int mode);
    // Draws everything queued.
    void Flush();
    // The veil quads queued from now on draw under (Graphics::Gfx_SetVeil); those queued
    // before keep theirs.
    void SetVeil(uint32_t color);
    // Binds a texture outside a flush (uploads), so the next batch knows what is bound.
    void Bind(GLuint texture);
    // A texture about to be deleted is bound no more.
    void Forget(GLuint texture);

    const BatchCounts& Counts() const { return counts_; }
    void ResetCounts() { counts_ = BatchCounts(); }

private:
    // Consecutive quads sharing texture and blend mode: one draw call.
    struct Batch {
        GLuint texture;
        int mode;
        int first_quad;
        int quads;
    };

    void ApplyMode(int mode);
    static void ApplyBlendFunc(int mode);
    void ApplyVeil(int mode);

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    // Where the next flush writes into the vertex buffer.
    GLsizeiptr buffer_offset_ = 0;
    GLint color_add_uniform_ = -1, veil_keep_uniform_ = -1, veil_add_uniform_ = -1, premultiplied_uniform_ = -1;
    uint32_t veil_ = 0;
    bool veil_applied_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    GLuint bound_texture_ = 0;
    int bound_mode_ = -1;
    BatchCounts counts_;
};

}  // namespace platform
