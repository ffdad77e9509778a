// The headless backend: the loop, scripted input, recorded quads and textures in memory.
#include "headless_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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

// The loop's callbacks are plain function pointers; they forward to what the test sets.
std::function<bool()> g_frame, g_render, g_exit;
// With nothing set, the frame and render functions return false, which lets the loop go on, and
// the exit function returns true, which agrees to a close. A test that starts the loop needs a
// frame function that returns true at some point, or a frame limit.
bool FrameFunc() { return g_frame ? g_frame() : false; }
bool RenderFunc() { return g_render ? g_render() : false; }
bool ExitFunc() { return g_exit ? g_exit() : true; }

// Gives each test an initiated backend whose loop callbacks lead to the three globals. A test sets
// the globals it needs, scripts its input on window_ by frame number and then calls System_Start,
// which runs the whole loop before it returns.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_frame = g_render = g_exit = nullptr;
        window_.System_SetState(HGE_FRAMEFUNC, &FrameFunc);
        window_.System_SetState(HGE_RENDERFUNC, &RenderFunc);
        window_.System_SetState(HGE_EXITFUNC, &ExitFunc);
        ASSERT_TRUE(window_.System_Initiate());
    }
    // The lambdas stored here capture locals of the test body by reference, and those are gone by
    // now, so none may stay behind to be called.
    void TearDown() override { g_frame = g_render = g_exit = nullptr; }

    HeadlessBackend backend_;
    // These references are bound to parts of backend_, so they must stay declared after it:
    // members are initialised in the order of their declaration.
    HeadlessWindow& window_ = *backend_.window;
    HeadlessGraphics& graphics_ = *backend_.graphics;
    // The interfaces carry the default arguments of Texture_Lock and the timer's reads.
    Graphics& api_ = graphics_;
    Input& input_ = *backend_.input;
    Timer& timer_ = *backend_.timer;
};

// The third frame call returns true and ends the loop before its render, hence FRFRF and not
// FRFRFR. The clock has already moved by one delta when the first frame runs, so the times begin
// at 0.25 and not at 0.
TEST_F(HeadlessBackendTest, LoopRunsFrameThenRenderUntilTheFrameFunctionEndsIt) {
    std::string calls;
    std::vector<float> times;
    window_.SetFrameDelta(0.25f);
    g_frame = [&] {
        calls += 'F';
        times.push_back(timer_.Timer_GetTime());
        return std::count(calls.begin(), calls.end(), 'F') == 3;
    };
    g_render = [&] {
        calls += 'R';
        return false;
    };
    ASSERT_TRUE(window_.System_Start());
    EXPECT_EQ(calls, "FRFRF");
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(timer_.Timer_GetDelta(), 0.25f);
    // The frame that ends the loop counts as run, although it was never rendered.
    EXPECT_EQ(window_.FramesRun(), 3);
}

TEST_F(HeadlessBackendTest, StartWithoutInitiateRunsNothing) {
    // A backend of its own, because SetUp has already initiated the fixture's.
    HeadlessBackend backend;
    HeadlessWindow& other = *backend.window;
    int frames = 0;
    g_frame = [&] { return ++frames > 0; };
    other.System_SetState(HGE_FRAMEFUNC, &FrameFunc);
    EXPECT_FALSE(other.System_Start());
    EXPECT_EQ(frames, 0);
}

// A close asks the exit function; refused, the loop runs on. Past the frame limit the loop
// ends whatever the answer.
TEST_F(HeadlessBackendTest, CloseRequestAsksTheExitFunction) {
    struct Case {
        const char* name;
        int close_at;
        int frame_limit;
        bool allow;
        int frames_called;
    };
    // Frames count from 0, so a close at frame 2 comes after two frame calls and is asked before
    // the third. Refused, the loop goes on until the frame function ends it at its fifth call.
    // With a limit of 3 the exit function is still asked once, but its refusal does not keep the
    // loop going.
    const Case cases[] = {
        {"allowed", 2, 100, true, 2},
        {"refused", 2, 100, false, 5},
        {"frame limit", -1, 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessBackend backend;
        HeadlessWindow& window = *backend.window;
        window.System_SetState(HGE_FRAMEFUNC, &FrameFunc);
        window.System_SetState(HGE_EXITFUNC, &ExitFunc);
        ASSERT_TRUE(window.System_Initiate());
        // A negative close_at stands for no close request at all.
        if (c.close_at >= 0) window.CloseRequest(c.close_at);
        window.SetFrameLimit(c.frame_limit);
        int frames = 0, asks = 0;
        // Ends the loop at the fifth call even when the close is refused, so the refused case
        // cannot run on to its limit of 100.
        g_frame = [&] { return ++frames == 5; };
        g_exit = [&] {
            ++asks;
            return c.allow;
        };
        ASSERT_TRUE(window.System_Start());
        EXPECT_EQ(frames, c.frames_called);
        EXPECT_EQ(asks, 1);
    }
}

// Everything scripted for a frame is in place when that frame's function runs. Key states and the
// mouse position last until they change, while typed characters are queued and belong to the frame
// that reads them.
TEST_F(HeadlessBackendTest, ScriptedInputArrivesBeforeThatFramesCallbacks) {
    struct Seen {
        bool a, shift;
        float x, y;
        std::vector<char32_t> typed;
        bool operator==(const Seen& o) const {
            return a == o.a && shift == o.shift && x == o.x && y == o.y && typed == o.typed;
        }
    };
    std::vector<Seen> seen;
    window_.KeyDown(1, HGEK_A);
    window_.KeyDown(2, HGEK_SHIFT);
    window_.KeyUp(3, HGEK_A);
    window_.MouseMove(2, 10.5f, 20.25f);
    window_.TypeChar(1, U'x');
    // The euro sign needs more than 8 bits, so this shows that a character passes through whole;
    // the 8 typed later is a control character and arrives like any other.
    window_.TypeChar(1, 0x20AC);
    window_.TypeChar(3, 8);
    g_frame = [&] {
        Seen now{input_.Input_GetKeyState(HGEK_A), input_.Input_GetKeyState(HGEK_SHIFT), 0, 0, {}};
        input_.Input_GetMousePos(&now.x, &now.y);
        InputEvent event;
        // Emptied in every frame, so a character cannot be counted in a later one. The scripted
        // key and mouse changes queue no event here, or they would turn up in typed beside the
        // characters.
        while (input_.Input_GetEvent(&event)) {
            EXPECT_EQ(event.type, INPUT_KEYDOWN);
            now.typed.push_back(event.chr);
        }
        seen.push_back(now);
        return seen.size() == 4;
    };
    ASSERT_TRUE(window_.System_Start());
    const std::vector<Seen> expected = {
        {false, false, 0, 0, {}},
        {true, false, 0, 0, {U'x', 0x20AC}},
        {true, true, 10.5f, 20.25f, {}},
        {false, true, 10.5f, 20.25f, {8}},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i] == expected[i]) << "frame " << i;
}

