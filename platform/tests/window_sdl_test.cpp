// The SDL2/OpenGL backend in a real window: drawn pixels are read back through snapshots,
// input arrives as SDL events pushed from inside the frame function.
#include "window_sdl.h"

#include "graphics_gl.h"
#include "image_decode.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 64, kHeight = 48;

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> texels;
    uint32_t At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }
};

Image LoadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    DecodedImage decoded;
    Image image;
    if (DecodeImage(bytes.data(), bytes.size(), decoded))
        image = Image{decoded.width, decoded.height, std::move(decoded.texels)};
    return image;
}

// Compares red, green and blue; what is read back is always opaque.
::testing::AssertionResult ColorNear(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof(text), "got 0x%06X, want 0x%06X", actual & 0xFFFFFF,
                          expected & 0xFFFFFF);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// Corners TL, TR, BR, BL with the texture's corners in the same order.
Quad Rect(float x0, float y0, float x1, float y1, uint32_t color, TextureHandle tex = nullptr,
             int blend = BLEND_DEFAULT) {
    Quad quad;
    quad.tex = tex;
    quad.blend = blend;
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = xs[i], quad.v[i].y = ys[i];
        quad.v[i].tx = us[i], quad.v[i].ty = vs[i];
        quad.v[i].col = color;
    }
    return quad;
}

Quad WholeScreen(TextureHandle tex) { return Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, tex); }

TextureHandle SolidTexture(Graphics& graphics, int width, int height, uint32_t color) {
    TextureHandle tex = graphics.Texture_Create(width, height);
    uint32_t* texels = graphics.Texture_Lock(tex, false);
    std::fill_n(texels, width * height, color);
    graphics.Texture_Unlock(tex);
    return tex;
}

void PushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    return event;
}

// Mesa unloads its driver when the display closes; what the driver keeps until exit would
// then be reported by LeakSanitizer without a module name, out of reach of tools/lsan.supp.
// Holding the driver open keeps the name.
void HoldGlDriver() {
    static bool held = false;
    if (held) return;
    held = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
}

// The loop's callbacks are plain function pointers; they forward to what the test sets.
std::function<bool()> g_frame, g_render, g_exit, g_focus_lost, g_focus_gained;
bool FrameFunc() { return g_frame ? g_frame() : false; }
bool RenderFunc() { return g_render ? g_render() : false; }
bool ExitFunc() { return g_exit ? g_exit() : true; }
bool FocusLostFunc() { return g_focus_lost ? g_focus_lost() : false; }
bool FocusGainedFunc() { return g_focus_gained ? g_focus_gained() : false; }

class WindowSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without one SDL falls back to an off-screen driver, which is no window to test.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("window_sdl_test.") + info->name() + "." + std::to_string(getpid()));
        fs::create_directories(dir_);
        g_frame = g_render = g_exit = g_focus_lost = g_focus_gained = nullptr;
        Use(MakeServices(kWidth, kHeight, true));
        ASSERT_TRUE(window_->System_Initiate()) << window_->System_GetErrorMessage();
        HoldGlDriver();
    }

    void TearDown() override {
        if (window_) window_->System_Shutdown();
        Use(Services());
        g_frame = g_render = g_exit = g_focus_lost = g_focus_gained = nullptr;
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    Services MakeServices(int width, int height, bool windowed) const {
        Services services = CreateWindowServices();
        Window* window = services.window.get();
        window->System_SetState(HGE_WINDOWED, windowed);
        window->System_SetState(HGE_SCREENWIDTH, width);
        window->System_SetState(HGE_SCREENHEIGHT, height);
        window->System_SetState(HGE_TITLE, std::string("window_sdl_test"));
        window->System_SetState(HGE_USERPATH, dir_.string());
        window->System_SetState(HGE_FRAMEFUNC, &FrameFunc);
        window->System_SetState(HGE_RENDERFUNC, &RenderFunc);
        window->System_SetState(HGE_EXITFUNC, &ExitFunc);
        window->System_SetState(HGE_FOCUSLOSTFUNC, &FocusLostFunc);
        window->System_SetState(HGE_FOCUSGAINFUNC, &FocusGainedFunc);
        return services;
    }

    // Draws one scene and returns what the snapshot of it holds.
    Image Render(const std::function<void()>& draw) {
        window_->System_Snapshot("frame.png");
        EXPECT_TRUE(graphics_->Gfx_BeginScene());
        draw();
        graphics_->Gfx_EndScene();
        Image image = LoadPng(dir_ / "frame.png");
        fs::remove(dir_ / "frame.png");
        return image;
    }

    // Makes these the services the test talks to.
    void Use(Services services) {
        services_ = std::move(services);
        window_ = services_.window.get();
        input_ = services_.input.get();
        timer_ = services_.timer.get();
        graphics_ = services_.graphics.get();
    }

    fs::path dir_;
    Services services_;
    Window* window_ = nullptr;
    Input* input_ = nullptr;
    Timer* timer_ = nullptr;
    Graphics* graphics_ = nullptr;
};

struct BlendCase {
    const char* name;
    int blend;
    bool textured;
    uint32_t texel, vertex, background, expected;
};

