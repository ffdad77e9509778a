/*
 * Keeps a stack of cursor entries in one shared manager and makes the top entry visible in two
 * ways: its node hangs under a root node that follows the mouse, and its icon goes to the platform
 * window. A push or a pop changes the stack first, then swaps the root's child, then sets
 * visibility from the configuration and the entry. InitCursors has to run first: until then there
 * is no root to show and no icon name to look up.
 */
#include "vorn_cursor.h"

#include "vorn_config.h"
#include "vorn_context.h"
#include "vorn_input.h"
#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_node_factory.h"
#include "vorn_scene.h"

#include <boost/format.hpp>

#include <map>

namespace vorn_engine {

namespace {

struct CursorManager {
    NodePtr root;
    std::deque<CursorEntry> stack;
    std::map<std::string, int> icons;
};

// Built on the first call, so a caller that comes before InitCursors finds an empty manager rather
// than an unbuilt one.
CursorManager& Cursors() {
    static CursorManager cursors;
    return cursors;
}

const struct {
    const char* name;
    int id;
} kSystemIcons[] = {
    {"appstarting", platform::IDC_APPSTARTING},
    {"arrow", platform::IDC_ARROW},
    {"cross", platform::IDC_CROSS},
    {"hand", platform::IDC_HAND},
    {"help", platform::IDC_HELP},
    {"ibeam", platform::IDC_IBEAM},
    {"no", platform::IDC_NO},
    {"sizeall", platform::IDC_SIZEALL},
    {"sizenesw", platform::IDC_SIZENESW},
    {"sizens", platform::IDC_SIZENS},
    {"sizenwse", platform::IDC_SIZENWSE},
    {"sizewe", platform::IDC_SIZEWE},
    {"uparrow", platform::IDC_UPARROW},
    {"wait", platform::IDC_WAIT},
};

void SetSystemCursor(int icon) {
    if (platform::Window* window = GetWindow()) window->System_SetState(platform::HGE_CURSOR, icon);
}

// The platform's cursor is hidden exactly when the engine hides the mouse.
void HideMouse(bool hide) {
    if (platform::Window* window = GetWindow()) window->System_SetState(platform::HGE_HIDEMOUSE, hide);
}

// Fills everything but replaceable, which ReplaceCursor sets itself. On failure the entry is
// untouched and the stack has not been reached.
bool ReadEntry(const std::string& name, CursorEntry& entry) {
    const StackValue cursors = LuaState::Instance().GetGlobal("CURSOR");
    // When CURSOR is not a table its own value is passed on, so the one check below covers both a
    // missing table and a missing entry.
    const StackValue descriptor = cursors.IsTable() ? cursors.GetField(name) : cursors;
    if (!descriptor.IsTable()) {
        VORN_LOGF(LOG_ERROR, boost::format("cursor descriptor [%1%] not found") % name);
        return false;
    }
    const std::string node = descriptor.GetField("node").ToString();
    const std::string icon = descriptor.GetField("system_icon").ToString();
    entry.force_custom = descriptor.GetField("force_custom").ToBool();
    const auto registered = Cursors().icons.find(icon);
    // An icon name that is not registered falls back to the arrow without a log line.
    entry.system_icon =
        registered != Cursors().icons.end() ? registered->second : platform::IDC_ARROW;
    entry.node = GetNodeByName(node);
    return true;
}

// The top entry's node becomes the root's only child.
void ShowTopNode() {
    CursorManager& cursors = Cursors();
    if (!cursors.root) return;
    cursors.root->RemoveAllChildren();
    if (!cursors.stack.empty()) cursors.root->AddChild(cursors.stack.back().node);
    cursors.root->SetLayer(kCursorLayer, true);
}

// With custom_cursor off and force_custom on, the system icon is still set, but the platform mouse
// is hidden and the node shows.
void ApplyEntry(const CursorEntry& entry) {
    const bool custom = GetCoreConfig().custom_cursor;
    const NodePtr& root = Cursors().root;
    if (root) root->SetVisible(custom || entry.force_custom);
    if (!custom) SetSystemCursor(entry.system_icon);
    HideMouse(custom || entry.force_custom);
}

}  // namespace

void InitCursors() {
    // Clearing first lets a second call work: with the old icons still in the map, each
    // registration below would be refused.
    ShutdownCursors();
    Cursors().root = MakePlainNode();
    for (const auto& icon : kSystemIcons) RegisterSystemCursorIcon(icon.name, icon.id);
}

void ShutdownCursors() {
    CursorManager& cursors = Cursors();
    // Detached by hand because the root outlives the reset below if another holder still has a
    // pointer to it.
    if (cursors.root) cursors.root->RemoveAllChildren();
    cursors.stack.clear();
    cursors.root.reset();
    cursors.icons.clear();
}

bool RegisterSystemCursorIcon(const std::string& name, int cursor_id) {
    if (Cursors().icons.emplace(name, cursor_id).second) return true;
    VORN_LOGF(LOG_WARNING,
              boost::format("RegisterSystemCursorIcon : cursor [%1%] already registerd") % name);
    return false;
}

void PushCursor(const std::string& name) {
    CursorEntry entry;
    if (ReadEntry(name, entry)) PushCursorEntry(entry);
}

void ReplaceCursor(const std::string& name) {
    CursorEntry entry;
    // Read before anything is popped, so an unknown name leaves the present cursor in place.
    if (!ReadEntry(name, entry)) return;
    entry.replaceable = true;
    std::deque<CursorEntry>& stack = Cursors().stack;
    // With A below a replaceable B, replacing with C leaves A, C. PopCursor would not do here, as
    // it refuses to remove a lone entry.
    if (!stack.empty() && stack.back().replaceable) stack.pop_back();
    PushCursorEntry(entry);
}

void PushCursorEntry(const CursorEntry& entry) {
    Cursors().stack.push_back(entry);
    ShowTopNode();
    ApplyEntry(entry);
}

void PopCursor() {
    std::deque<CursorEntry>& stack = Cursors().stack;
    // Past this check an entry remains after the pop, so stack.back() is valid.
    if (stack.size() <= 1) return;
    stack.pop_back();
    ShowTopNode();
    ApplyEntry(stack.back());
}

void SetCursorMode(bool system_cursor, bool save, int icon) {
    // Without save the choice lasts only until the next entry is applied, since ApplyEntry works
    // visibility out again from the setting.
    if (const NodePtr& root = Cursors().root) root->SetVisible(!system_cursor);
    if (system_cursor) SetSystemCursor(icon);
    HideMouse(!system_cursor);
    if (save) GetCoreConfig().custom_cursor = !system_cursor;
}

void UpdateCursor() {
    const NodePtr& root = Cursors().root;
    if (!root) return;
    float x = 0, y = 0;
    GetMousePos(&x, &y);
    root->SetPosition(x, y);
    // Tested on each update, so a root that has dropped out of the scene is put back.
    if (!root->IsInScene()) AddToScene(root);
    if (!UseSystemCursor()) return;
    const std::deque<CursorEntry>& stack = Cursors().stack;
    SetSystemCursor(stack.empty() ? platform::IDC_ARROW : stack.back().system_icon);
}

bool UseSystemCursor() {
    const std::deque<CursorEntry>& stack = Cursors().stack;
    // Only the top entry counts: a force_custom entry further down has no effect until it
    // surfaces.
    return !GetCoreConfig().custom_cursor && !(!stack.empty() && stack.back().force_custom);
}

const NodePtr& GetCursorRoot() { return Cursors().root; }

const std::deque<CursorEntry>& GetCursorStack() { return Cursors().stack; }

}  // namespace vorn_engine
