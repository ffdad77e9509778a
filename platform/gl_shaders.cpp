/*
 * Builds the quad programs from one fixed vertex shader and one fragment body whose lines are
 * picked by defines. CreateQuadProgram turns the feature bits into fragment source, compiles both
 * stages, links them and looks up the uniforms. A stage that fails to compile or link puts its log
 * in error, and the objects made so far are deleted.
 */
#include "gl_shaders.h"

namespace platform {

namespace {

// Pixels map to -1..1: with u_screen.y 600, y 0 gives -1, which a u_y_sign of -1 turns into 1, the
// window's top.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec4 a_col;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_screen;
uniform float u_y_sign;
out vec4 v_col;
out vec2 v_uv;
void main() {
    v_col = a_col;
    v_uv = a_uv;
    vec2 ndc = a_pos / u_screen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, ndc.y * u_y_sign, 0.0, 1.0);
}
)";

// The body of every fragment program; the features' defines choose its lines.
const char* const kFragmentBody = R"(
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D u_tex;
uniform float u_veil_keep;
uniform vec3 u_veil_add;
out vec4 o_col;
void main() {
    o_col = texture(u_tex, v_uv);
#if defined(COLOR_ADD)
    o_col = vec4(min(o_col.rgb + v_col.rgb, 1.0), o_col.a * v_col.a);
#elif !defined(UNTINTED)
    o_col *= v_col;
#endif
#if defined(VEIL_PREMULTIPLIED)
    // Blending multiplies the colour by alpha, but not a colour that already is.
    o_col.rgb = o_col.rgb * u_veil_keep + u_veil_add * o_col.a;
#elif defined(VEIL)
    o_col.rgb = o_col.rgb * u_veil_keep + u_veil_add;
#endif
}
)";

std::string FragmentSource(int features) {
    std::string source = "#version 330 core\n";
    // The colour add wins over untinted when both bits are set.
    if (features & kProgramColorAdd) source += "#define COLOR_ADD\n";
    else if (features & kProgramUntinted) source += "#define UNTINTED\n";
    // Premultiplied counts only beside the veil bit: 6 defines VEIL_PREMULTIPLIED, while 4 alone
    // defines no veil.
    if (features & kProgramVeil)
        source += (features & kProgramVeilPremultiplied) ? "#define VEIL_PREMULTIPLIED\n" : "#define VEIL\n";
    return source + kFragmentBody;
}

GLuint CompileShader(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool CreateQuadProgram(int features, QuadProgram& out, std::string& error) {
    const std::string fragment = FragmentSource(features);
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    // Skipped when the vertex stage failed, so error keeps that stage's log.
    const GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment.c_str(), error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    out.program = glCreateProgram();
    glAttachShader(out.program, vs);
    glAttachShader(out.program, fs);
    glLinkProgram(out.program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(out.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(out.program, sizeof(log), nullptr, log);
        error = std::string("shader link: ") + log;
        DestroyQuadProgram(out);
        return false;
    }
    // The glUniform calls below write to the current program, so this has to come before them.
    glUseProgram(out.program);
    out.screen_uniform = glGetUniformLocation(out.program, "u_screen");
    out.y_sign_uniform = glGetUniformLocation(out.program, "u_y_sign");
    // Without a veil define the veil uniforms are inactive and their locations are -1, which
    // glUniform calls ignore.
    out.veil_keep_uniform = glGetUniformLocation(out.program, "u_veil_keep");
    out.veil_add_uniform = glGetUniformLocation(out.program, "u_veil_add");
    glUniform1f(out.y_sign_uniform, -1.0f);
    glUniform1i(glGetUniformLocation(out.program, "u_tex"), 0);
    return true;
}

void DestroyQuadProgram(QuadProgram& program) {
    if (program.program) glDeleteProgram(program.program);
    // With the handle back at 0, a second call deletes nothing.
    program = QuadProgram();
}

}  // namespace platform