TEST_F(WindowSdlTest, BlendModesGiveTheirPixelsOverTheBackground) {
    const BlendCase cases[] = {
        {"mul, blend", BLEND_COLORMUL | BLEND_ALPHABLEND, true, 0xFFC08040, 0x80FF8080, 0xFF204060,
         0x704040},
        {"mul, add", BLEND_COLORMUL | BLEND_ALPHAADD, true, 0xC0808080, 0xFF40FF80, 0xFF204060,
         0x38A090},
        {"add, blend", BLEND_COLORADD | BLEND_ALPHABLEND, true, 0xFF804020, 0x80A0FF10, 0xFF204060,
         0x90A048},
        {"add, add", BLEND_COLORADD | BLEND_ALPHAADD, true, 0x80406080, 0xFF302010, 0xFF204060,
         0x5880A8},
        {"z write ignored", BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE, true, 0xFFC08040,
         0x80FF8080, 0xFF204060, 0x704040},
        {"alpha add saturates", BLEND_COLORMUL | BLEND_ALPHAADD, false, 0, 0xFF808080, 0xFFC0C0C0,
         0xFFFFFF},
        {"untextured, blend", BLEND_COLORMUL | BLEND_ALPHABLEND, false, 0, 0x40FF0000, 0xFF0000FF,
         0x4000BF},
        {"untextured keeps its colour under add", BLEND_COLORADD | BLEND_ALPHABLEND, false, 0,
         0x80102030, 0xFF204060, 0x183048},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle tex = c.textured ? SolidTexture(*graphics_, 4, 4, c.texel) : nullptr;
        const Image image = Render([&] {
            graphics_->Gfx_Clear(c.background);
            graphics_->Gfx_RenderQuad(Rect(16, 12, 48, 36, c.vertex, tex, c.blend));
        });
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        EXPECT_TRUE(ColorNear(image.At(32, 24), c.expected));
        EXPECT_TRUE(ColorNear(image.At(4, 4), c.background));
        EXPECT_TRUE(ColorNear(image.At(60, 44), c.background));
        if (tex) graphics_->Texture_Free(tex);
    }
}

TEST_F(WindowSdlTest, UntexturedQuadFillsItsRectangleWithYDown) {
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(Rect(8, 4, 24, 20, 0xFF30C050));
    });
    EXPECT_TRUE(ColorNear(image.At(8, 4), 0x30C050));
    EXPECT_TRUE(ColorNear(image.At(23, 19), 0x30C050));
    EXPECT_TRUE(ColorNear(image.At(7, 4), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(8, 3), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(24, 19), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(23, 20), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(16, 40), 0x000000));
}

TEST_F(WindowSdlTest, VertexColoursUseTheirOwnChannels) {
    const uint32_t colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456};
    for (uint32_t color : colors) {
        const Image image =
            Render([&] { graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, color)); });
        EXPECT_TRUE(ColorNear(image.At(kWidth / 2, kHeight / 2), color));
    }
}

// Texture corners follow the quad's corners TL, TR, BR, BL.
TEST_F(WindowSdlTest, TextureCornersLandInTheirScreenCorners) {
    constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                       kWhite = 0xFFFFFFFF;
    // Quadrants of 2x2 texels each, so a quadrant's middle samples one colour only.
    TextureHandle tex = graphics_->Texture_Create(4, 4);
    uint32_t* texels = graphics_->Texture_Lock(tex, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texels[y * 4 + x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    graphics_->Texture_Unlock(tex);

    struct Case {
        const char* name;
        float u[4], v[4];
        uint32_t top_left, top_right, bottom_left, bottom_right;
    };
    const Case cases[] = {
        {"as is", {0, 1, 1, 0}, {0, 0, 1, 1}, kRed, kGreen, kBlue, kWhite},
        {"mirrored", {1, 0, 0, 1}, {0, 0, 1, 1}, kGreen, kRed, kWhite, kBlue},
        {"upside down", {0, 1, 1, 0}, {1, 1, 0, 0}, kBlue, kWhite, kRed, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quad quad = Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, tex);
        for (int i = 0; i < 4; ++i) quad.v[i].tx = c.u[i], quad.v[i].ty = c.v[i];
        const Image image = Render([&] { graphics_->Gfx_RenderQuad(quad); });
        EXPECT_TRUE(ColorNear(image.At(kWidth / 4, kHeight / 4), c.top_left));
        EXPECT_TRUE(ColorNear(image.At(kWidth * 3 / 4, kHeight / 4), c.top_right));
        EXPECT_TRUE(ColorNear(image.At(kWidth / 4, kHeight * 3 / 4), c.bottom_left));
        EXPECT_TRUE(ColorNear(image.At(kWidth * 3 / 4, kHeight * 3 / 4), c.bottom_right));
    }
}

// Batches must not reorder: a later quad of an earlier texture or blend stays on top.
TEST_F(WindowSdlTest, QuadsDrawInCallOrderAcrossTextureAndBlendChanges) {
    TextureHandle red = SolidTexture(*graphics_, 2, 2, 0xFFFF0000);
    TextureHandle green = SolidTexture(*graphics_, 2, 2, 0xFF00FF00);
    Image image = Render([&] {
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, red));
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, green));
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFFFFFFFF, red));
    });
    EXPECT_TRUE(ColorNear(image.At(8, 24), 0xFF0000));
    EXPECT_TRUE(ColorNear(image.At(56, 24), 0x00FF00));

    image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFF800000));
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0xFF008000, nullptr, BLEND_ALPHAADD));
        graphics_->Gfx_RenderQuad(Rect(kWidth / 2, 0, kWidth, kHeight, 0xFF000080));
    });
    EXPECT_TRUE(ColorNear(image.At(8, 24), 0x808000));
    EXPECT_TRUE(ColorNear(image.At(56, 24), 0x000080));

    // A clear in the middle of the scene wipes only what came before it.
    image = Render([&] {
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFFFFFFFF, red));
        graphics_->Gfx_Clear(0xFF0000FF);
        graphics_->Gfx_RenderQuad(Rect(kWidth / 2, 0, kWidth, kHeight, 0xFFFFFFFF, green));
    });
    EXPECT_TRUE(ColorNear(image.At(8, 24), 0x0000FF));
    EXPECT_TRUE(ColorNear(image.At(56, 24), 0x00FF00));
}

