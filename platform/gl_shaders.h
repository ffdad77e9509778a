// The shader programs quads draw with: positions in screen pixels, y down (in a target, its
// first row at the top). The plain one draws texture times vertex colour; the full one also
// adds the vertex colour instead when colour-add is on, and lays the veil over the result.
// A software rasteriser shades every pixel with the program's whole body, so quads that need
// neither draw with the plain one.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

struct QuadProgram {
    GLuint program = 0;
    GLint screen_uniform = -1;  // vec2: the logical screen size
    GLint y_sign_uniform = -1;  // float: -1 for the window (y down), 1 for a target (rows top first)
};

struct QuadShader {
    QuadProgram plain;
    QuadProgram full;
    // The full program's own uniforms.
    GLint color_add_uniform = -1;      // bool
    GLint veil_keep_uniform = -1;      // float: the share of the quad's colour a veil leaves
    GLint veil_add_uniform = -1;       // vec3: the veil's colour the quad takes on
    GLint premultiplied_uniform = -1;  // bool: the texture's colours are multiplied by its alpha
};

// Compiles and links both in the current context and makes the plain one current; false leaves
// the reason in error.
bool CreateQuadShader(QuadShader& shader, std::string& error);
void DestroyQuadShader(QuadShader& shader);

}  // namespace platform
