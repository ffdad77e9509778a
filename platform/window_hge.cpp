/*
 * Opens an SDL2 window with an OpenGL 3.3 context, runs the frame loop and draws quads in batches.
 * System_Start paces each turn, feeds waiting events into the input, advances the timer and runs
 * the program's callbacks. Between Gfx_BeginScene and Gfx_EndScene quads gather in vertices_ and
 * batches_; Flush sends them to the GPU before a clear, a texture change or the swap, so that call
 * order is kept. Textures may be registered before System_Initiate, which uploads them.
 * bound_texture_ and bound_mode_ mirror the GL state and must follow each change to it.
 */
#include "window_hge.h"

#include "display_loss.h"
#include "hge_base.h"
#include "image_decode.h"
#include "sdl_cursors.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

namespace {

// 16-bit indices address at most 65536 vertices.
constexpr int kMaxBatchQuads = 16384;
// Vsync is not always there (Xvfb, some drivers); the cap keeps deltas above zero.
constexpr double kMinFrameSeconds = 1.0 / 120.0;

// Logical coordinates have their origin at the top left with y pointing down, while clip space has
// y pointing up, hence the minus sign. On an 800 by 600 screen (400, 150) gives ndc (0, -0.5) and
// so the position (0, 0.5), halfway from the centre to the top.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec4 a_col;
layout(location = 2) in vec2 a_uv;
uniform vec2 u_screen;
out vec4 v_col;
out vec2 v_uv;
void main() {
    v_col = a_col;
    v_uv = a_uv;
    vec2 ndc = a_pos / u_screen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Normally the texel is multiplied by the vertex colour. With u_color_add the colours are added
// and capped at 1, but alpha is still multiplied, so vertex alpha fades a quad in either mode.
const char* const kFragmentShader = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D u_tex;
uniform bool u_color_add;
out vec4 o_col;
void main() {
    vec4 t = texture(u_tex, v_uv);
    o_col = u_color_add ? vec4(min(t.rgb + v_col.rgb, 1.0), t.a * v_col.a) : t * v_col;
}
)";

// Maps a key by its position. SDL numbers 1 to 9 in a row with 0 after them, on the main row and
// on the keypad alike, so the zeros have cases of their own: SDL_SCANCODE_KP_3 gives HGEK_NUMPAD0
// + 3. Left and right Shift, Ctrl and Alt share one code each. The result 0 means no key, and
// PumpEvents skips it.
int KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return HGEK_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return HGEK_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return HGEK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return HGEK_0;
        case SDL_SCANCODE_KP_0: return HGEK_NUMPAD0;
        case SDL_SCANCODE_KP_MULTIPLY: return HGEK_MULTIPLY;
        case SDL_SCANCODE_KP_PLUS: return HGEK_ADD;
        case SDL_SCANCODE_KP_MINUS: return HGEK_SUBTRACT;
        case SDL_SCANCODE_KP_PERIOD: return HGEK_DECIMAL;
        case SDL_SCANCODE_KP_DIVIDE: return HGEK_DIVIDE;
        case SDL_SCANCODE_KP_ENTER: return HGEK_ENTER;
        case SDL_SCANCODE_RETURN: return HGEK_ENTER;
        case SDL_SCANCODE_ESCAPE: return HGEK_ESCAPE;
        case SDL_SCANCODE_BACKSPACE: return HGEK_BACKSPACE;
        case SDL_SCANCODE_TAB: return HGEK_TAB;
        case SDL_SCANCODE_SPACE: return HGEK_SPACE;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return HGEK_SHIFT;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return HGEK_CTRL;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return HGEK_ALT;
        case SDL_SCANCODE_LGUI: return HGEK_LWIN;
        case SDL_SCANCODE_RGUI: return HGEK_RWIN;
        case SDL_SCANCODE_APPLICATION: return HGEK_APPS;
        case SDL_SCANCODE_PAUSE: return HGEK_PAUSE;
        case SDL_SCANCODE_CAPSLOCK: return HGEK_CAPSLOCK;
        case SDL_SCANCODE_NUMLOCKCLEAR: return HGEK_NUMLOCK;
        case SDL_SCANCODE_SCROLLLOCK: return HGEK_SCROLLLOCK;
        case SDL_SCANCODE_PAGEUP: return HGEK_PGUP;
        case SDL_SCANCODE_PAGEDOWN: return HGEK_PGDN;
        case SDL_SCANCODE_HOME: return HGEK_HOME;
        case SDL_SCANCODE_END: return HGEK_END;
        case SDL_SCANCODE_INSERT: return HGEK_INSERT;
        case SDL_SCANCODE_DELETE: return HGEK_DELETE;
        case SDL_SCANCODE_LEFT: return HGEK_LEFT;
        case SDL_SCANCODE_UP: return HGEK_UP;
        case SDL_SCANCODE_RIGHT: return HGEK_RIGHT;
        case SDL_SCANCODE_DOWN: return HGEK_DOWN;
        case SDL_SCANCODE_GRAVE: return HGEK_GRAVE;
        case SDL_SCANCODE_MINUS: return HGEK_MINUS;
        case SDL_SCANCODE_EQUALS: return HGEK_EQUALS;
        case SDL_SCANCODE_BACKSLASH: return HGEK_BACKSLASH;
        case SDL_SCANCODE_LEFTBRACKET: return HGEK_LBRACKET;
        case SDL_SCANCODE_RIGHTBRACKET: return HGEK_RBRACKET;
        case SDL_SCANCODE_SEMICOLON: return HGEK_SEMICOLON;
        case SDL_SCANCODE_APOSTROPHE: return HGEK_APOSTROPHE;
        case SDL_SCANCODE_COMMA: return HGEK_COMMA;
        case SDL_SCANCODE_PERIOD: return HGEK_PERIOD;
        case SDL_SCANCODE_SLASH: return HGEK_SLASH;
        default: return 0;
    }
}