// Edges that come between two frames show one a frame, none lost; a lone edge shows at once.
TEST_F(HeadlessBackendTest, KeyEdgesBetweenTwoFramesShowOneAFrame) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> edges;  // frame, down
        std::string expected;                     // the key's state in frames 0..11
    };
    // A repeat of the state the key already has is no edge and takes no frame. In the last case
    // eleven edges arrive and nine show, in frames 1 to 9: dropping a pair and not a single edge
    // keeps presses and releases alternating, and the key still ends up down.
    const Case cases[] = {
        {"press", {{1, true}}, "011111111111"},
        {"press and release in one frame", {{1, true}, {1, false}}, "010000000000"},
        {"two clicks in one frame", {{1, true}, {1, false}, {1, true}, {1, false}},
         "010100000000"},
        {"release and press of a held key", {{1, true}, {3, false}, {3, true}}, "011011111111"},
        {"a click while the last one waits", {{1, true}, {1, false}, {2, true}, {2, false}},
         "010100000000"},
        {"repeats of a held key", {{1, true}, {2, true}, {2, true}, {4, false}}, "011100000000"},
        {"a release never seen down", {{1, false}}, "000000000000"},
        {"past eight waiting edges the oldest pair goes",
         {{1, true}, {1, false}, {1, true}, {1, false}, {1, true}, {1, false}, {1, true},
          {1, false}, {1, true}, {1, false}, {1, true}},
         "010101010111"},
    };
    for (const Case& c : cases) {
        // A new backend for each case, so that neither held keys nor waiting edges carry over into
        // the next one.
        HeadlessBackend backend;
        HeadlessWindow& window = *backend.window;
        window.System_SetState(HGE_FRAMEFUNC, &FrameFunc);
        ASSERT_TRUE(window.System_Initiate());
        for (const auto& [frame, down] : c.edges)
            down ? window.KeyDown(frame, HGEK_LBUTTON) : window.KeyUp(frame, HGEK_LBUTTON);
        std::string seen;
        g_frame = [&] {
            // Reads the key exactly once a frame, so the position of a digit in the string is the
            // number of its frame.
            seen += backend.input->Input_GetKeyState(HGEK_LBUTTON) ? '1' : '0';
            return seen.size() == 12;
        };
        ASSERT_TRUE(window.System_Start());
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(HeadlessBackendTest, FocusChangesCallTheFocusFunctions) {
    // Static because the focus functions are plain function pointers and their lambdas cannot
    // capture. It outlives the test, so it is cleared first in case the test is repeated.
    static std::string focus;
    focus.clear();
    window_.System_SetState(HGE_FOCUSLOSTFUNC, +[] {
        focus += 'L';
        return false;
    });
    window_.System_SetState(HGE_FOCUSGAINFUNC, +[] {
        focus += 'G';
        return false;
    });
    window_.FocusLost(1);
    window_.FocusGained(3);
    std::string at_frames;
    int frames = 0;
    g_frame = [&] {
        // Notes what had happened by the time of each frame call. The L is already there in frame
        // 1 and the G in frame 3, so a focus function runs before the frame function of its own
        // frame.
        at_frames += focus + '|';
        return ++frames == 4;
    };
    ASSERT_TRUE(window_.System_Start());
    EXPECT_EQ(at_frames, "|L|L|LG|");
}

// Compares floats exactly and on purpose: a recorded quad is meant to be the submitted one
// unchanged, not one calculated again.
bool SameQuad(const Quad& a, const Quad& b) {
    if (a.tex != b.tex || a.blend != b.blend) return false;
    for (int i = 0; i < 4; ++i) {
        const Vertex &u = a.v[i], &v = b.v[i];
        if (u.x != v.x || u.y != v.y || u.z != v.z || u.col != v.col || u.tx != v.tx ||
            u.ty != v.ty)
            return false;
    }
    return true;
}

// Ten pixels wide and five high with its top at y 0, the corners going clockwise from the top
// left. Each corner gets its own colour and texture coordinates, so corners that were swapped or
// mixed up would not compare equal.
Quad MakeQuad(float x, TextureHandle tex, int blend, uint32_t color) {
    Quad quad;
    quad.tex = tex;
    quad.blend = blend;
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = x + (i == 1 || i == 2 ? 10 : 0);
        quad.v[i].y = i >= 2 ? 5.0f : 0.0f;
        quad.v[i].col = color + i;
        quad.v[i].tx = i * 0.25f;
        quad.v[i].ty = 1 - i * 0.25f;
    }
    return quad;
}

