#include "quad_batcher.h"

#include <cstddef>
#include <cstring>

namespace platform {

namespace {

// 16-bit indices address at most 65536 vertices.
constexpr int kMaxBatchQuads = 16384;
// The streaming vertex buffer holds one flush of the largest size before it is orphaned: a frame
// writes far less, and every orphan is a new block of this size in a software driver's heap.
constexpr GLsizeiptr kBufferBytes = static_cast<GLsizeiptr>(kMaxBatchQuads) * 4 * sizeof(Vertex);

}  // namespace

bool QuadBatcher::Create(std::string& error) {
    veil_ = 0;
    Program& tint = programs_[0];
    tint.tried = true;
    if (!CreateQuadProgram(0, tint.gl, error)) return false;
    current_program_ = tint.gl.program;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
    buffer_offset_ = 0;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    // 0xAARRGGBB in little-endian memory is B, G, R, A.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, col)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, tx)));

    // Corners come TL, TR, BR, BL: triangles TL-TR-BR and TL-BR-BL.
    std::vector<GLushort> indices(static_cast<size_t>(kMaxBatchQuads) * 6);
    for (int q = 0; q < kMaxBatchQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        GLushort* out = &indices[static_cast<size_t>(q) * 6];
        out[0] = base, out[1] = base + 1, out[2] = base + 2;
        out[3] = base, out[4] = base + 2, out[5] = base + 3;
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    vertices_.reserve(static_cast<size_t>(kMaxBatchQuads) * 4);
    glGenSamplers(1, &nearest_sampler_);
    glSamplerParameteri(nearest_sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Nearest quads sample inside their texture (or one colour): clamping gives the same texels
    // as repeating, and costs a software rasteriser less on sides that are no power of two.
    glSamplerParameteri(nearest_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    bound_texture_ = 0;
    bound_mode_ = -1;
    return true;
}

void QuadBatcher::Destroy() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (nearest_sampler_) glDeleteSamplers(1, &nearest_sampler_);
    ibo_ = vbo_ = vao_ = nearest_sampler_ = 0;
    for (Program& program : programs_) {
        DestroyQuadProgram(program.gl);
        program = Program();
    }
    vertices_.clear();
    batches_.clear();
    bound_texture_ = 0;
    bound_mode_ = -1;
    current_program_ = 0;
}

void QuadBatcher::Add(const Quad& quad, GLuint texture, int mode) {
    if (static_cast<int>(vertices_.size()) >= kMaxBatchQuads * 4) Flush();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().mode != mode)
        batches_.push_back(Batch{texture, mode, static_cast<int>(vertices_.size() / 4), 0});
    ++batches_.back().quads;
    vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
}

// All pending quads go up in one write into the streaming buffer, then one draw call per batch,
// in call order. The write goes past what earlier flushes left for the GPU, so it needs no
// synchronisation; a full buffer is orphaned and written from its start.
void QuadBatcher::Flush() {
    if (batches_.empty()) return;
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    if (buffer_offset_ + bytes > kBufferBytes) {
        glBufferData(GL_ARRAY_BUFFER, kBufferBytes, nullptr, GL_STREAM_DRAW);
        buffer_offset_ = 0;
    }
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, buffer_offset_, bytes,
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (target) {
        std::memcpy(target, vertices_.data(), static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, buffer_offset_, bytes, vertices_.data());
    }
    const auto first_vertex = static_cast<GLint>(buffer_offset_ / static_cast<GLsizeiptr>(sizeof(Vertex)));
    for (const Batch& batch : batches_) {
        Bind(batch.texture);
        ApplyMode(batch.mode);
        glDrawElementsBaseVertex(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr,
                                 first_vertex + batch.first_quad * 4);
        counts_.quads += batch.quads;
        ++counts_.batches;
        if (batch.mode & kBlendOff) counts_.unblended_quads += batch.quads;
        if (batch.mode & kNearest) counts_.nearest_quads += batch.quads;
    }
    buffer_offset_ += bytes;
    batches_.clear();
    vertices_.clear();
}

void QuadBatcher::SetView(float width, float height, float y_sign) {
    Flush();
    view_width_ = width;
    view_height_ = height;
    view_y_sign_ = y_sign;
    for (const Program& program : programs_)
        if (program.gl.program) {
            glUseProgram(program.gl.program);
            ApplyView(program);
        }
    current_program_ = 0;
}

void QuadBatcher::ApplyView(const Program& program) const {
    glUniform2f(program.gl.screen_uniform, view_width_, view_height_);
    glUniform1f(program.gl.y_sign_uniform, view_y_sign_);
}

void QuadBatcher::UseProgram(GLuint program) {
    if (program == current_program_) return;
    glUseProgram(program);
    current_program_ = program;
}

void QuadBatcher::Bind(GLuint texture) {
    if (texture == bound_texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_texture_ = texture;
}

void QuadBatcher::Forget(GLuint texture) {
    if (bound_texture_ == texture) bound_texture_ = 0;
}

void QuadBatcher::SetVeil(uint32_t color) {
    if (color == veil_) return;
    Flush();
    veil_ = color;
}

void QuadBatcher::ApplyMode(int mode) {
    Program& program = ProgramFor(mode);
    UseProgram(program.gl.program);
    if (program.gl.veil_keep_uniform >= 0) ApplyVeil(program, mode);
    if (mode != bound_mode_) {
        const int changed = bound_mode_ < 0 ? ~0 : mode ^ bound_mode_;
        bound_mode_ = mode;
        if (changed & (BLEND_ALPHABLEND | kPremultiplied)) ApplyBlendFunc(mode);
        if (changed & kBlendOff) {
            if (mode & kBlendOff)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
        }
        if (changed & kNearest) glBindSampler(0, (mode & kNearest) ? nearest_sampler_ : 0);
    }
}

QuadBatcher::Program& QuadBatcher::ProgramFor(int mode) {
    int features = (mode & BLEND_COLORADD) ? kProgramColorAdd : (mode & kUntinted) ? kProgramUntinted : 0;
    if (veil_ >> 24) features |= kProgramVeil | ((mode & kPremultiplied) ? kProgramVeilPremultiplied : 0);
    Program& program = programs_[static_cast<size_t>(features)];
    if (!program.tried) {
        program.tried = true;
        std::string error;
        if (CreateQuadProgram(features, program.gl, error)) {
            current_program_ = program.gl.program;
            ApplyView(program);
        }
    }
    return program.gl.program ? program : programs_[0];
}

// Alpha covers as layers do, so that a target drawn into from clear holds its picture's cover
// and its colours multiplied by it, and draws onto the screen as its layers would have; added
// light covers nothing.
void QuadBatcher::ApplyBlendFunc(int mode) {
    if (mode & kPremultiplied)
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode & BLEND_ALPHABLEND)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// A veil v of alpha a over a pixel p leaves p * (1 - a) + v * a. A quad that covers or blends
// over pixels already veiled takes on the same share of v to keep that sum; light a quad adds
// is only dimmed.
void QuadBatcher::ApplyVeil(Program& program, int mode) {
    const bool shared = (mode & (BLEND_ALPHABLEND | kBlendOff)) != 0;
    if (program.veil_set && program.veil == veil_ && program.veil_shared == shared) return;
    program.veil_set = true;
    program.veil = veil_;
    program.veil_shared = shared;
    const float a = static_cast<float>(veil_ >> 24) / 255.0f;
    const float share = shared ? a / 255.0f : 0.0f;
    glUniform1f(program.gl.veil_keep_uniform, 1.0f - a);
    glUniform3f(program.gl.veil_add_uniform, static_cast<float>((veil_ >> 16) & 0xFF) * share,
                static_cast<float>((veil_ >> 8) & 0xFF) * share, static_cast<float>(veil_ & 0xFF) * share);
}

}  // namespace platform