// Quads that change nothing (clear, or off the screen) never reach the GPU and opaque ones draw
// with blending off; the
// pixels are what blending every quad gives, also for blended quads after an unblended one.
TEST_F(WindowSdlTest, QuadsThatChangeNothingAreLeftOutAndOpaqueOnesDrawUnblended) {
    auto* gl = dynamic_cast<GlGraphics*>(graphics_);
    ASSERT_NE(gl, nullptr);
    TextureHandle opaque = SolidTexture(*graphics_, 4, 4, 0xFF2060A0);
    TextureHandle translucent = SolidTexture(*graphics_, 4, 4, 0x80FF0000);
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFFFFFFFF, opaque));
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0x00FFFFFF, opaque));
        graphics_->Gfx_RenderQuad(
            Rect(0, 0, kWidth, kHeight, 0x00FFFFFF, nullptr, BLEND_COLORADD | BLEND_ALPHAADD));
        graphics_->Gfx_RenderQuad(Rect(0, kHeight / 2, kWidth, kHeight, 0xFFFFFFFF, translucent));
        graphics_->Gfx_RenderQuad(Rect(kWidth / 2, 0, kWidth, kHeight / 2, 0xFF40C020));
        // Wholly off the screen, or touching its edge from outside.
        graphics_->Gfx_RenderQuad(Rect(-20, 4, 0, 20, 0xFFFF00FF));
        graphics_->Gfx_RenderQuad(Rect(8, kHeight, 20, kHeight + 30, 0xFFFF00FF));
    });
    EXPECT_EQ(gl->SceneCounts().quads, 3);
    EXPECT_EQ(gl->SceneCounts().unblended_quads, 2);
    EXPECT_TRUE(ColorNear(image.At(8, 8), 0x2060A0));
    EXPECT_TRUE(ColorNear(image.At(56, 8), 0x40C020));
    EXPECT_TRUE(ColorNear(image.At(8, 40), 0x903050));
    EXPECT_TRUE(ColorNear(image.At(56, 40), 0x800000));
    graphics_->Texture_Free(opaque);
    graphics_->Texture_Free(translucent);
}

// Quads shown a texel to a pixel, or with a texture of one colour, sample the nearest texel and
// still draw exactly their texels; the others blend the nearest four.
TEST_F(WindowSdlTest, QuadsThatSampleTheNearestTexelDrawExactlyTheirTexels) {
    auto* gl = dynamic_cast<GlGraphics*>(graphics_);
    ASSERT_NE(gl, nullptr);
    TextureHandle picture = graphics_->Texture_Create(16, 8);
    uint32_t* texels = graphics_->Texture_Lock(picture, false);
    for (int i = 0; i < 16 * 8; ++i) texels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0A1733);
    graphics_->Texture_Unlock(picture);
    TextureHandle plain = SolidTexture(*graphics_, 4, 4, 0xFF30A060);
    const auto part = [](Quad quad, float u0, float v0, float u1, float v1) {
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
        for (int i = 0; i < 4; ++i) quad.v[i].tx = us[i], quad.v[i].ty = vs[i];
        return quad;
    };
    struct Case {
        const char* name;
        Quad quad;
        bool nearest;
    };
    const Case cases[] = {
        {"a texel to a pixel", Rect(5, 7, 21, 15, 0xFFFFFFFF, picture), true},
        {"whole texels of a part", part(Rect(30, 20, 38, 24, 0xFFFFFFFF, picture), 0.25f, 0.5f, 0.75f, 1), true},
        {"scaled", Rect(5, 7, 37, 23, 0xFFFFFFFF, picture), false},
        {"between pixels", Rect(5.5f, 7, 21.5f, 15, 0xFFFFFFFF, picture), false},
        {"one colour stretched", Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, plain), true},
        {"untextured", Rect(1, 2, 40, 30, 0xFF204080), true},
    };
    for (const Case& c : cases) {
        const Image image = Render([&] {
            graphics_->Gfx_Clear(0xFF000000);
            graphics_->Gfx_RenderQuad(c.quad);
        });
        EXPECT_EQ(gl->SceneCounts().quads, 1) << c.name;
        EXPECT_EQ(gl->SceneCounts().nearest_quads, c.nearest ? 1 : 0) << c.name;
    }
    // Drawn with the nearest texel: every pixel is its texel, not a blend of neighbours.
    Image image = Render([&] { graphics_->Gfx_RenderQuad(cases[0].quad); });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_TRUE(ColorNear(image.At(5 + x, 7 + y), 0xFF000000u | static_cast<uint32_t>((y * 16 + x) * 0x0A1733), 0))
                << x << "," << y;
    image = Render([&] { graphics_->Gfx_RenderQuad(cases[4].quad); });
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {31, 23}})
        EXPECT_TRUE(ColorNear(image.At(x, y), 0x30A060, 0)) << x << "," << y;
    graphics_->Texture_Free(picture);
    graphics_->Texture_Free(plain);
}

// A quad cut down to the texels that show draws the pixels the whole quad drew: beside it the
// same picture whose clear texels all have alpha 1 (filtering mixes in their colour: the same),
// which no quad is cut by; turned and scaled.
TEST_F(WindowSdlTest, QuadsCutToTheirShowingTexelsDrawTheSamePixels) {
    const auto disc = [this](uint32_t outside) {
        TextureHandle tex = graphics_->Texture_Create(32, 32);
        uint32_t* texels = graphics_->Texture_Lock(tex, false);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                texels[y * 32 + x] = std::hypot(x - 15.5, y - 17.5) < 6 ? 0xFFF0A020u : outside;
        graphics_->Texture_Unlock(tex);
        return tex;
    };
    TextureHandle clear = disc(0x00FFFFFF), faint = disc(0x01FFFFFF);
    const auto turned = [](float left, TextureHandle tex) {
        Quad quad = Rect(0, 0, 0, 0, 0xC0FFFFFF, tex);
        const float xs[4] = {left + 14, left + 31, left + 17, left + 0}, ys[4] = {1, 15, 46.5f, 32.5f};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = xs[i], quad.v[i].y = ys[i];
            quad.v[i].tx = quad.v[i].tx * 0.75f + 0.125f, quad.v[i].ty = quad.v[i].ty * 0.75f + 0.125f;
        }
        return quad;
    };
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF3070B0);
        graphics_->Gfx_RenderQuad(turned(0, clear));
        graphics_->Gfx_RenderQuad(turned(kWidth / 2, faint));
    });
    int showing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            EXPECT_TRUE(ColorNear(image.At(x, y), image.At(x + kWidth / 2, y))) << x << "," << y;
            if (!ColorNear(image.At(x, y), 0x3070B0)) ++showing;
        }
    EXPECT_GT(showing, 40);
    graphics_->Texture_Free(clear);
    graphics_->Texture_Free(faint);
}

