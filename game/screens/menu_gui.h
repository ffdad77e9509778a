// The GUI helpers of the menu screens: windows and buttons by name from the table GUI. Each
// element handed out is remembered by name while it lives, so that tests and tools can find
// what a screen shows.
#pragma once

#include "vorn_gui_button.h"
#include "vorn_gui_window.h"

#include <string>
#include <utility>
#include <vector>

// GUI[name] as a window (type 6); empty when missing or of another type (the engine logs it).
vorn_engine::Gui::MenuPtr gui_window_get(const std::string& name);
// The window's child of that name; empty when absent or when the window is empty.
vorn_engine::Gui::ElementPtr gui_child_get(const vorn_engine::Gui::MenuPtr& window, const std::string& name);
// GUI[name] as a button (type 1); empty on failure as above.
vorn_engine::Gui::ButtonPtr gui_button_get(const std::string& name);
// The child as a button; empty when absent or of another kind.
vorn_engine::Gui::ButtonPtr gui_child_button(const vorn_engine::Gui::MenuPtr& window, const std::string& name);
// The element of that name handed out last, while it lives.
vorn_engine::Gui::ElementPtr gui_live_element(const std::string& name);
// Every element handed out that still lives, with its name, in the order of the names.
std::vector<std::pair<std::string, vorn_engine::Gui::ElementPtr>> gui_live_elements();
