// The shader programs quads draw with: positions in screen pixels, y down (in a target, its
// first row at the top). Each program does only what its batches need beyond sampling the
// texture: a software rasteriser runs a program's whole body for every pixel, a branch on a
// uniform as well, so every combination of these features is a program of its own. White quads
// leave out the tint: a program that only samples takes the software rasteriser's fast path, and
// a level frame costs some 10 % less (its compiled variants hold some 4 to 13 MB more).
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform {

// Every program multiplies the texture by the vertex colour unless it adds the colour instead
// or leaves it out.
enum QuadProgramFeature : int {
    kProgramColorAdd = 1,            // plus the vertex colour, alpha times its alpha
    kProgramVeil = 2,                // colour * keep + veil colour: the veil laid over the result
    kProgramVeilPremultiplied = 4,   // with the veil: the texture's colours are multiplied by its alpha
    kProgramUntinted = 8,            // without the colour add: every vertex colour is white
    kProgramFeatureCombinations = 16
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