// Layers drawn under a veil give the pixels of the same layers with a quad of the veil's colour
// blended over them: opaque, translucent, added and colour-added layers, on the left under the
// veil, on the right covered by it; then, with the veil off, a quad draws as it is.
TEST_F(WindowSdlTest, LayersUnderAVeilDrawAsIfItLayOverThem) {
    constexpr uint32_t kVeil = 0x96140A28;
    TextureHandle opaque = SolidTexture(*graphics_, 4, 4, 0xFFC08040);
    TextureHandle translucent = SolidTexture(*graphics_, 4, 4, 0xA020E0A0);
    const float half = kWidth / 2.0f;
    const auto layers = [&](float left) {
        graphics_->Gfx_RenderQuad(Rect(left, 0, left + half, kHeight, 0xFFFFFFFF, opaque));
        graphics_->Gfx_RenderQuad(Rect(left, 0, left + half, 24, 0xFFFFFFFF, translucent));
        graphics_->Gfx_RenderQuad(Rect(left, 12, left + 16, 36, 0xC0503020, translucent, BLEND_COLORMUL | BLEND_ALPHAADD));
        graphics_->Gfx_RenderQuad(Rect(left + 16, 12, left + half, 36, 0x80402010, translucent, BLEND_COLORADD | BLEND_ALPHABLEND));
    };
    const Image image = Render([&] {
        graphics_->Gfx_SetVeil(kVeil);
        layers(0);
        graphics_->Gfx_SetVeil(0);
        layers(half);
        graphics_->Gfx_RenderQuad(Rect(half, 0, kWidth, kHeight, kVeil));
        graphics_->Gfx_RenderQuad(Rect(0, 40, half, kHeight, 0xFF10F010));
    });
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < kWidth / 2; ++x)
            EXPECT_TRUE(ColorNear(image.At(x, y), image.At(x + kWidth / 2, y))) << x << "," << y;
    EXPECT_FALSE(ColorNear(image.At(4, 4), 0xA0E0A0, 40));
    EXPECT_TRUE(ColorNear(image.At(4, 44), 0x10F010));
    graphics_->Texture_Free(opaque);
    graphics_->Texture_Free(translucent);
}

// A run drawn through a still layer gives the pixels of the same run drawn as it comes: over a
// background, opaque, translucent, added and colour-added layers that leave some of it showing,
// on the left through the still layer, on the right as they come; in the frame that draws the
// target, in the next that only shows it, and once the run changed (a colour, a layer moved, one
// gone, one back), which draws the target again where it changed. Under a veil both halves take
// it alike.
TEST_F(WindowSdlTest, RunThroughAStillLayerDrawsThePixelsOfTheRunDrawnAsItComes) {
    TextureHandle target = graphics_->Target_Create(kWidth, kHeight);
    TextureHandle opaque = SolidTexture(*graphics_, 4, 4, 0xFFC08040);
    TextureHandle translucent = SolidTexture(*graphics_, 4, 4, 0xA020E0A0);
    const float half = kWidth / 2.0f;
    struct Frame {
        const char* name;
        uint32_t tint, veil;
        float moved;
        bool gone;
    };
    const auto layers = [&](float left, const Frame& frame) {
        graphics_->Gfx_RenderQuad(Rect(left + 4, 0, left + 20, 40, 0xFFFFFFFF, opaque));
        graphics_->Gfx_RenderQuad(Rect(left, 8, left + half, 24, frame.tint, translucent));
        if (!frame.gone)
            graphics_->Gfx_RenderQuad(Rect(left, 12, left + 16, 36, 0xC0503020, translucent, BLEND_COLORMUL | BLEND_ALPHAADD));
        graphics_->Gfx_RenderQuad(Rect(left + 16 + frame.moved, 12, left + 28 + frame.moved, 44, 0x80402010, translucent,
                                       BLEND_COLORADD | BLEND_ALPHABLEND));
    };
    const Frame frames[] = {{"new", 0xFFFFFFFF, 0, 0, false},          {"shown again", 0xFFFFFFFF, 0, 0, false},
                            {"changed", 0x80FF8080, 0, 0, false},      {"a layer moved", 0x80FF8080, 0, -7, false},
                            {"a layer gone", 0x80FF8080, 0, -7, true}, {"a layer back", 0x80FF8080, 0, -7, false},
                            {"under a veil", 0x80FF8080, 0x96140A28, -7, false}};
    for (const Frame& frame : frames) {
        const Image image = Render([&] {
            graphics_->Gfx_RenderQuad(WholeScreen(nullptr));
            graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0xFF3060A0));
            graphics_->Gfx_SetVeil(frame.veil);
            graphics_->Gfx_BeginStill(target);
            layers(0, frame);
            graphics_->Gfx_EndStill();
            layers(half, frame);
        });
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth / 2; ++x)
                ASSERT_TRUE(ColorNear(image.At(x, y), image.At(x + kWidth / 2, y))) << frame.name << " " << x << "," << y;
        if (!frame.veil) EXPECT_TRUE(ColorNear(image.At(8, 2), 0xC08040)) << frame.name;
    }
    graphics_->Texture_Free(opaque);
    graphics_->Texture_Free(translucent);
    graphics_->Texture_Free(target);
}

