// Quads queued in call order and drawn in as few calls as textures and blend modes allow:
// one write into a streaming vertex buffer per flush, then one draw call per run of quads
// that share both.
#pragma once

#include "gl_shaders.h"
#include "graphics.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Quads and draw calls since the counts were reset; unblended quads are drawn with blending off,
// nearest quads sample the nearest texel alone.
struct BatchCounts {
    int quads = 0;
    int batches = 0;
    int unblended_quads = 0;
    int nearest_quads = 0;
};

class QuadBatcher {
public:
    // A mode bit besides the blend flags: the quad overwrites what is under it.
    static constexpr int kBlendOff = 8;
    // Another: the texture's colours are already multiplied by its alpha (a target's picture).
    static constexpr int kPremultiplied = 16;
    // Another: the quad samples the nearest texel instead of blending four, for a quad shown one
    // texel to a pixel, where both give the same colours and the nearest costs a software
    // rasteriser far less.
    static constexpr int kNearest = 32;
    // Another: every corner is white, so the texture is drawn as it is, without the tint.
    static constexpr int kUntinted = 64;

    // Buffers, vertex layout and the tinting program in the current context; false leaves the
    // reason in error. Each batch draws with the program of the features it needs, compiled
    // when first needed.
    bool Create(std::string& error);
    void Destroy();

    // Queues a quad with its GL texture and mode (BLEND_COLORADD, BLEND_ALPHABLEND, kBlendOff,
    // kPremultiplied, kNearest, kUntinted).
    void Add(const Quad& quad, GLuint texture, int mode);
    // Draws everything queued.
    void Flush();
    // The veil quads queued from now on draw under (Graphics::Gfx_SetVeil); those queued
    // before keep theirs.
    void SetVeil(uint32_t color);
    // The size of what is drawn into, in logical pixels, and which way its rows run (-1: the
    // window, y down; 1: a target, first row at the top), for both programs.
    void SetView(float width, float height, float y_sign);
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

    // A program's own record of the view and veil its uniforms hold.
    struct Program {
        QuadProgram gl;
        bool tried = false;
        uint32_t veil = 0;
        bool veil_shared = false;
        bool veil_set = false;
    };

    void ApplyMode(int mode);
    static void ApplyBlendFunc(int mode);
    // The program mode's batches draw with: compiled on first use; the tinting one where
    // compiling fails.
    Program& ProgramFor(int mode);
    void ApplyView(const Program& program) const;
    void ApplyVeil(Program& program, int mode);
    void UseProgram(GLuint program);

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    // Bound in place of each texture's own linear filtering for kNearest batches.
    GLuint nearest_sampler_ = 0;
    // Where the next flush writes into the vertex buffer.
    GLsizeiptr buffer_offset_ = 0;
    // By their features (QuadProgramFeature).
    std::array<Program, kProgramFeatureCombinations> programs_;
    GLuint current_program_ = 0;
    float view_width_ = 1, view_height_ = 1, view_y_sign_ = -1;
    uint32_t veil_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    GLuint bound_texture_ = 0;
    int bound_mode_ = -1;
    BatchCounts counts_;
};

}  // namespace platform