// Letters follow the keyboard layout, as the program's hotkeys name letters; every other
// key (and letters of non-Latin layouts) goes by its position.
int KeyFromSdl(const SDL_Keysym& keysym) {
    // On a French layout the key in the US Q position carries the symbol a and so gives HGEK_A.
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return HGEK_A + (keysym.sym - SDLK_a);
    return KeyFromScancode(keysym.scancode);
}

// Calls emit for each code point; malformed bytes are dropped.
template <typename Emit>
void DecodeUtf8(const char* text, Emit emit) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        int extra = 0;
        char32_t cp = 0;
        // The high bits of the lead byte tell how many continuation bytes follow, and its low bits
        // start the code point. For the bytes C3 A9, C3 leaves 3, and 3 << 6 | 0x29 gives E9, the
        // letter é.
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F, extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F, extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07, extra = 3;
        } else {
            continue;
        }
        bool ok = true;
        for (int i = 0; i < extra; ++i) {
            // The byte that breaks a sequence is not consumed, so the outer loop reads it again as
            // a lead. The terminating zero is no continuation byte either, so a sequence cut short
            // at the end does not carry p past it.
            if ((*p & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p++ & 0x3F);
        }
        if (ok) emit(cp);
    }
}

// The logical screen scaled to fit an area, centred; the rest shows black bars.
struct Fit {
    double scale = 1;
    int x = 0, y = 0, width = 0, height = 0;
};

// Takes the smaller of the two ratios so that both sides fit. An 800 by 600 screen in a 1920 by
// 1080 area gives min(2.4, 1.8) = 1.8, a size of 1440 by 1080, x = 240 and y = 0.
Fit FitScreen(int area_w, int area_h, int screen_w, int screen_h) {
    Fit fit;
    // Without a usable size the scale stays 1 and the size is at least 1 by 1, so callers can
    // still divide by the scale and clamp to a range that is not empty.
    if (area_w <= 0 || area_h <= 0 || screen_w <= 0 || screen_h <= 0) {
        fit.width = std::max(screen_w, 1);
        fit.height = std::max(screen_h, 1);
        return fit;
    }
    fit.scale = std::min(static_cast<double>(area_w) / screen_w,
                         static_cast<double>(area_h) / screen_h);
    fit.width = std::max(1, static_cast<int>(std::lround(screen_w * fit.scale)));
    fit.height = std::max(1, static_cast<int>(std::lround(screen_h * fit.scale)));
    fit.x = (area_w - fit.width) / 2;
    fit.y = (area_h - fit.height) / 2;
    return fit;
}