// More quads than one upload holds: the first, the one after the overflow and the last all show.
TEST_F(WindowSdlTest, SceneLargerThanOneBatchDrawsEveryQuad) {
    constexpr int kQuads = 40000;
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        for (int i = 0; i < kQuads; ++i) {
            if (i == 0)
                graphics_->Gfx_RenderQuad(Rect(0, 0, 8, 8, 0xFF0000FF));
            else if (i == 16384)
                graphics_->Gfx_RenderQuad(Rect(0, 40, 8, 48, 0xFFFFFFFF));
            else if (i == kQuads - 1)
                graphics_->Gfx_RenderQuad(Rect(56, 0, 64, 8, 0xFF00FF00));
            else
                graphics_->Gfx_RenderQuad(Rect(30, 20, 31, 21, 0xFFFF0000));
        }
    });
    EXPECT_TRUE(ColorNear(image.At(4, 4), 0x0000FF));
    EXPECT_TRUE(ColorNear(image.At(4, 44), 0xFFFFFF));
    EXPECT_TRUE(ColorNear(image.At(60, 4), 0x00FF00));
    EXPECT_TRUE(ColorNear(image.At(30, 20), 0xFF0000));
    EXPECT_TRUE(ColorNear(image.At(40, 30), 0x000000));
}

// A write lock uploads on unlock; quads queued before it keep the old texels.
TEST_F(WindowSdlTest, WriteLockChangesWhatLaterQuadsDraw) {
    TextureHandle tex = SolidTexture(*graphics_, 2, 2, 0xFFFFFFFF);
    const Image image = Render([&] {
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFFFFFFFF, tex));
        uint32_t* texels = graphics_->Texture_Lock(tex, false);
        ASSERT_NE(texels, nullptr);
        std::fill_n(texels, 4, 0xFFFF8000);
        graphics_->Texture_Unlock(tex);
        graphics_->Gfx_RenderQuad(Rect(kWidth / 2, 0, kWidth, kHeight, 0xFFFFFFFF, tex));
    });
    EXPECT_TRUE(ColorNear(image.At(8, 24), 0xFFFFFF));
    EXPECT_TRUE(ColorNear(image.At(56, 24), 0xFF8000));

    const uint32_t* read = graphics_->Texture_Lock(tex, true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(read, read + 4), std::vector<uint32_t>(4, 0xFFFF8000));
    graphics_->Texture_Unlock(tex);
    const Image again = Render([&] { graphics_->Gfx_RenderQuad(WholeScreen(tex)); });
    EXPECT_TRUE(ColorNear(again.At(8, 24), 0xFF8000));
}

TEST_F(WindowSdlTest, TextureFreedMidSceneStillDrawsItsQueuedQuads) {
    TextureHandle tex = SolidTexture(*graphics_, 2, 2, 0xFF00FFFF);
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, tex));
        graphics_->Texture_Free(tex);
    });
    EXPECT_TRUE(ColorNear(image.At(32, 24), 0x00FFFF));
}

// Only a pointer comparison: a stale handle must not reach freed memory.
TEST_F(WindowSdlTest, QuadOfAFreedTextureDrawsNothing) {
    TextureHandle tex = SolidTexture(*graphics_, 2, 2, 0xFF00FFFF);
    graphics_->Texture_Free(tex);
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(WholeScreen(tex));
    });
    EXPECT_TRUE(ColorNear(image.At(32, 24), 0x000000));
}

// Textures made or loaded while there is no GL context go up once there is one; a loaded one
// keeps only its file's bytes and is decoded again for each new context.
TEST_F(WindowSdlTest, TexturesMadeBeforeInitiateAreDrawn) {
    window_->System_Shutdown();
    Use(MakeServices(kWidth, kHeight, true));
    TextureHandle tex = SolidTexture(*graphics_, 2, 2, 0xFF4080C0);
    const std::vector<uint32_t> texels(3 * 5, 0xFFC06020);
    ASSERT_TRUE(WritePng((dir_ / "loaded.png").string(), 3, 5, texels.data()));
    std::ifstream in(dir_ / "loaded.png", std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TextureHandle loaded = graphics_->Texture_Load(file.data(), file.size(), nullptr);
    ASSERT_NE(loaded, nullptr);
    auto* base = dynamic_cast<GraphicsBase*>(graphics_);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->TextureBytesHeld(), 2 * 2 * sizeof(uint32_t) + file.size());
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context);
        // The second time after a shutdown dropped the GL copies.
        if (context) window_->System_Shutdown();
        ASSERT_TRUE(window_->System_Initiate()) << window_->System_GetErrorMessage();
        const Image image = Render([&] {
            graphics_->Gfx_RenderQuad(Rect(0, 0, kWidth / 2, kHeight, 0xFFFFFFFF, tex));
            graphics_->Gfx_RenderQuad(Rect(kWidth / 2, 0, kWidth, kHeight, 0xFFFFFFFF, loaded));
        });
        EXPECT_TRUE(ColorNear(image.At(16, 24), 0x4080C0));
        EXPECT_TRUE(ColorNear(image.At(48, 24), 0xC06020));
        EXPECT_EQ(base->TextureBytesHeld(), 2 * 2 * sizeof(uint32_t) + file.size());
    }
    // Beyond the edges of sides that are no power of two an image reads clear, as its padding
    // did; the power-of-two texture repeats.
    Quad twice = Rect(0, 0, kWidth, kHeight, 0xFFFFFFFF, loaded);
    for (Vertex& v : twice.v) v.tx *= 2, v.ty *= 2;
    Quad repeated = Rect(kWidth / 2, kHeight / 2, kWidth, kHeight, 0xFFFFFFFF, tex);
    for (Vertex& v : repeated.v) v.tx *= 2, v.ty *= 2;
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_RenderQuad(twice);
        graphics_->Gfx_RenderQuad(repeated);
    });
    EXPECT_TRUE(ColorNear(image.At(16, 12), 0xC06020));
    EXPECT_TRUE(ColorNear(image.At(48, 12), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(16, 36), 0x000000));
    EXPECT_TRUE(ColorNear(image.At(56, 40), 0x4080C0));
}