TEST_F(HeadlessBackendTest, QuadsAreRecordedInOrderWithTextureBlendAndCorners) {
    TextureHandle tex = graphics_.Texture_Create(8, 8);
    const Quad first = MakeQuad(1, tex, BLEND_COLORADD | BLEND_ALPHAADD, 0xFF102030);
    const Quad second = MakeQuad(2, nullptr, BLEND_DEFAULT, 0x80405060);
    const Quad outside = MakeQuad(3, tex, BLEND_DEFAULT, 0xFFFFFFFF);
    int frames = 0;
    g_render = [&] {
        graphics_.Gfx_RenderQuad(outside);  // not in a scene: dropped
        EXPECT_TRUE(graphics_.Gfx_BeginScene());
        // Scenes do not nest: a second begin is refused and must not count as a scene, as the
        // totals at the end check.
        EXPECT_FALSE(graphics_.Gfx_BeginScene());
        graphics_.Gfx_Clear(0xFF123456);
        graphics_.Gfx_RenderQuad(first);
        graphics_.Gfx_RenderQuad(second);
        graphics_.Gfx_EndScene();
        return false;
    };
    // The third frame call ends the loop before a render, so the render function runs twice and
    // leaves two quads from each of frames 0 and 1.
    g_frame = [&] { return ++frames == 3; };
    ASSERT_TRUE(window_.System_Start());

    const auto& quads = graphics_.Quads();
    ASSERT_EQ(quads.size(), 4u);
    const Quad* expected[] = {&first, &second, &first, &second};
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].frame, static_cast<int>(i / 2)) << i;
        EXPECT_TRUE(SameQuad(quads[i].quad, *expected[i])) << i;
    }
    EXPECT_EQ(graphics_.ScenesBegun(), 2);
    EXPECT_EQ(graphics_.ScenesEnded(), 2);
    EXPECT_EQ(graphics_.LastClear(), 0xFF123456u);
}

