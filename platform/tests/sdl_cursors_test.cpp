// System cursor shapes: the id to SDL mapping, and the window backend showing HGE_CURSOR.
#include "sdl_cursors.h"
#include "window_sdl.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Checks cursor shapes twice: first the id mapping by itself, as a table of pairs, then ids set on
// a live window. The loop's frame callback is a plain function pointer, so the second test passes
// its window in, and gets the cursors back, through the global seen. The results are checked once
// the loop has ended.
TEST(SdlCursorsTest, EveryWindowsIdMapsToTheNearestSdlShape) {
    struct Case {
        int id;
        SDL_SystemCursor shape;
    };
    const Case cases[] = {
        {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},       {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
        {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},         {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
        {IDC_UPARROW, SDL_SYSTEM_CURSOR_ARROW},     {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
        {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW}, {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
        {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},     {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},
        {IDC_NO, SDL_SYSTEM_CURSOR_NO},             {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},
        {IDC_APPSTARTING, SDL_SYSTEM_CURSOR_WAITARROW}, {IDC_HELP, SDL_SYSTEM_CURSOR_ARROW},
        {0, SDL_SYSTEM_CURSOR_ARROW},               {-1, SDL_SYSTEM_CURSOR_ARROW},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlSystemCursorFor(c.id), c.shape) << c.id;
}

// What the frame function saw of SDL's cursor after each HGE_CURSOR change.
struct Seen {
    Window* window = nullptr;
    std::vector<SDL_Cursor*> cursors;
};
Seen seen;

bool SetShapesAndStop() {
    // The order matters, as the checks go by index: the hand comes back at 2 to compare with 0,
    // and 3 is an id with no shape.
    for (int id : {int{IDC_HAND}, int{IDC_CROSS}, int{IDC_HAND}, 12345}) {
        seen.window->System_SetState(HGE_CURSOR, id);
        seen.cursors.push_back(SDL_GetCursor());
    }
    // True ends the loop, so one frame does all four changes.
    return true;
}

TEST(SdlCursorsTest, WindowBackendShowsTheCursorStateWhileRunning) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const Services services = CreateWindowServices();
    Window* window = services.window.get();
    window->System_SetState(HGE_WINDOWED, true);
    window->System_SetState(HGE_SCREENWIDTH, 64);
    window->System_SetState(HGE_SCREENHEIGHT, 48);
    window->System_SetState(HGE_FRAMEFUNC, &SetShapesAndStop);
    ASSERT_TRUE(window->System_Initiate()) << window->System_GetErrorMessage();
    SDL_Cursor* const system_default = SDL_GetDefaultCursor();
    // Must come before System_Start, as the callback dereferences seen.window; it also empties
    // cursors left by a repeated run.
    seen = Seen{window, {}};
    ASSERT_TRUE(window->System_Start());
    window->System_Shutdown();

    // The pointers are only compared from here on, never dereferenced, since the window is already
    // shut down.
    ASSERT_EQ(seen.cursors.size(), 4u);
    const std::vector<SDL_Cursor*>& c = seen.cursors;
    EXPECT_NE(c[0], system_default);
    EXPECT_NE(c[0], c[1]);
    EXPECT_EQ(c[2], c[0]) << "a shape is made once and reused";
    EXPECT_NE(c[3], c[0]) << "an unknown id shows the arrow";
    // The state keeps the number as it was set, not the id of the shape shown instead.
    EXPECT_EQ(window->System_GetState(HGE_CURSOR), 12345);
}

}  // namespace
}  // namespace platform