TEST_F(WindowSdlTest, UnnamedSnapshotTakesTheNextNumberAndOnlyOneFrame) {
    fs::path first = dir_ / "shot001.png", second = dir_ / "shot002.png";
    std::ofstream(first).put('x');  // taken already
    window_->System_Snapshot();
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(graphics_->Gfx_BeginScene());
        graphics_->Gfx_Clear(0xFF336699);
        graphics_->Gfx_EndScene();
    }
    const Image image = LoadPng(second);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(ColorNear(image.At(0, 0), 0x336699));
    EXPECT_EQ(image.At(0, 0) >> 24, 0xFFu);
    EXPECT_FALSE(fs::exists(dir_ / "shot003.png"));
}

TEST_F(WindowSdlTest, LoopRunsFrameThenRenderUntilTheFrameFunctionEndsIt) {
    std::string calls;
    std::vector<float> deltas;
    g_frame = [&] {
        calls += 'F';
        deltas.push_back(timer_->Timer_GetDelta());
        return std::count(calls.begin(), calls.end(), 'F') == 4;
    };
    g_render = [&] {
        calls += 'R';
        graphics_->Gfx_BeginScene();
        graphics_->Gfx_Clear(0xFF000000);
        graphics_->Gfx_EndScene();
        return false;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(calls, "FRFRFRF");
    // The frame cap keeps every frame, the first too, from being 0 ms long.
    for (float delta : deltas) EXPECT_GE(delta, 1.0f / 120.0f - 1e-4f);
    float total = 0;
    for (float delta : deltas) total += delta;
    EXPECT_NEAR(timer_->Timer_GetTime(), total, 1e-4f);
}

TEST_F(WindowSdlTest, StartBeforeInitiateFails) {
    window_->System_Shutdown();
    int frames = 0;
    g_frame = [&] { return ++frames > 0; };
    EXPECT_FALSE(window_->System_Start());
    EXPECT_EQ(frames, 0);
}

// A close asks the exit function; a refusal keeps the loop going.
TEST_F(WindowSdlTest, WindowCloseAsksTheExitFunction) {
    struct Case {
        bool allow;
        int frames;
    };
    for (const Case c : {Case{true, 2}, Case{false, 5}}) {
        SCOPED_TRACE(c.allow ? "allowed" : "refused");
        int frames = 0, asks = 0;
        g_frame = [&] {
            if (++frames == 2) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                PushEvent(quit);
            }
            return frames == 5;
        };
        g_exit = [&] {
            ++asks;
            return c.allow;
        };
        ASSERT_TRUE(window_->System_Start());
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(asks, 1);
    }
}

TEST_F(WindowSdlTest, KeysMapToTheProgramsKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;  // 0: what the current layout gives the key
        int key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 65}, {SDL_SCANCODE_Z, SDLK_z, 90},
        {SDL_SCANCODE_Q, SDLK_a, 65},   // a layout's letter counts, as on AZERTY
        {SDL_SCANCODE_C, 0x441, 67},    // a non-Latin letter goes by position
        {SDL_SCANCODE_1, SDLK_AMPERSAND, 49},  // so do digits under shifted layouts
        {SDL_SCANCODE_0, 0, 48}, {SDL_SCANCODE_9, 0, 57},
        {SDL_SCANCODE_F1, 0, 112}, {SDL_SCANCODE_F5, 0, 116}, {SDL_SCANCODE_F12, 0, 123},
        {SDL_SCANCODE_KP_0, 0, 96}, {SDL_SCANCODE_KP_1, 0, 97}, {SDL_SCANCODE_KP_9, 0, 105},
        {SDL_SCANCODE_KP_MULTIPLY, 0, 106}, {SDL_SCANCODE_KP_PLUS, 0, 107},
        {SDL_SCANCODE_KP_MINUS, 0, 109}, {SDL_SCANCODE_KP_PERIOD, 0, 110},
        {SDL_SCANCODE_KP_DIVIDE, 0, 111}, {SDL_SCANCODE_KP_ENTER, 0, 13},
        {SDL_SCANCODE_RETURN, 0, 13}, {SDL_SCANCODE_ESCAPE, 0, 27}, {SDL_SCANCODE_BACKSPACE, 0, 8},
        {SDL_SCANCODE_TAB, 0, 9}, {SDL_SCANCODE_SPACE, 0, 32},
        {SDL_SCANCODE_LSHIFT, 0, 16}, {SDL_SCANCODE_RSHIFT, 0, 16},
        {SDL_SCANCODE_LCTRL, 0, 17}, {SDL_SCANCODE_RCTRL, 0, 17},
        {SDL_SCANCODE_LALT, 0, 18}, {SDL_SCANCODE_RALT, 0, 18},
        {SDL_SCANCODE_LGUI, 0, 91}, {SDL_SCANCODE_RGUI, 0, 92}, {SDL_SCANCODE_APPLICATION, 0, 93},
        {SDL_SCANCODE_PAUSE, 0, 19}, {SDL_SCANCODE_CAPSLOCK, 0, 20},
        {SDL_SCANCODE_NUMLOCKCLEAR, 0, 144}, {SDL_SCANCODE_SCROLLLOCK, 0, 145},
        {SDL_SCANCODE_PAGEUP, 0, 33}, {SDL_SCANCODE_PAGEDOWN, 0, 34},
        {SDL_SCANCODE_HOME, 0, 36}, {SDL_SCANCODE_END, 0, 35},
        {SDL_SCANCODE_INSERT, 0, 45}, {SDL_SCANCODE_DELETE, 0, 46},
        {SDL_SCANCODE_LEFT, 0, 37}, {SDL_SCANCODE_UP, 0, 38},
        {SDL_SCANCODE_RIGHT, 0, 39}, {SDL_SCANCODE_DOWN, 0, 40},
        {SDL_SCANCODE_SEMICOLON, 0, 186}, {SDL_SCANCODE_EQUALS, 0, 187},
        {SDL_SCANCODE_COMMA, 0, 188}, {SDL_SCANCODE_MINUS, 0, 189},
        {SDL_SCANCODE_PERIOD, 0, 190}, {SDL_SCANCODE_SLASH, 0, 191},
        {SDL_SCANCODE_GRAVE, 0, 192}, {SDL_SCANCODE_LEFTBRACKET, 0, 219},
        {SDL_SCANCODE_BACKSLASH, 0, 220}, {SDL_SCANCODE_RIGHTBRACKET, 0, 221},
        {SDL_SCANCODE_APOSTROPHE, 0, 222},
    };
    constexpr int kCases = sizeof(cases) / sizeof(cases[0]);
    // Frame 2k presses case k, frame 2k+1 sees it down and releases it, frame 2k+2 sees it up.
    int frame = 0;
    g_frame = [&] {
        const int k = frame / 2;
        if (frame % 2 == 0) {
            if (k > 0) {
                EXPECT_FALSE(input_->Input_GetKeyState(cases[k - 1].key))
                    << SDL_GetScancodeName(cases[k - 1].scancode);
            }
            if (k == kCases) return true;
            const Case& c = cases[k];
            PushEvent(KeyEvent(SDL_KEYDOWN, c.scancode,
                               c.sym ? c.sym : SDL_GetKeyFromScancode(c.scancode)));
        } else {
            const Case& c = cases[k];
            EXPECT_TRUE(input_->Input_GetKeyState(c.key)) << SDL_GetScancodeName(c.scancode);
            PushEvent(KeyEvent(SDL_KEYUP, c.scancode,
                               c.sym ? c.sym : SDL_GetKeyFromScancode(c.scancode)));
        }
        ++frame;
        return false;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(frame, kCases * 2);
}