// Returns 0 on failure, with the driver's log in error and the shader already deleted; only a
// non-zero result is the caller's to delete.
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

// Window, GL context and quad renderer in one object. video_, window_ and context_ record how far
// start-up came, so System_Shutdown can release just what exists after a failure at any stage.
class WindowHge final : public HgeBase {
public:
    ~WindowHge() override { System_Shutdown(); }

    bool System_Initiate() override;
    bool System_Start() override;
    void System_Shutdown() override;
    void System_Snapshot(const std::string& filename) override;
    void System_RaiseWindow() override;

    bool Gfx_BeginScene() override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override;
    void Gfx_RenderQuad(const hgeQuad& quad) override;

protected:
    void OnTextureChanged(Texture& tex) override;
    void OnTextureFreed(Texture& tex) override;
    void OnWindowedChanged() override;
    void OnHideMouseChanged() override;
    void OnCursorChanged() override;

private:
    // Consecutive quads sharing texture and blend mode: one draw call.
    struct Batch {
        GLuint texture;
        int mode;
        // Counted in quads from the start of vertices_, where each quad takes four vertices.
        int first_quad;
        int quads;
    };

    bool CreateGl();
    void DestroyGl();
    void Upload(Texture& tex);
    void Flush();
    void ApplyMode(int mode);
    void ApplyWindowMode();
    void ApplyCursor();
    void WriteSnapshot();
    // Handles the waiting events; true when a close was asked for and allowed.
    bool PumpEvents();
    void MapMouse(int window_x, int window_y);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    // True while this object holds the SDL video subsystem, which comes up before the window and
    // goes after it.
    bool video_ = false;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    GLint screen_uniform_ = -1, color_add_uniform_ = -1;

    // Every live texture, so those made before the context get uploaded with it.
    std::unordered_set<Texture*> textures_;
    // The last texture a quad named that was found alive; spares a lookup per quad.
    const Texture* checked_texture_ = nullptr;

    std::vector<hgeVertex> vertices_;
    std::vector<Batch> batches_;
    GLuint bound_texture_ = 0;
    // No blend mode equals -1, so the first ApplyMode after set-up sets both the uniform and the
    // blend function.
    int bound_mode_ = -1;
    bool in_scene_ = false;
    // In drawable pixels; set by Gfx_BeginScene and used again by WriteSnapshot.
    Fit viewport_;

    bool snapshot_pending_ = false;
    std::string snapshot_name_;

    SdlCursors cursors_;
};

bool WindowHge::System_Initiate() {
    // A second call while the window is open changes nothing.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    video_ = true;
    EndOnDisplayLoss();
    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both. No depth buffer is asked for, since quads cover one another in call order.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    // Full screen keeps the desktop's resolution; the logical screen is scaled to it by FitScreen.
    if (!System_GetState(HGE_WINDOWED)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(System_GetState(HGE_TITLE).c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, System_GetState(HGE_SCREENWIDTH),
                               System_GetState(HGE_SCREENHEIGHT), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!window_ || !context_) {
        // The message is taken before the clean-up, whose own SDL calls could replace it.
        error_ = SDL_GetError();
        System_Shutdown();
        return false;
    }
    // epoxy reports the version as major * 10 + minor, so 33 is 3.3. It asks the current context,
    // which SDL_GL_CreateContext has just made current.
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 is not available";
        System_Shutdown();
        return false;
    }
    if (!CreateGl()) {
        System_Shutdown();
        return false;
    }
    // The result is not checked: where vsync is refused, the minimum frame time in System_Start
    // still paces the loop.
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    ApplyCursor();
    // Textures changed while there was no context were only registered. After a shutdown DestroyGl
    // has zeroed their ids, so a new start uploads them again from their texels.
    for (Texture* tex : textures_) Upload(*tex);
    return true;
}