// Each quad is recorded with what it does to the pixels under it: nothing when every corner's
// alpha is 0, an overwrite at full alpha over an opaque texture in the alpha blend, else a blend.
TEST_F(HeadlessBackendTest, QuadsAreRecordedWithWhatTheyDoToThePixelsUnderThem) {
    enum Tex { kNone, kOpaque, kTranslucent };
    struct Case {
        const char* name;
        Tex tex;
        int blend;
        uint32_t corners[4];
        QuadCover cover;
    };
    // The clear colour has full red, green and blue under an alpha of 0, which shows that only
    // alpha decides whether a corner counts as clear.
    const uint32_t o = 0xFF808080, clear = 0x00FFFFFF, half = 0x80808080;
    const Case cases[] = {
        {"opaque texture at full alpha", kOpaque, BLEND_DEFAULT, {o, o, o, o}, QuadCover::kOpaque},
        {"colour add keeps full alpha", kOpaque, BLEND_COLORADD | BLEND_ALPHABLEND, {o, o, o, o},
         QuadCover::kOpaque},
        {"untextured at full alpha", kNone, BLEND_DEFAULT, {o, o, o, o}, QuadCover::kOpaque},
        {"alpha add keeps what is under it", kOpaque, BLEND_ALPHAADD, {o, o, o, o},
         QuadCover::kBlended},
        {"translucent texels", kTranslucent, BLEND_DEFAULT, {o, o, o, o}, QuadCover::kBlended},
        {"one corner not full", kOpaque, BLEND_DEFAULT, {o, o, half, o}, QuadCover::kBlended},
        {"one corner not clear", kTranslucent, BLEND_DEFAULT, {clear, clear, 0x01000000, clear},
         QuadCover::kBlended},
        {"every corner clear", kOpaque, BLEND_DEFAULT, {clear, clear, clear, clear},
         QuadCover::kNothing},
        {"clear under alpha add", kNone, BLEND_COLORADD | BLEND_ALPHAADD, {clear, 0, clear, 0},
         QuadCover::kNothing},
    };
    TextureHandle opaque = graphics_.Texture_Create(2, 2);
    // All four texels of the 2 by 2 texture get alpha 255; one left at its initial 0 would already
    // make the texture translucent.
    std::fill_n(api_.Texture_Lock(opaque, false), 4, 0xFF102030u);
    graphics_.Texture_Unlock(opaque);
    TextureHandle translucent = graphics_.Texture_Create(2, 2);  // texels 0
    const TextureHandle textures[] = {nullptr, opaque, translucent};
    ASSERT_TRUE(graphics_.Gfx_BeginScene());
    for (const Case& c : cases) {
        Quad quad = MakeQuad(0, textures[c.tex], c.blend, 0);
        // Replaces the colours MakeQuad gave the corners, since the cover depends on the alpha of
        // each of them.
        for (int i = 0; i < 4; ++i) quad.v[i].col = c.corners[i];
        graphics_.Gfx_RenderQuad(quad);
    }
    // One texel written translucent makes the whole texture blend.
    api_.Texture_Lock(opaque, false)[3] = 0xFE102030u;
    graphics_.Texture_Unlock(opaque);
    graphics_.Gfx_RenderQuad(MakeQuad(0, opaque, BLEND_DEFAULT, 0xFF000000));
    graphics_.Gfx_EndScene();

    const auto& quads = graphics_.Quads();
    ASSERT_EQ(quads.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(quads[i].cover, cases[i].cover) << cases[i].name;
    EXPECT_EQ(quads.back().cover, QuadCover::kBlended);
    graphics_.Texture_Free(opaque);
    graphics_.Texture_Free(translucent);
}

// A run drawn through a still layer is drawn into its target in the frame it is new and only
// shown from it while it stays the same; what changes no pixel (clear, off the screen) leaves it
// the same. Another quad, another order or a quad moved draw again the quads that reach the
// blocks of 16 pixels where it changed; new texels draw it all again. Each frame records the
// run's quads, into the target or reused, and the target's parts that show them.
TEST_F(HeadlessBackendTest, StillLayerDrawsItsRunAgainOnlyWhereItChanges) {
    TextureHandle target = graphics_.Target_Create(64, 48);
    // Both textures are small on purpose: the target is 64 by 48, which is 4 by 3 blocks of 16
    // pixels, so the quads below fall into known blocks.
    TextureHandle tex = graphics_.Texture_Create(2, 2);
    // a reaches the first block of 16 pixels, b and b_moved the second.
    const Quad a = MakeQuad(0, tex, BLEND_DEFAULT, 0xFF000000);
    const Quad b = MakeQuad(20, nullptr, BLEND_DEFAULT, 0x80000000);
    const Quad b_moved = MakeQuad(18, nullptr, BLEND_DEFAULT, 0x80000000);
    const Quad clear = MakeQuad(30, tex, BLEND_DEFAULT, 0);
    const Quad off_screen = MakeQuad(-40, tex, BLEND_DEFAULT, 0xFF000000);
    // One whole frame's worth of work: the run goes between BeginStill and EndStill inside a
    // scene, so each call either draws into the target or reuses what it holds, and then shows it.
    const auto draw = [&](const std::vector<Quad>& run) {
        ASSERT_TRUE(graphics_.Gfx_BeginScene());
        graphics_.Gfx_BeginStill(target);
        for (const Quad& quad : run) graphics_.Gfx_RenderQuad(quad);
        graphics_.Gfx_EndStill();
        graphics_.Gfx_EndScene();
    };
    struct Case {
        const char* name;
        std::vector<Quad> run;
        std::function<void()> before;
        // The quads of the run that reach the target (in order) drawn into it again.
        std::vector<bool> drawn_again;
    };
    // The parts' columns: whole blocks of 4 pixels around a (0..10) and b (20..30), or around
    // a and b_moved (18..28).
    const std::vector<std::pair<float, float>> around_b{{0, 12}, {20, 32}}, around_moved{{0, 12}, {16, 28}};
    // The cases form one sequence and cannot be reordered, since each is compared with what the
    // case before left in the target. Going from b, a to b, a, a changes only the first block, so
    // both copies of a are drawn again while b is reused.
    const Case cases[] = {
        {"new", {a, b}, nullptr, {true, true}},
        {"the same", {a, b}, nullptr, {false, false}},
        {"with quads that change no pixel", {clear, a, off_screen, b}, nullptr, {false, false}},
        {"another order", {b, a}, nullptr, {false, true}},
        {"a quad more", {b, a, a}, nullptr, {false, true, true}},
        {"a quad moved", {b_moved, a, a}, nullptr, {true, false, false}},
        {"new texels", {b_moved, a, a}, [&] { api_.Texture_Lock(tex, false); graphics_.Texture_Unlock(tex); },
         {true, true, true}},
        {"the same again", {b_moved, a, a}, nullptr, {false, false, false}},
        // A frame no one records (a long headless run) draws its other run as it comes: the
        // target no longer stands for the run before.
        {"the same after another run no one recorded", {b_moved, a, a},
         [&] {
             graphics_.SetRecording(false);
             draw({a});
             graphics_.SetRecording(true);
         },
         {true, true, true}},
        {"the same once more", {b_moved, a, a}, nullptr, {false, false, false}},
    };
    // Where a run changed only, the quads that reach it are drawn again: b_moved in the block
    // of 16 pixels that it and b reach.
    const std::vector<TexelRect> moved_area{{16, 0, 32, 16}};
    for (const Case& c : cases) {
        graphics_.ClearQuads();
        // Runs after the recording is emptied and before the run is drawn, so what it changes is
        // seen by this case's run. Locking a texture for writing counts as new texels even though
        // nothing is written.
        if (c.before) c.before();
        draw(c.run);
        // Sorts the recording in two: quads with a target belong to the run, drawn or reused, and
        // quads without one are the parts that bring the target onto the screen.
        std::vector<Quad> run, parts;
        for (const RecordedQuad& recorded : graphics_.Quads()) {
            if (recorded.target) {
                EXPECT_EQ(recorded.target, target) << c.name;
                // Stops before the index below could pass the end of drawn_again, should more
                // quads be recorded than the case expects.
                ASSERT_LT(run.size(), c.drawn_again.size()) << c.name;
                EXPECT_EQ(recorded.Reused(), !c.drawn_again[run.size()]) << c.name << " " << run.size();
                if (std::string(c.name) == "a quad moved" && !recorded.Reused()) {
                    // b covers x 20 to 30 and b_moved 18 to 28, and both lie in the block from 16
                    // to 32. The old and the new place therefore make a single area, and the block
                    // holding a is left alone.
                    ASSERT_EQ(recorded.areas.size(), 1u);
                    EXPECT_EQ(recorded.areas[0].left, moved_area[0].left);
                    EXPECT_EQ(recorded.areas[0].top, moved_area[0].top);
                    EXPECT_EQ(recorded.areas[0].right, moved_area[0].right);
                    EXPECT_EQ(recorded.areas[0].bottom, moved_area[0].bottom);
                }
                run.push_back(recorded.quad);
            } else {
                EXPECT_TRUE(recorded.target_part) << c.name;
                EXPECT_EQ(recorded.quad.tex, target) << c.name;
                parts.push_back(recorded.quad);
            }
        }
        // Clear quads and quads off the screen are left out of the target's record altogether, so
        // they are taken out of the expected run too; whatever remains must come back in its
        // order.
        std::vector<Quad> shown;
        std::copy_if(c.run.begin(), c.run.end(), std::back_inserter(shown),
                     [&](const Quad& q) { return !SameQuad(q, clear) && !SameQuad(q, off_screen); });
        ASSERT_EQ(run.size(), shown.size()) << c.name;
        for (size_t i = 0; i < run.size(); ++i) EXPECT_TRUE(SameQuad(run[i], shown[i])) << c.name << " " << i;
        // The quads reach y 0..5: whole blocks of 4 pixels, one part each side, texel for pixel.
        const bool moved = std::any_of(shown.begin(), shown.end(), [&](const Quad& q) { return SameQuad(q, b_moved); });
        const auto& columns = moved ? around_moved : around_b;
        ASSERT_EQ(parts.size(), columns.size()) << c.name;
        for (size_t i = 0; i < parts.size(); ++i) {
            // Corner 0 is the top left and corner 2 the bottom right, so these two give the whole
            // rectangle of a part. For the part around a, a right edge at 12 means a texture
            // coordinate of 12 / 64 = 0.1875, one texel to a pixel.
            EXPECT_EQ(parts[i].v[0].x, columns[i].first) << c.name;
            EXPECT_EQ(parts[i].v[2].x, columns[i].second) << c.name;
            EXPECT_EQ(parts[i].v[2].y, 8.0f) << c.name;
            EXPECT_EQ(parts[i].v[2].tx, columns[i].second / 64) << c.name;
            EXPECT_EQ(parts[i].v[2].ty, 8.0f / 48) << c.name;
        }
    }
    graphics_.Texture_Free(tex);
    graphics_.Texture_Free(target);
}

// Runs nested in another, outside a scene or through what is no target draw as they come; a
// target keeps no texels and cannot be locked.
TEST_F(HeadlessBackendTest, RunsAStillLayerCannotHoldDrawAsTheyCome) {
    TextureHandle target = graphics_.Target_Create(64, 48);
    TextureHandle tex = graphics_.Texture_Create(2, 2);
    const Quad a = MakeQuad(0, tex, BLEND_DEFAULT, 0xFF000000);
    EXPECT_EQ(api_.Texture_Lock(target, false), nullptr);
    // Only the 2 by 2 texture counts, at 4 bytes a texel, 16 bytes in all; the target adds
    // nothing.
    EXPECT_EQ(graphics_.TextureBytesHeld(), 2u * 2 * 4);
    const std::function<void()> runs[] = {
        [&] {
            // An ordinary texture is no target, so the run goes straight to the screen and its
            // quad is recorded without one.
            graphics_.Gfx_BeginStill(tex);
            graphics_.Gfx_RenderQuad(a);
            graphics_.Gfx_EndStill();
        },
        [&] {
            // The outer run has no target and draws directly, and the inner one may not start a
            // layer of its own although its target is valid. Each begin still needs its own end,
            // or the next frame would find a run left open.
            graphics_.Gfx_BeginStill(nullptr);
            graphics_.Gfx_BeginStill(target);
            graphics_.Gfx_RenderQuad(a);
            graphics_.Gfx_EndStill();
            graphics_.Gfx_EndStill();
        },
    };
    for (const auto& run : runs) {
        graphics_.ClearQuads();
        ASSERT_TRUE(graphics_.Gfx_BeginScene());
        run();
        graphics_.Gfx_EndScene();
        ASSERT_EQ(graphics_.Quads().size(), 1u);
        EXPECT_TRUE(SameQuad(graphics_.Quads()[0].quad, a));
        EXPECT_EQ(graphics_.Quads()[0].target, nullptr);
    }
    // Outside a scene nothing is drawn, and the target is not taken to hold the run.
    graphics_.ClearQuads();
    // If this run were remembered, the identical one inside the scene below would be shown from a
    // target into which nothing had been drawn.
    graphics_.Gfx_BeginStill(target);
    graphics_.Gfx_RenderQuad(a);
    graphics_.Gfx_EndStill();
    ASSERT_TRUE(graphics_.Gfx_BeginScene());
    graphics_.Gfx_BeginStill(target);
    graphics_.Gfx_RenderQuad(a);
    graphics_.Gfx_EndStill();
    graphics_.Gfx_EndScene();
    // One record is the quad drawn into the target, the other the single part that shows it.
    ASSERT_EQ(graphics_.Quads().size(), 2u);
    EXPECT_FALSE(graphics_.Quads()[0].Reused());
    graphics_.Texture_Free(tex);
    graphics_.Texture_Free(target);
}

// An upright quad at x, y of w by h pixels showing the texture from u0, v0 to u1, v1.
Quad UprightQuad(float x, float y, float w, float h, float u0, float v0, float u1, float v1) {
    // Corners go clockwise from the top left, in positions as in texture coordinates, so the quad
    // is neither turned nor mirrored. The default texture handle is kept, because the cover tests
    // pass the texture's properties separately.
    Quad quad;
    const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) quad.v[i] = Vertex{xs[i], ys[i], 0.5f, 0xFFFFFFFF, us[i], vs[i]};
    return quad;
}

