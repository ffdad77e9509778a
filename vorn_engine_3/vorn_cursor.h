// The mouse cursor: a system cursor of the platform, or a node tree that the engine draws
// at the mouse in layer 10000 of the scene. Cursors come from the table CURSOR and live on
// a stack whose top is what shows; the custom_cursor setting picks between the two kinds
// unless the top entry forces its node.
#pragma once

#include "window.h"
#include "vorn_node.h"

#include <deque>
#include <string>

namespace vorn_engine {

constexpr int kCursorLayer = 10000;

struct CursorEntry {
    NodePtr node;
    int system_icon = platform::IDC_ARROW;  // a platform::SystemCursor id
    bool force_custom = false;
    // Made by ReplaceCursor: the next ReplaceCursor takes its place while it is on top.
    bool replaceable = false;
};

// A new root node, an empty stack and the 14 system icons (engine start-up).
void InitCursors();
// Drops the stack, the root and the icons, and with them the nodes' textures.
void ShutdownCursors();
// False, with a Warning, when the name is taken; the first id stays.
bool RegisterSystemCursorIcon(const std::string& name, int cursor_id);
// Shows CURSOR[name] on top of the stack; an unknown name is logged and changes nothing.
void PushCursor(const std::string& name);
// As PushCursor, but takes the place of the top entry when ReplaceCursor made it, so a
// caller that switches cursors often does not grow the stack. What shows is the same.
void ReplaceCursor(const std::string& name);
void PushCursorEntry(const CursorEntry& entry);
// Back to the entry below; the bottom entry is never popped.
void PopCursor();
// Shows the system cursor with that icon, or the node cursor; save makes the choice the
// custom_cursor setting. The stack is left as it is.
void SetCursorMode(bool system_cursor, bool save, int icon = platform::IDC_ARROW);
// Once per frame after the input poll: the root to the mouse, into the scene, and the
// system cursor set again when it is the one in use.
void UpdateCursor();
// False when the setting or the top entry asks for the node cursor.
bool UseSystemCursor();

// Empty before InitCursors.
const NodePtr& GetCursorRoot();
// Top at the back.
const std::deque<CursorEntry>& GetCursorStack();

}  // namespace vorn_engine