// Builds the fixed GL objects and leaves the program, vertex array and vertex buffer bound,
// because the drawing code does not bind them again. On failure it sets error_ and may leave
// objects in the members; System_Initiate then frees them through System_Shutdown.
bool WindowHge::CreateGl() {
    error_.clear();
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader, error_);
    const GLuint fs = vs ? CompileShader(GL_FRAGMENT_SHADER, kFragmentShader, error_) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL keeps a deleted shader alive while it is attached to a program, so the two go away
    // together with program_.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
        error_ = std::string("shader link: ") + log;
        return false;
    }
    glUseProgram(program_);
    screen_uniform_ = glGetUniformLocation(program_, "u_screen");
    color_add_uniform_ = glGetUniformLocation(program_, "u_color_add");
    glUniform1i(glGetUniformLocation(program_, "u_tex"), 0);

    glGenVertexArrays(1, &vao_);
    // The attribute layout and the index buffer binding below are recorded in this vertex array,
    // so it is bound first. A core profile also refuses to draw without one.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                          reinterpret_cast<const void*>(offsetof(hgeVertex, x)));
    glEnableVertexAttribArray(1);
    // 0xAARRGGBB in little-endian memory is B, G, R, A.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(hgeVertex),
                          reinterpret_cast<const void*>(offsetof(hgeVertex, col)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(hgeVertex),
                          reinterpret_cast<const void*>(offsetof(hgeVertex, tx)));

    // Corners come TL, TR, BR, BL: triangles TL-TR-BR and TL-BR-BL.
    std::vector<GLushort> indices(static_cast<size_t>(kMaxBatchQuads) * 6);
    // The indices never change: quad q uses vertices 4q to 4q + 3. The last one, q = 16383, ends
    // at 65535, the largest GLushort.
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

    // Untextured quads sample white and so draw their vertex colour.
    const uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &white_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    bound_texture_ = white_;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    bound_mode_ = -1;
    // Room for a full load of quads; clear() in Flush keeps the capacity, so later frames do not
    // allocate it again.
    vertices_.reserve(static_cast<size_t>(kMaxBatchQuads) * 4);
    // GL holds on to an error until it is read, so one check here covers the calls above.
    if (glGetError() == GL_NO_ERROR) return true;
    error_ = "OpenGL set-up failed";
    return false;
}

// Needs the context still current. The textures stay registered with their ids at zero, ready to
// be uploaded to a later context.
void WindowHge::DestroyGl() {
    for (Texture* tex : textures_) {
        if (tex->gpu_id) glDeleteTextures(1, &tex->gpu_id);
        tex->gpu_id = 0;
    }
    if (white_) glDeleteTextures(1, &white_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    white_ = ibo_ = vbo_ = vao_ = program_ = 0;
    bound_texture_ = 0;
    bound_mode_ = -1;
}

// Undoes start-up in reverse: GL objects while their context lives, then the context, the window,
// the cursors and the video subsystem. The queues go first, as their batches name textures that
// are about to be deleted. Each stage clears its own marker, so a repeated call, such as the one
// from the destructor, finds nothing left to release.
void WindowHge::System_Shutdown() {
    vertices_.clear();
    batches_.clear();
    in_scene_ = false;
    snapshot_pending_ = false;
    checked_texture_ = nullptr;
    if (context_) {
        DestroyGl();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (video_) {
        cursors_.Free();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
    }
}

bool WindowHge::System_Start() {
    if (!context_) {
        error_ = "System_Start before System_Initiate";
        return false;
    }
    running_ = true;
    // States set between System_Initiate and here had no window to act on.
    ApplyWindowMode();
    ApplyCursor();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        Uint64 now = SDL_GetPerformanceCounter();
        // Waits until at least 1/120 second has passed since the last turn's time stamp. SDL_Delay
        // takes whole milliseconds and its length is not exact, so the rest is measured again: 8.3
        // ms left sleeps 8, and any remainder under 1 ms sleeps 1.
        for (double left = kMinFrameSeconds - (now - last) / frequency; left > 0;
             left = kMinFrameSeconds - (now - last) / frequency) {
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(left * 1000)));
            now = SDL_GetPerformanceCounter();
        }
        if (PumpEvents()) break;
        // Read again after the events, so that time spent waiting or in focus and exit callbacks
        // counts into this frame's delta.
        now = SDL_GetPerformanceCounter();
        AdvanceTimer(static_cast<float>((now - last) / frequency));
        last = now;
        if (RunFrame()) break;
    }
    running_ = false;
    return true;
}