// A texture that reads clear beyond an edge is opaque only where no pixel samples past that
// edge: one texel to a pixel from whole texels at whole pixels of an unscaled screen.
TEST(QuadCoverTest, ClearBeyondAnEdgeBlendsUnlessShownTexelForPixel) {
    // The second and third flags say whether reading past the texture's horizontal and vertical
    // edge gives clear, followed by its size in texels. Both are set here, so both directions have
    // to match texel for pixel.
    const TextureLook npot{true, true, true, 100, 60};
    struct Case {
        const char* name;
        Quad quad;
        TextureLook look;
        bool unscaled;
        QuadCover cover;
    };
    Quad turned = UprightQuad(10, 20, 100, 60, 0, 0, 1, 1);
    // One corner lowered by a pixel is enough: the quad is no longer an upright rectangle, so its
    // pixels do not line up with whole texels.
    turned.v[1].y += 1;
    // The frame case shows u 0.25 to 0.5 of 100 texels, which is 25 texels on 25 pixels, and v 0.5
    // to 1 of 60, which is 30 on 30. The case between texels has the right scale too, but starts
    // at 0.005 * 100 = half a texel, so its samples reach past a texel's edge.
    const Case cases[] = {
        {"whole image 1:1", UprightQuad(10, 20, 100, 60, 0, 0, 1, 1), npot, true, QuadCover::kOpaque},
        {"frame of whole texels 1:1", UprightQuad(300, 7, 25, 30, 0.25f, 0.5f, 0.5f, 1), npot, true, QuadCover::kOpaque},
        {"on a scaled screen", UprightQuad(10, 20, 100, 60, 0, 0, 1, 1), npot, false, QuadCover::kBlended},
        {"scaled up", UprightQuad(10, 20, 200, 120, 0, 0, 1, 1), npot, true, QuadCover::kBlended},
        {"between pixels", UprightQuad(10.5f, 20, 100, 60, 0, 0, 1, 1), npot, true, QuadCover::kBlended},
        {"between texels", UprightQuad(10, 20, 50, 60, 0.005f, 0, 0.505f, 1), npot, true, QuadCover::kBlended},
        {"turned", turned, npot, true, QuadCover::kBlended},
        {"scaled along the side that repeats", UprightQuad(10, 20, 100, 120, 0, 0, 1, 1),
         TextureLook{true, true, false, 100, 64}, true, QuadCover::kOpaque},
        {"power of two scaled on a scaled screen", UprightQuad(10.5f, 20, 300, 70, 0, 0, 1, 1),
         TextureLook{true, false, false, 128, 64}, false, QuadCover::kOpaque},
    };
    for (const Case& c : cases) EXPECT_EQ(CoverOf(c.quad, c.look, c.unscaled), c.cover) << c.name;
}

