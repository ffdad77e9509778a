#include "menu_route.h"

#include "game_state_file.h"

#include "x11_window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace menu_route {

namespace {

using Clock = std::chrono::steady_clock;

bool PixelAt(unsigned long window, int x, int y, uint32_t* pixel) {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!x11_window::Capture(window, &width, &height, &pixels) || x >= width || y >= height) return false;
    *pixel = pixels[static_cast<size_t>(y) * width + x];
    return true;
}

bool Xdo(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null").c_str()) == 0; }

std::string At(unsigned long window, int x, int y) {
    return "mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Clicks at the place, and runs the extra step, until the test holds, for at most the limit;
// after each click the test is watched for a while before the next, as the screen may take
// that long to answer.
template <class Test, class Extra>
bool ClickUntil(unsigned long window, int x, int y, int timeout_ms, Test test, Extra extra) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (Clock::now() < end) {
        if (test()) return true;
        Click(window, x, y);
        extra();
        const auto answer = std::min(end, Clock::now() + std::chrono::milliseconds(1200));
        while (Clock::now() < answer && !test()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return test();
}

template <class Test>
bool ClickUntil(unsigned long window, int x, int y, int timeout_ms, Test test) {
    return ClickUntil(window, x, y, timeout_ms, test, [] {});
}

}  // namespace

bool MainMenuShown(unsigned long window) {
    uint32_t c = 0;
    if (!PixelAt(window, kPlayX - 90, kPlayY + 10, &c)) return false;
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 170 && g > 100 && g < r && b < 110;
}

bool NameWindowShown(unsigned long window) {
    // The cream panel beside the dark name field.
    uint32_t panel = 0, field = 0;
    if (!PixelAt(window, 300, 420, &panel) || !PixelAt(window, 362, 360, &field)) return false;
    const auto channels = [](uint32_t c) { return std::array<int, 3>{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)}; };
    const auto [pr, pg, pb] = channels(panel);
    const auto [fr, fg, fb] = channels(field);
    return pr > 215 && pg > 195 && pb > 150 && pb < 200 && fr < 90 && fg < 90 && fb < 90;
}

bool Click(unsigned long window, int x, int y) {
    return Xdo(At(window, x, y) + " sleep 0.3 mousedown 1 sleep 0.3 mouseup 1");
}

bool NameNewPlayer(unsigned long window, const char* name) {
    // The window may come up while this types: the back spaces clear what a late start left,
    // and the name goes in quickly, so that little of it can be cut off.
    std::string clear = "key --delay 20";
    for (int i = 0; i < 12; ++i) clear += " BackSpace";
    return Xdo("windowfocus --sync " + std::to_string(window)) && Xdo(clear) &&
           Xdo(std::string("type --delay 40 ") + name) && Xdo("key Return");
}

bool ReachMainMenu(unsigned long window, int timeout_ms, bool relaxed, const std::filesystem::path& state_file) {
    // A new player on the way names themselves and picks timed (or relaxed) play; elsewhere
    // the typing and the click at the difficulty button do nothing.
    // The name goes in only once the state file says its window takes input: typed into a
    // window still coming up, the first letters would be lost and a shorter name taken.
    const auto new_player = [window, relaxed, state_file] {
        GameState state;
        const bool read = ReadState(state_file, &state);
        if (read && state.step == "comics_close") Xdo("windowfocus " + std::to_string(window) + " key Escape");
        if (read && state.step == "name" && NameWindowShown(window)) NameNewPlayer(window, "Ann");
        if (relaxed)
            Click(window, kRelaxedX, kRelaxedY);
        else
            Click(window, kTimedX, kTimedY);
    };
    return ClickUntil(window, kRestX, kRestY, timeout_ms, [window] { return MainMenuShown(window); }, new_player);
}

bool ReachTrophyRoom(unsigned long window, int timeout_ms) {
    // The wooden shelf under the first row of trophies, where the menu shows its title.
    const auto shelf_shown = [window] {
        uint32_t c = 0;
        if (!PixelAt(window, 720, 251, &c)) return false;
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r > 90 && r < 180 && r > g + 25 && g > b + 15 && b < 80;
    };
    return ClickUntil(window, kTreasuresX, kTreasuresY, timeout_ms, shelf_shown);
}

}  // namespace menu_route