bool WindowHge::PumpEvents() {
    // Kept for one call only: a refused close is not asked about twice in the same batch of
    // events, but a later one asks again. An allowed close returns at once and leaves the
    // remaining events unread.
    bool asked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Closing the last window also sends SDL_QUIT; ask only once.
                if (!asked) {
                    asked = true;
                    if (AskExit()) return true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE && !asked) {
                    asked = true;
                    if (AskExit()) return true;
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    NotifyFocus(false);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    NotifyFocus(true);
                }
                break;
            case SDL_MOUSEMOTION:
                MapMouse(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // The position goes in before the button, so the click belongs to the place where
                // it happened even if no motion event came first.
                MapMouse(event.button.x, event.button.y);
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                if (event.button.button == SDL_BUTTON_LEFT) SetKey(HGEK_LBUTTON, down);
                if (event.button.button == SDL_BUTTON_RIGHT) SetKey(HGEK_RBUTTON, down);
                if (event.button.button == SDL_BUTTON_MIDDLE) SetKey(HGEK_MBUTTON, down);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int key = KeyFromSdl(event.key.keysym);
                // A held key sends further SDL_KEYDOWN events, so a held Backspace or Enter also
                // queues its character again and again.
                const bool down = event.type == SDL_KEYDOWN;
                if (key) SetKey(key, down);
                // Text input carries no control characters; editing needs these two.
                if (down && (key == HGEK_BACKSPACE || key == HGEK_ENTER)) QueueChar(key);
                break;
            }
            case SDL_TEXTINPUT:
                DecodeUtf8(event.text.text, [this](char32_t cp) { QueueChar(cp); });
                break;
            default:
                break;
        }
    }
    return false;
}

// Turns a window position into logical coordinates. It fits to the window size, not the drawable
// size, since SDL gives mouse positions in window units and the two can differ. With an 800 by 600
// screen in a 1920 by 1080 window, (960, 540) becomes ((960 - 240) / 1.8, 540 / 1.8) = (400, 300).
void WindowHge::MapMouse(int window_x, int window_y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Fit fit = FitScreen(ww, wh, System_GetState(HGE_SCREENWIDTH),
                              System_GetState(HGE_SCREENHEIGHT));
    // Over the black bars the pointer stays on the screen's edge.
    const int x = std::clamp(window_x, fit.x, fit.x + fit.width - 1);
    const int y = std::clamp(window_y, fit.y, fit.y + fit.height - 1);
    SetMouse(static_cast<float>((x - fit.x) / fit.scale),
             static_cast<float>((y - fit.y) / fit.scale));
}

// Only notes the request; Gfx_EndScene writes the file once the frame is complete. A second
// request before then replaces the name of the first.
void WindowHge::System_Snapshot(const std::string& filename) {
    snapshot_pending_ = true;
    snapshot_name_ = filename;
}

