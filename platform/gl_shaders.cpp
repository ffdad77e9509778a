#include "gl_shaders.h"

namespace platform {

namespace {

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

const char* const kFullFragmentShader = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D u_tex;
uniform bool u_color_add;
uniform float u_veil_keep;
uniform vec3 u_veil_add;
uniform bool u_premultiplied;
out vec4 o_col;
void main() {
    vec4 t = texture(u_tex, v_uv);
    o_col = u_color_add ? vec4(min(t.rgb + v_col.rgb, 1.0), t.a * v_col.a) : t * v_col;
    // Blending multiplies the colour by alpha, but not a colour that already is.
    o_col.rgb = o_col.rgb * u_veil_keep + u_veil_add * (u_premultiplied ? o_col.a : 1.0);
}
)";

const char* const kPlainFragmentShader = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D u_tex;
out vec4 o_col;
void main() {
    o_col = texture(u_tex, v_uv) * v_col;
}
)";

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

// Links the vertex shader with fragment_source into out and makes it current.
bool LinkProgram(QuadProgram& out, const char* fragment_source, std::string& error) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, fragment_source, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    out.program = glCreateProgram();
    glAttachShader(out.program, vs);
    glAttachShader(out.program, fs);
    glLinkProgram(out.program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(out.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(out.program, sizeof(log), nullptr, log);
        error = std::string("shader link: ") + log;
        return false;
    }
    glUseProgram(out.program);
    out.screen_uniform = glGetUniformLocation(out.program, "u_screen");
    out.y_sign_uniform = glGetUniformLocation(out.program, "u_y_sign");
    glUniform1f(out.y_sign_uniform, -1.0f);
    glUniform1i(glGetUniformLocation(out.program, "u_tex"), 0);
    return true;
}

}  // namespace

bool CreateQuadShader(QuadShader& shader, std::string& error) {
    if (!LinkProgram(shader.full, kFullFragmentShader, error)) return false;
    shader.color_add_uniform = glGetUniformLocation(shader.full.program, "u_color_add");
    shader.veil_keep_uniform = glGetUniformLocation(shader.full.program, "u_veil_keep");
    shader.veil_add_uniform = glGetUniformLocation(shader.full.program, "u_veil_add");
    shader.premultiplied_uniform = glGetUniformLocation(shader.full.program, "u_premultiplied");
    return LinkProgram(shader.plain, kPlainFragmentShader, error);
}

void DestroyQuadShader(QuadShader& shader) {
    for (const QuadProgram* p : {&shader.plain, &shader.full})
        if (p->program) glDeleteProgram(p->program);
    shader = QuadShader();
}

}  // namespace platform