// The nearest texel gives exactly the colours of four blended where every pixel samples one
// texel's centre, or where every texel the quad can reach has one colour.
TEST(QuadCoverTest, NearestIsExactForATexelToAPixelOrATextureOfOneColour) {
    // No edge of this 128 by 64 picture reads clear, so only the position and scale of the quad
    // decide. u 0.25 to 0.5 is texels 32 to 64, shown on 32 pixels, while a start at 0.004 is
    // about half a texel off.
    const TextureLook picture{true, false, false, 128, 64, false};
    const TextureLook plain{true, false, false, 16, 16, true};
    // One colour is not enough if the texture reads clear past an edge: four blended texels would
    // mix that clear into the border, and the nearest one would not.
    const TextureLook plain_npot{true, true, false, 12, 16, true};
    Quad turned = UprightQuad(10, 20, 128, 64, 0, 0, 1, 1);
    turned.v[1].y += 1;
    struct Case {
        const char* name;
        Quad quad;
        TextureLook look;
        bool unscaled;
        bool exact;
    };
    const Case cases[] = {
        {"whole picture 1:1", UprightQuad(10, 20, 128, 64, 0, 0, 1, 1), picture, true, true},
        {"frame of whole texels 1:1", UprightQuad(300, 7, 32, 16, 0.25f, 0.5f, 0.5f, 0.75f), picture, true, true},
        {"on a scaled screen", UprightQuad(10, 20, 128, 64, 0, 0, 1, 1), picture, false, false},
        {"scaled up", UprightQuad(10, 20, 256, 64, 0, 0, 1, 1), picture, true, false},
        {"between pixels", UprightQuad(10.5f, 20, 128, 64, 0, 0, 1, 1), picture, true, false},
        {"between texels", UprightQuad(10, 20, 64, 64, 0.004f, 0, 0.504f, 1), picture, true, false},
        {"turned", turned, picture, true, false},
        {"repeated beyond the texture", UprightQuad(10, 20, 256, 64, 0, 0, 2, 1), picture, true, false},
        {"one colour stretched", UprightQuad(0, 0, 1024, 768, 0, 0, 1, 1), plain, false, true},
        {"one colour turned", turned, plain, true, true},
        {"one colour that reads clear beyond an edge", UprightQuad(0, 0, 1024, 768, 0, 0, 1, 1), plain_npot, true, false},
        {"untextured", UprightQuad(3.3f, 1, 50, 7.5f, 0, 0, 1, 1), TextureLook(), false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestIsExact(c.quad, c.look, c.unscaled), c.exact) << c.name;
}

TEST(QuadCoverTest, AQuadWhollyBeyondAnEdgeIsOutsideTheScreen) {
    const auto quad = [](float x0, float y0, float x1, float y1) {
        Quad q;
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i) q.v[i].x = xs[i], q.v[i].y = ys[i];
        return q;
    };
    // Touching counts as outside: a right edge at exactly 0, or a left edge at exactly 64 on a
    // screen 64 wide, covers no pixel. Half a pixel inside, as in the fifth check, is enough to be
    // drawn.
    EXPECT_TRUE(OutsideScreen(quad(-10, 5, 0, 20), 64, 48));
    EXPECT_TRUE(OutsideScreen(quad(64, 5, 90, 20), 64, 48));
    EXPECT_TRUE(OutsideScreen(quad(5, -30, 20, -1), 64, 48));
    EXPECT_TRUE(OutsideScreen(quad(5, 48, 20, 60), 64, 48));
    EXPECT_FALSE(OutsideScreen(quad(-10, 5, 0.5f, 20), 64, 48));
    // All four corners lie off the screen, yet the quad covers the whole of it, so testing corners
    // one by one for being outside would drop it wrongly.
    EXPECT_FALSE(OutsideScreen(quad(-100, -100, 200, 200), 64, 48));
    // Beyond the screen's corner diagonally but not wholly beyond one edge: drawn.
    Quad turned = quad(0, 0, 0, 0);
    // A diamond around the screen with one corner past each edge. A quad is outside only if all
    // its corners are beyond the same edge, which is not so here.
    const float xs[4] = {-10, 30, 70, 30}, ys[4] = {24, -16, 24, 64};
    for (int i = 0; i < 4; ++i) turned.v[i].x = xs[i], turned.v[i].y = ys[i];
    EXPECT_FALSE(OutsideScreen(turned, 64, 48));
}