void WindowHge::System_RaiseWindow() {
    // There is no window to raise before System_Initiate or after System_Shutdown.
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void WindowHge::OnWindowedChanged() {
    // The program is asked only on the way to a window; a switch to full screen goes ahead without
    // a question.
    if (System_GetState(HGE_WINDOWED) && !MayRunWindowed()) {
        // Setting it back comes here again and finds the window full screen already.
        System_SetState(HGE_WINDOWED, false);
        return;
    }
    ApplyWindowMode();
}

// Compares the wanted state with what the window really is and acts only on a difference, so it
// can be called at any time, as System_Start does.
void WindowHge::ApplyWindowMode() {
    if (!window_) return;
    const bool windowed = System_GetState(HGE_WINDOWED);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises the desktop mode used here.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (windowed && full) {
        SDL_SetWindowFullscreen(window_, 0);
        // Size and position are set after leaving full screen, so that they apply to the ordinary
        // window.
        SDL_SetWindowSize(window_, System_GetState(HGE_SCREENWIDTH),
                          System_GetState(HGE_SCREENHEIGHT));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else if (!windowed && !full) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void WindowHge::OnHideMouseChanged() { ApplyCursor(); }

void WindowHge::OnCursorChanged() { ApplyCursor(); }

// The shape is set even while the pointer is hidden, so it is right when the pointer shows again.
void WindowHge::ApplyCursor() {
    if (!video_) return;
    cursors_.Show(System_GetState(HGE_CURSOR));
    SDL_ShowCursor(System_GetState(HGE_HIDEMOUSE) ? SDL_DISABLE : SDL_ENABLE);
}

bool WindowHge::Gfx_BeginScene() {
    // Scenes do not nest: a second call before Gfx_EndScene returns false and leaves the open
    // scene as it is.
    if (!context_ || in_scene_) return false;
    in_scene_ = true;
    const int w = System_GetState(HGE_SCREENWIDTH), h = System_GetState(HGE_SCREENHEIGHT);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    viewport_ = FitScreen(dw, dh, w, h);
    // glClear obeys the scissor box, which is still on from the frame before and would keep the
    // bars from being cleared.
    glDisable(GL_SCISSOR_TEST);
    if (viewport_.width != dw || viewport_.height != dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scissor keeps Gfx_Clear off the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    // The shader gets the logical size, so quads keep logical coordinates whatever the viewport
    // is. It divides by this size, hence the minimum of 1.
    glUniform2f(screen_uniform_, static_cast<float>(std::max(w, 1)),
                static_cast<float>(std::max(h, 1)));
    return true;
}

void WindowHge::Gfx_EndScene() {
    if (!in_scene_) return;
    Flush();
    in_scene_ = false;
    // The picture is read from the back buffer, whose contents are undefined after a swap, so it
    // must be written first.
    if (snapshot_pending_) WriteSnapshot();
    SDL_GL_SwapWindow(window_);
}

void WindowHge::WriteSnapshot() {
    // Cleared before the attempt, so a failed write is logged once and not tried again each frame.
    snapshot_pending_ = false;
    // Only the picture is saved, without the bars and at its scaled size: 1440 by 1080 for an 800
    // by 600 screen on a 1920 by 1080 display.
    const int w = viewport_.width, h = viewport_.height;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport_.x, viewport_.y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 pixels.data());
    std::vector<uint32_t> rows(pixels.size());
    for (int y = 0; y < h; ++y) {
        // glReadPixels delivers the bottom row first, so the rows are turned over: with h = 600,
        // row 0 comes from row 599. Alpha is forced to opaque, because what blending leaves in it
        // would make the image partly transparent.
        const uint32_t* src = &pixels[static_cast<size_t>(h - 1 - y) * w];
        uint32_t* dst = &rows[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    const std::string path = snapshot_name_.empty() ? NextSnapshotName() : UserPath(snapshot_name_);
    if (!WritePng(path, w, h, rows.data())) System_Log("Snapshot failed: " + path);
}

void WindowHge::Gfx_Clear(uint32_t color) {
    if (!context_) return;
    // Quads queued before the clear must be drawn before it, or they would appear on top of the
    // cleared screen.
    Flush();
    // The colour is 0xAARRGGBB: 0xFF804000 gives red 128/255, green 64/255, blue 0 and alpha 1.
    glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f,
                 (color & 0xFF) / 255.0f, (color >> 24) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WindowHge::Gfx_RenderQuad(const hgeQuad& quad) {
    if (!in_scene_) return;
    GLuint texture = white_;
    // Other blend bits are dropped, so they neither reach ApplyMode nor split a batch.
    int mode = quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND);
    if (!quad.tex) {
        // Adding to white would wash out the colour; untextured quads draw the vertex colour.
        mode &= ~BLEND_COLORADD;
    } else {
        if (quad.tex != checked_texture_) {
            // A freed texture draws nothing rather than reading freed memory.
            if (!textures_.count(quad.tex)) return;
            checked_texture_ = quad.tex;
        }
        texture = quad.tex->gpu_id;
    }
    // Tested before a batch is chosen, since Flush empties the batch list too. At 65536 vertices
    // the next quad would lie beyond the index buffer.
    if (static_cast<int>(vertices_.size()) >= kMaxBatchQuads * 4) Flush();
    // Only the last batch can take the quad, as joining an earlier one would change what covers
    // what: textures A, A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().mode != mode) {
        batches_.push_back(Batch{texture, mode, static_cast<int>(vertices_.size() / 4), 0});
    }
    ++batches_.back().quads;
    vertices_.insert(vertices_.end(), quad.v, quad.v + 4);
}

// All pending quads go up in one upload, then one draw call per batch, in call order.
void WindowHge::Flush() {
    if (batches_.empty()) return;
    // New storage on each upload lets the driver leave the old data to draws that are still under
    // way.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(hgeVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        if (batch.texture != bound_texture_) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            bound_texture_ = batch.texture;
        }
        ApplyMode(batch.mode);
        // The offset is in bytes: a batch starting at quad 10 begins at index 60, which is byte
        // 120.
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.first_quad) * 6 *
                                                     sizeof(GLushort)));
    }
    batches_.clear();
    vertices_.clear();
}

