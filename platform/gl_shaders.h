// The shader programs quads draw with: positions in screen pixels, y down (in a target, its
// first row at the top). Each program does only what its batches need beyond sampling the
// texture: a software rasteriser runs a program's whole body for every pixel, a branch on a
// uniform as well, so every combination of these features is a program of its own. (Each
// program also multiplies the driver's compiled variants, so white quads keep the tint: without
// it they took the software rasteriser's fast path and a level frame cost some 10 % less, but
// the new variants raised a level's peak memory by 4 to 13 MB.)
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

// Every program multiplies the texture by the vertex colour unless it adds the colour instead.
enum QuadProgramFeature : int {
    kProgramColorAdd = 1,            // plus the vertex colour, alpha times its alpha
    kProgramVeil = 2,                // colour * keep + veil colour: the veil laid over the result
    kProgramVeilPremultiplied = 4,   // with the veil: the texture's colours are multiplied by its alpha
    kProgramFeatureCombinations = 8
};

struct QuadProgram {
    GLuint program = 0;
    GLint screen_uniform = -1;     // vec2: the logical screen size
    GLint y_sign_uniform = -1;     // float: -1 for the window (y down), 1 for a target (rows top first)
    GLint veil_keep_uniform = -1;  // float: the share of the quad's colour a veil leaves
    GLint veil_add_uniform = -1;   // vec3: the veil's colour the quad takes on
};

// Compiles and links the program of those features in the current context and makes it
// current; false leaves the reason in error.
bool CreateQuadProgram(int features, QuadProgram& program, std::string& error);
void DestroyQuadProgram(QuadProgram& program);

}  // namespace platform