// A long run nobody reads back records nothing; reading it anyway stops the test instead of
// passing it on an empty recording.
TEST_F(HeadlessBackendTest, WithRecordingOffNoQuadIsKeptAndReadingThemEndsTheProgram) {
    graphics_.SetRecording(false);
    g_render = [&] {
        graphics_.Gfx_BeginScene();
        graphics_.Gfx_RenderQuad(MakeQuad(1, nullptr, BLEND_DEFAULT, 0xFF102030));
        graphics_.Gfx_EndScene();
        return false;
    };
    g_frame = [] { return true; };
    ASSERT_TRUE(window_.System_Start());
    // The death check runs the call in a child process, so this process lives on and can turn
    // recording back on.
    EXPECT_DEATH(graphics_.Quads(), "quads read back with recording off");
    graphics_.SetRecording(true);
    EXPECT_TRUE(graphics_.Quads().empty());
}

TEST_F(HeadlessBackendTest, LockedTexelsRoundTrip) {
    TextureHandle tex = graphics_.Texture_Create(4, 3);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(graphics_.Texture_GetWidth(tex), 4);
    EXPECT_EQ(graphics_.Texture_GetHeight(tex), 3);

    // A rectangle lock points at its top-left texel; rows keep the texture's width.
    uint32_t* rect = api_.Texture_Lock(tex, false, 1, 1, 2, 2);
    ASSERT_NE(rect, nullptr);
    // A texture has one lock at a time; the second request is refused even though it only wants to
    // read.
    EXPECT_EQ(api_.Texture_Lock(tex, true), nullptr);  // already locked
    rect[0] = 0xFF000001, rect[1] = 0xFF000002;
    // The pointer starts at texel 1, 1 and a row is 4 texels long, so index 4 is the texel
    // straight below index 0, not the third texel of a 2 by 2 block.
    rect[4] = 0xFF000003, rect[5] = 0xFF000004;
    graphics_.Texture_Unlock(tex);

    const uint32_t* all = api_.Texture_Lock(tex, true);
    ASSERT_NE(all, nullptr);
    const std::vector<uint32_t> expected = {
        0, 0,          0,          0,
        0, 0xFF000001, 0xFF000002, 0,
        0, 0xFF000003, 0xFF000004, 0,
    };
    EXPECT_EQ(std::vector<uint32_t>(all, all + 12), expected);
    graphics_.Texture_Unlock(tex);

    // Column 4 is one past the last of a texture 4 wide, and a negative row is refused in the same
    // way. Neither failure leaves the texture locked or changes it.
    EXPECT_EQ(api_.Texture_Lock(tex, true, 4, 0, 1, 1), nullptr);
    EXPECT_EQ(api_.Texture_Lock(tex, true, 0, -1, 1, 1), nullptr);
    graphics_.Texture_Free(tex);
    // The handle is only looked up here: once freed it is unknown, so its width is 0 and a lock
    // gives null.
    EXPECT_EQ(graphics_.Texture_GetWidth(tex), 0);
    EXPECT_EQ(api_.Texture_Lock(tex, true), nullptr);
}

// Image files are written by SDL_image here, so the decoder meets real encoder output.
class TextureLoadTest : public HeadlessBackendTest {
protected:
    void SetUp() override {
        HeadlessBackendTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("headless_backend_test." + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        HeadlessBackendTest::TearDown();
    }

    // Left half one colour, right half another.
    std::vector<char> Encode(bool png, int width, int height, uint32_t left, uint32_t right) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_NE(surface, nullptr) << SDL_GetError();
        // ASSERT cannot be used in a function that returns a value, so the failure is noted above
        // and an empty result is returned, which callers check before they decode.
        if (!surface) return {};
        for (int y = 0; y < height; ++y) {
            // Rows are found by the pitch, which is in bytes and may be larger than four times the
            // width, so the offset is added before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(surface->pixels) +
                                                    y * surface->pitch);
            // With an odd width the right half gets the extra column: 129 gives 64 on the left and
            // 65 on the right.
            for (int x = 0; x < width; ++x) row[x] = x < width / 2 ? left : right;
        }
        const fs::path path = dir_ / (png ? "image.png" : "image.jpg");
        const int rc = png ? IMG_SavePNG(surface, path.c_str())
                           : IMG_SaveJPG(surface, path.c_str(), 95);
        SDL_FreeSurface(surface);
        EXPECT_EQ(rc, 0) << IMG_GetError();
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

// Compares each of the four channels alone, since a difference of 1 in red is 65536 in the packed
// value. 0xFFC03020 and 0xFFBF3123 differ by 0, 1, 1 and 3 and so match at a tolerance of 6.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {24, 16, 8, 0}) {
        const int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        if (std::abs(x - y) > tolerance) return false;
    }
    return true;
}