void WindowHge::ApplyMode(int mode) {
    if (mode == bound_mode_) return;
    bound_mode_ = mode;
    glUniform1i(color_add_uniform_, (mode & BLEND_COLORADD) ? 1 : 0);
    // Both modes weight the new colour by its alpha. Alpha blending then keeps 1 - alpha of what
    // was there, while the other mode keeps all of it and so brightens.
    glBlendFunc(GL_SRC_ALPHA, (mode & BLEND_ALPHABLEND) ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

// Registers the texture even without a context, and the set ignores repeats, so each later change
// just uploads again.
void WindowHge::OnTextureChanged(Texture& tex) {
    textures_.insert(&tex);
    if (context_) Upload(tex);
}

void WindowHge::Upload(Texture& tex) {
    // Quads already queued must draw with the texels they were given.
    Flush();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (!tex.gpu_id) {
        glGenTextures(1, &tex.gpu_id);
        glBindTexture(GL_TEXTURE_2D, tex.gpu_id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width, tex.height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, tex.texels.data());
    } else {
        // The storage made by the first upload is reused, so width and height must still be what
        // they were then.
        glBindTexture(GL_TEXTURE_2D, tex.gpu_id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex.width, tex.height, GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, tex.texels.data());
    }
    // Both branches have changed GL's binding, and Flush trusts this mirror when it decides
    // whether to bind.
    bound_texture_ = tex.gpu_id;
}

// Must run while the texture still exists, as textures_ holds plain pointers. checked_texture_ is
// reset as well, or a quad still naming this texture would pass the test in Gfx_RenderQuad without
// a lookup.
void WindowHge::OnTextureFreed(Texture& tex) {
    textures_.erase(&tex);
    if (checked_texture_ == &tex) checked_texture_ = nullptr;
    if (context_ && tex.gpu_id) {
        // Queued quads may still use this texture, so they are drawn before it is deleted.
        Flush();
        glDeleteTextures(1, &tex.gpu_id);
        // GL falls back to texture 0 when a bound one is deleted, and may give the same id to a
        // new texture; a stale mirror would then skip a bind that is needed.
        if (bound_texture_ == tex.gpu_id) bound_texture_ = 0;
    }
    tex.gpu_id = 0;
}

}  // namespace

// No window opens yet; that waits for System_Initiate, so states can be set and textures
// registered first.
HgePtr CreateWindowHge() { return std::make_shared<WindowHge>(); }

}  // namespace platform
