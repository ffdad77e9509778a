// The way a player takes from the start of the program to the main menu and the trophy room:
// clicks that cut the logos short and go on after the loading, a name and the timed play for
// the new player of an empty per-user folder, until the main menu's play button shows.
#pragma once

#include <filesystem>

namespace menu_route {

// Where the main menu's buttons sit once its panels have slid in.
constexpr int kPlayX = 170, kPlayY = 260;
constexpr int kTreasuresX = 170, kTreasuresY = 425;
constexpr int kHeroesX = 170, kHeroesY = 495;
// A place of the menu where a click does nothing.
constexpr int kRestX = 700, kRestY = 520;

// The difficulty window's timed button, and the name window's entry.
constexpr int kTimedX = 432, kTimedY = 474;
constexpr int kRelaxedX = 590, kRelaxedY = 474;
constexpr int kNameX = 512, kNameY = 359;

// Types the name into the name window and presses Enter.
bool NameNewPlayer(unsigned long window, const char* name);
// True when the name window stands with its field.
bool NameWindowShown(unsigned long window);
// True when the window shows the main menu's golden play button.
bool MainMenuShown(unsigned long window);
// Clicks at the rest place until the main menu shows; false when it does not in time. The menu
// shows through the transition's clouds: it takes input once the game's state file says its
// step is "main_menu". The intro comic on the way is clicked on, and, once the game's state file
// says its close button shows, left by Escape.
bool ReachMainMenu(unsigned long window, int timeout_ms, bool relaxed, const std::filesystem::path& state_file);
// Clicks at (x, y) with the button held long enough for a slow program to see it.
bool Click(unsigned long window, int x, int y);
// From the main menu to the trophy room; false when its shelves do not show in time.
bool ReachTrophyRoom(unsigned long window, int timeout_ms);

}  // namespace menu_route