TEST_F(TextureLoadTest, ImagesLoadIntoTexturesOfTheirOwnSize) {
    struct Case {
        const char* name;
        bool png;
        int width, height;
        uint32_t left, right;
        int tolerance;  // JPEG is lossy and has no alpha
    };
    // Most widths and heights are no powers of two, so a texture rounded up to one would fail the
    // size checks. PNG must come back exactly, including a half that is fully transparent.
    const Case cases[] = {
        {"png 100x60", true, 100, 60, 0x80FF0000, 0xFF00FF00, 0},
        {"png 64x64", true, 64, 64, 0xFF0000FF, 0x00000000, 0},
        {"png 129x3", true, 129, 3, 0xFF123456, 0xFFFEDCBA, 0},
        {"jpeg 100x60", false, 100, 60, 0xFFC03020, 0xFF2040E0, 6},
        {"jpeg 33x17", false, 33, 17, 0xFF808080, 0xFF808080, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<char> bytes = Encode(c.png, c.width, c.height, c.left, c.right);
        ASSERT_FALSE(bytes.empty());
        ImageInfo info;
        TextureHandle tex = graphics_.Texture_Load(bytes.data(), bytes.size(), &info);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        ASSERT_EQ(graphics_.Texture_GetWidth(tex), c.width);
        ASSERT_EQ(graphics_.Texture_GetHeight(tex), c.height);

        const uint32_t* texels = api_.Texture_Lock(tex, true);
        ASSERT_NE(texels, nullptr);
        // Texels lie in rows of exactly the image's width, so the index would be wrong if the
        // texture were any wider than the image.
        auto at = [&](int x, int y) { return texels[y * c.width + x]; };
        const int y = c.height / 2;
        // Samples near the middle of each half, columns 25 and 76 of a width of 100, well away
        // from the seam where JPEG mixes the two colours.
        EXPECT_TRUE(Near(at(c.width / 4, y), c.left, c.tolerance))
            << std::hex << at(c.width / 4, y);
        EXPECT_TRUE(Near(at(c.width * 3 / 4 + 1, y), c.right, c.tolerance))
            << std::hex << at(c.width * 3 / 4 + 1, y);
        graphics_.Texture_Unlock(tex);
        graphics_.Texture_Free(tex);
    }
}

// A loaded texture holds only its file's bytes until someone locks it; the first lock decodes
// the texels again and they stay, with what a write put into them.
TEST_F(TextureLoadTest, LoadedTexturesHoldTheirTexelsOnlyOnceLocked) {
    const std::vector<char> bytes = Encode(true, 100, 60, 0xFF102030, 0x80405060);
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(graphics_.TextureBytesHeld(), 0u);
    TextureHandle tex = graphics_.Texture_Load(bytes.data(), bytes.size(), nullptr);
    // Loaded from the same bytes on purpose: each texture keeps a copy of its own, so the count
    // below is twice the file's size.
    TextureHandle other = graphics_.Texture_Load(bytes.data(), bytes.size(), nullptr);
    ASSERT_TRUE(tex && other);
    EXPECT_EQ(graphics_.TextureBytesHeld(), 2 * bytes.size());

    uint32_t* texels = api_.Texture_Lock(tex, false);
    ASSERT_NE(texels, nullptr);
    // Row 30, column 10 lies in the left half, so it must have the left colour; this shows that
    // the lock really decoded the image.
    EXPECT_EQ(texels[30 * 100 + 10], 0xFF102030u);
    texels[0] = 0xFFABCDEF;
    graphics_.Texture_Unlock(tex);
    const size_t texel_bytes = 100 * 60 * sizeof(uint32_t);
    // The file's bytes stay held beside the 24000 bytes of texels, and the second texture, never
    // locked, still has none.
    EXPECT_EQ(graphics_.TextureBytesHeld(), 2 * bytes.size() + texel_bytes);
    texels = api_.Texture_Lock(tex, true);
    ASSERT_NE(texels, nullptr);
    // The texel written earlier is still there, so a later lock does not decode the file again
    // over it.
    EXPECT_EQ(texels[0], 0xFFABCDEFu);
    graphics_.Texture_Unlock(tex);

    graphics_.Texture_Free(tex);
    graphics_.Texture_Free(other);
    EXPECT_EQ(graphics_.TextureBytesHeld(), 0u);
}

TEST_F(TextureLoadTest, DataThatIsNoImageGivesNoTexture) {
    const char junk[] = "certainly not a picture";
    // Filled with values no image here would give, so the checks at the end can tell that a failed
    // load leaves the caller's info untouched.
    ImageInfo info{7, 9};
    EXPECT_EQ(graphics_.Texture_Load(junk, sizeof(junk), &info), nullptr);
    // No data at all is treated like data that is no image: the answer is a null handle.
    EXPECT_EQ(graphics_.Texture_Load(nullptr, 0, &info), nullptr);
    EXPECT_EQ(info.width, 7);
    EXPECT_EQ(info.height, 9);
}

}  // namespace
}  // namespace platform