TEST_F(WindowSdlTest, TypedTextAndEditingKeysQueueCharacters) {
    std::vector<char32_t> typed;
    int frame = 0;
    g_frame = [&] {
        if (++frame == 1) {
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            // a, e acute, euro, an emoji, then a stray byte that is dropped, then b.
            std::strcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF" "b");
            PushEvent(text);
            PushEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE));
            PushEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1));
            PushEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE));
            PushEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN));
            PushEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER));
            PushEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x));  // text comes as text only
            return false;
        }
        InputEvent event;
        while (input_->Input_GetEvent(&event)) {
            EXPECT_EQ(event.type, INPUT_KEYDOWN);
            typed.push_back(event.chr);
        }
        return true;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(typed, (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600, U'b', 8, 8, 13, 13}));
}

TEST_F(WindowSdlTest, MouseMovesAndButtonsReachTheInputState) {
    int frame = 0;
    float x = -1, y = -1;
    g_frame = [&] {
        ++frame;
        SDL_Event event{};
        if (frame == 1) {
            event.type = SDL_MOUSEMOTION;
            event.motion.x = 20, event.motion.y = 30;
            PushEvent(event);
            for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
                event = SDL_Event{};
                event.type = SDL_MOUSEBUTTONDOWN;
                event.button.button = button;
                event.button.x = 21, event.button.y = 31;
                PushEvent(event);
            }
        } else if (frame == 2) {
            input_->Input_GetMousePos(&x, &y);
            for (int key : {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_MBUTTON})
                EXPECT_TRUE(input_->Input_GetKeyState(key)) << key;
            event.type = SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_RIGHT;
            event.button.x = 21, event.button.y = 31;
            PushEvent(event);
        } else {
            EXPECT_TRUE(input_->Input_GetKeyState(HGEK_LBUTTON));
            EXPECT_FALSE(input_->Input_GetKeyState(HGEK_RBUTTON));
            EXPECT_TRUE(input_->Input_GetKeyState(HGEK_MBUTTON));
            return true;
        }
        return false;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 31);
}

// A click or key tap whose press and release both come between two frames shows as down in
// the next frame and up in the one after.
TEST_F(WindowSdlTest, PressAndReleaseBetweenTwoFramesAreBothSeen) {
    const int keys[] = {HGEK_LBUTTON, HGEK_RBUTTON, HGEK_ESCAPE, HGEK_SPACE};
    std::vector<std::string> seen;
    g_frame = [&] {
        std::string now;
        for (int key : keys) now += input_->Input_GetKeyState(key) ? '1' : '0';
        seen.push_back(now);
        if (seen.size() == 1) {
            for (Uint8 button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
                for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                    SDL_Event event{};
                    event.type = type;
                    event.button.button = button;
                    event.button.x = 5, event.button.y = 5;
                    PushEvent(event);
                }
            }
            for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE}) {
                PushEvent(KeyEvent(SDL_KEYDOWN, code, SDL_GetKeyFromScancode(code)));
                PushEvent(KeyEvent(SDL_KEYUP, code, SDL_GetKeyFromScancode(code)));
            }
        }
        return seen.size() == 3;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(seen, (std::vector<std::string>{"0000", "1111", "0000"}));
}

