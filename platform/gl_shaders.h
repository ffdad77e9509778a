// The shader program quads draw with: positions in screen pixels, y down (in a target, its
// first row at the top); texture times vertex colour, or texture plus vertex colour when
// colour-add is on; then the veil.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

struct QuadShader {
    GLuint program = 0;
    GLint screen_uniform = -1;     // vec2: the logical screen size
    GLint y_sign_uniform = -1;     // float: -1 for the window (y down), 1 for a target (rows top first)
    GLint color_add_uniform = -1;  // bool
    GLint veil_keep_uniform = -1;  // float: the share of the quad's colour a veil leaves
    GLint veil_add_uniform = -1;   // vec3: the veil's colour the quad takes on
    GLint premultiplied_uniform = -1;  // bool: the texture's colours are multiplied by its alpha
};

// Compiles and links it in the current context and makes it current; false leaves the
// reason in error.
bool CreateQuadShader(QuadShader& shader, std::string& error);
void DestroyQuadShader(QuadShader& shader);

}  // namespace platform
