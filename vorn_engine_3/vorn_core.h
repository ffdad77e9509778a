// The engine's spine: start-up, the frame loop between the platform and the game, shutdown.
// It starts the engine's units and hands them their context (vorn_context.h).
#pragma once

#include "vorn_context.h"

#include <cstdint>
#include <string>

namespace vorn_engine {

using BoolCallback = bool (*)();
using VoidCallback = void (*)();

// Set by the game before InitCore.
void SetFrameCallback(BoolCallback callback);  // required
void SetRenderCallback(BoolCallback callback);
void SetFocusLostCallback(VoidCallback callback);
void SetFocusGainCallback(VoidCallback callback);
// Its answer decides whether a close request ends the program.
void SetExitCallback(BoolCallback callback);
// Its answer decides whether the program may switch to a window.
void SetState1003Callback(BoolCallback callback);
// Use "./userdata" beside the program instead of the per-user folder.
void SetLocalFolder(bool local);
// Write the engine log to "game.log" in the user folder.
void SetLogging(bool logging);
void SetIcon(uint16_t icon_id);
// Names the single-instance lock and the last folder of the per-user folder.
void SetAppName(const std::string& name);
// Overrides the program folder (tests); empty means the executable's own folder.
void SetProgramFolder(const std::string& folder);
// Work for the next InitCore to run on a thread of its own while the window starts, once the
// program folder is current: it may touch neither the window nor the engine's own state. Its log
// lines are written when it is done. Taken by that InitCore, whether or not it starts.
void SetBesideStartCallback(VoidCallback callback);

// The whole start-up; false means the loop must not run.
bool InitCore(void* parent = nullptr);
// Why the last InitCore failed; empty after a success and for a second instance, which hands
// over to the first and ends quietly.
const std::string& GetStartError();
// Runs the loop until it ends.
bool RunCore();
// Ends the loop when the current frame returns.
void RequestExit();
// The whole shutdown; safe after a failed InitCore.
void ShutdownCore();

const std::string& GetTitle();
const std::string& GetNotice();
const std::string& GetVersion();
extern const char* const kEngineVersion;

bool HasFocus();
// Switches between full screen and a window at run time.
void SetFullscreen(bool on);
// A PNG of the next frame; an empty name picks a numbered one in the user folder.
void TakeSnapshot(const std::string& file_name);

// Statistics lines written at shutdown; 0 when no frame ran.
struct FrameStats {
    uint32_t frames = 0, update_ms = 0, render_ms = 0;
};
const FrameStats& GetFrameStats();

}  // namespace vorn_engine