TEST_F(WindowSdlTest, HideMouseStateHidesTheSystemCursor) {
    window_->System_Shutdown();
    Use(MakeServices(kWidth, kHeight, true));
    window_->System_SetState(HGE_HIDEMOUSE, true);
    ASSERT_TRUE(window_->System_Initiate()) << window_->System_GetErrorMessage();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    int shown = -1;
    g_frame = [&] {
        window_->System_SetState(HGE_HIDEMOUSE, false);
        shown = SDL_ShowCursor(SDL_QUERY);
        return true;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(shown, SDL_ENABLE);
}

TEST_F(WindowSdlTest, FocusChangesCallTheFocusFunctions) {
    std::string focus;  // real window-system focus events may come too; the pushed ones come last
    g_focus_lost = [&] {
        focus += 'L';
        return false;
    };
    g_focus_gained = [&] {
        focus += 'G';
        return false;
    };
    int frame = 0;
    g_frame = [&] {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        switch (++frame) {
            case 1:
                event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
                PushEvent(event);
                return false;
            case 2:
                EXPECT_FALSE(focus.empty());
                EXPECT_EQ(focus.back(), 'L');
                event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
                PushEvent(event);
                return false;
            default:
                EXPECT_EQ(focus.back(), 'G');
                return true;
        }
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_EQ(frame, 3);
}

// A drawable larger than the screen, as full screen gives: a 64x48 screen in a 256x240
// window is drawn four times as large, with 24 rows of black above and below. (Xvfb has no
// window manager to make a window full screen, so the window is resized instead.)
class LetterboxTest : public WindowSdlTest {
protected:
    void SetUp() override {
        WindowSdlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 256, 240);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        ASSERT_EQ(w, 256);
        ASSERT_EQ(h, 240);
        // GL takes the new size at a swap.
        ASSERT_TRUE(graphics_->Gfx_BeginScene());
        graphics_->Gfx_EndScene();
    }
};

TEST_F(LetterboxTest, ScreenIsScaledIntoBlackBars) {
    // A back buffer holds whatever it held before; the bars must not show it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    uint32_t top = 1, middle = 0, bottom = 1;
    const Image image = Render([&] {
        graphics_->Gfx_Clear(0xFFFF0000);
        graphics_->Gfx_RenderQuad(Rect(0, 0, 32, 24, 0xFF00FF00));
        // GL counts rows from the bottom.
        glReadPixels(128, 240 - 10, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &top);
        glReadPixels(200, 120, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &middle);
        glReadPixels(128, 10, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &bottom);
    });
    EXPECT_TRUE(ColorNear(top, 0x000000));
    EXPECT_TRUE(ColorNear(middle, 0xFF0000));
    EXPECT_TRUE(ColorNear(bottom, 0x000000));
    // The snapshot holds the drawn area only.
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 192);
    EXPECT_TRUE(ColorNear(image.At(0, 0), 0x00FF00));
    EXPECT_TRUE(ColorNear(image.At(127, 95), 0x00FF00));
    EXPECT_TRUE(ColorNear(image.At(128, 95), 0xFF0000));
    EXPECT_TRUE(ColorNear(image.At(127, 96), 0xFF0000));
    EXPECT_TRUE(ColorNear(image.At(255, 191), 0xFF0000));
}

TEST_F(LetterboxTest, MouseMapsBackToTheScreen) {
    struct Case {
        int window_x, window_y;
        float x, y;
    };
    const Case cases[] = {
        {0, 24, 0, 0}, {128, 120, 32, 24}, {255, 215, 63.75f, 47.75f},
        {100, 5, 25, 0},         // over the top bar
        {100, 239, 25, 47.75f},  // over the bottom bar
    };
    size_t frame = 0;
    g_frame = [&] {
        if (frame > 0) {
            float x = -1, y = -1;
            input_->Input_GetMousePos(&x, &y);
            EXPECT_FLOAT_EQ(x, cases[frame - 1].x) << frame - 1;
            EXPECT_FLOAT_EQ(y, cases[frame - 1].y) << frame - 1;
        }
        if (frame == std::size(cases)) return true;
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = cases[frame].window_x, event.motion.y = cases[frame].window_y;
        PushEvent(event);
        ++frame;
        return false;
    };
    ASSERT_TRUE(window_->System_Start());
}

bool IsFullScreen() {
    return (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Xvfb has no window manager to carry the switches out, so these check what SDL is told.
class FullScreenTest : public WindowSdlTest {
protected:
    void SetUp() override {
        WindowSdlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        window_->System_Shutdown();
        Use(MakeServices(640, 480, false));
        ASSERT_TRUE(window_->System_Initiate()) << window_->System_GetErrorMessage();
    }
};

// Going to a window at run time needs the program's consent; going back does not.
TEST_F(FullScreenTest, SwitchToAWindowFollowsTheWindowedQuery) {
    EXPECT_TRUE(IsFullScreen());
    static bool allow;
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        allow = allowed;
        window_->System_SetState(HGE_WINDOWEDQUERYFUNC, +[] { return allow; });
        int frame = 0;
        g_frame = [&] {
            if (++frame == 1) window_->System_SetState(HGE_WINDOWED, true);
            return frame == 2;
        };
        ASSERT_TRUE(window_->System_Start());
        EXPECT_EQ(window_->System_GetState(HGE_WINDOWED), allowed);
        EXPECT_EQ(IsFullScreen(), !allowed);
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    allow = false;
    int frame = 0;
    g_frame = [&] {
        if (++frame == 1) window_->System_SetState(HGE_WINDOWED, false);
        return frame == 2;
    };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_FALSE(window_->System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(IsFullScreen());
}

// A change made between System_Initiate and System_Start still reaches the window.
TEST_F(FullScreenTest, WindowedStateSetBeforeStartIsApplied) {
    window_->System_SetState(HGE_WINDOWED, true);
    g_frame = [] { return true; };
    ASSERT_TRUE(window_->System_Start());
    EXPECT_FALSE(IsFullScreen());
}

}  // namespace
}  // namespace platform
