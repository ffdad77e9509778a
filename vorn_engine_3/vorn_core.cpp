#include "vorn_core.h"

#include "audio.h"
#include "folders.h"
#include "heap_trim.h"
#include "instance_lock.h"
#include "platform.h"
#include "vorn_config.h"
#include "vorn_context.h"
#include "vorn_cursor.h"
#include "vorn_file.h"
#include "vorn_input.h"
#include "vorn_lightning_node.h"
#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_fnt.h"
#include "vorn_gui_capture.h"
#include "vorn_image_grid_node.h"
#include "vorn_ps_manager.h"
#include "vorn_ps_node.h"
#include "vorn_resource_manager.h"
#include "vorn_scene.h"
#include "vorn_text_node.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <unistd.h>

#include <csignal>
#include <thread>
#include <vector>

namespace vorn_engine {

const char* const kEngineVersion = "0.905 b2017-11-16";

namespace {

const char* const kEngineScript = "vorn_engine.lua";
const char* const kTitleScript = "vorn_title.lua";
const char* const kDefaultTitle = "vorn_engine";
// A software GL driver allocates and frees large blocks as it draws; their pages are given back
// this often, so that they do not stay resident while a screen plays.
const uint32_t kHeapTrimMs = 2000;

struct CoreState {
    platform::Services platform;
    std::string program_folder_override;
    std::string app_name = "vorn_engine";
    std::string title = kDefaultTitle;
    std::string notice;
    std::string version;
    // Why the last start-up failed; empty for a second instance, which ends quietly.
    std::string start_error;
    platform::InstanceLock instance;
    BoolCallback frame = nullptr, render = nullptr, exit = nullptr, state1003 = nullptr;
    uint32_t last_heap_trim_ms = 0;
    VoidCallback focus_lost = nullptr, focus_gain = nullptr, beside_start = nullptr;
    uint16_t icon = 0;
    bool exit_requested = false, local_folder = false, logging = true,
         focused = true;
    FrameStats stats;
};

CoreState& Core() {
    static CoreState core;
    return core;
}

bool CoreFrame() {
    CoreState& core = Core();
    platform::System& system = platform::GetSystem();
    if (!core.focused) system.Sleep(50);
    const uint32_t start = system.Milliseconds();
    PollInput();
    UpdateCursor();
    if (core.instance.TakeRaiseRequest()) core.platform.window->System_RaiseWindow();
    UpdateVolumeSlides();
    SetGuiInputCaptured(false);
    if (core.frame) core.frame();
    if (start - core.last_heap_trim_ms >= kHeapTrimMs) {
        platform::TrimHeap();
        core.last_heap_trim_ms = start;
    }
    core.stats.update_ms += system.Milliseconds() - start;
    ++core.stats.frames;
    return core.exit_requested;
}

bool CoreRender() {
    CoreState& core = Core();
    platform::System& system = platform::GetSystem();
    const uint32_t start = system.Milliseconds();
    platform::Graphics& graphics = *core.platform.graphics;
    if (graphics.Gfx_BeginScene()) {
        if (core.render) core.render();
        graphics.Gfx_EndScene();
        GetCoreConfig().fullscreen = !core.platform.window->System_GetState(platform::HGE_WINDOWED);
    }
    core.stats.render_ms += system.Milliseconds() - start;
    return false;
}

bool CoreFocusLost() {
    PauseAllSounds();
    Core().focused = false;
    if (Core().focus_lost) Core().focus_lost();
    return false;
}

bool CoreFocusGain() {
    ResumeAllSounds();
    Core().focused = true;
    if (Core().focus_gain) Core().focus_gain();
    return false;
}

bool CoreGfxRestore() { return true; }

bool CoreExit() { return !Core().exit || Core().exit(); }

bool CoreState1003() { return !Core().state1003 || Core().state1003(); }

// A failing script is logged by DoLuaFile and leaves the defaults.
void ReadTitleScript() {
    if (DoLuaFile(kTitleScript) != 0) return;
    LuaState& lua = LuaState::Instance();
    const StackValue title = lua.GetGlobal("TITLE");
    if (!title.IsTable()) return;
    CoreState& core = Core();
    core.title = title.GetField("title").ToString();
    core.notice = title.GetField("copyright").ToString();
    core.version = title.GetField("version").ToString();
}

void SetStates(void* parent) {
    platform::Window& window = *Core().platform.window;
    const CoreConfig& config = GetCoreConfig();
    using namespace platform;
    (void)parent;  // the window has no parent here
    window.System_SetState(HGE_TITLE, Core().title);
    if (Core().icon != 0) window.System_SetState(HGE_ICON, static_cast<int>(Core().icon));
    window.System_SetState(HGE_FRAMEFUNC, &CoreFrame);
    window.System_SetState(HGE_RENDERFUNC, &CoreRender);
    window.System_SetState(HGE_FOCUSLOSTFUNC, &CoreFocusLost);
    window.System_SetState(HGE_FOCUSGAINFUNC, &CoreFocusGain);
    window.System_SetState(HGE_GFXRESTOREFUNC, &CoreGfxRestore);
    window.System_SetState(HGE_EXITFUNC, &CoreExit);
    window.System_SetState(HGE_WINDOWEDQUERYFUNC, &CoreState1003);
    window.System_SetState(HGE_SCREENWIDTH, config.screen_width);
    window.System_SetState(HGE_SCREENHEIGHT, config.screen_height);
    window.System_SetState(HGE_SCREENBPP, config.screen_bpp);
    window.System_SetState(HGE_FULLSCREENWIDTH, config.fullscreen_width);
    window.System_SetState(HGE_FULLSCREENHEIGHT, config.fullscreen_height);
    window.System_SetState(HGE_WINDOWED, !config.fullscreen);
    window.System_SetState(HGE_FPS, config.max_fps);
    window.System_SetState(HGE_HIDEMOUSE, false);
    window.System_SetState(HGE_ZBUFFER, IsZBufferEnabled());
    window.System_SetState(HGE_USESOUND, false);
    window.System_SetState(HGE_SHOWSPLASH, false);
    window.System_SetState(HGE_DONTSUSPEND, true);
}

// A start-up that cannot go on: the reason is kept, and shown in a message box (which also
// writes it to standard error).
bool FailStart(const std::string& reason, const std::string& caption) {
    Core().start_error = reason;
    platform::GetSystem().ShowError(reason, caption);
    return false;
}

}  // namespace

void SetFrameCallback(BoolCallback callback) { Core().frame = callback; }
void SetRenderCallback(BoolCallback callback) { Core().render = callback; }
void SetFocusLostCallback(VoidCallback callback) { Core().focus_lost = callback; }
void SetFocusGainCallback(VoidCallback callback) { Core().focus_gain = callback; }
void SetExitCallback(BoolCallback callback) { Core().exit = callback; }
void SetState1003Callback(BoolCallback callback) { Core().state1003 = callback; }
void SetLocalFolder(bool local) { Core().local_folder = local; }
void SetLogging(bool logging) { Core().logging = logging; }
void SetIcon(uint16_t icon_id) { Core().icon = icon_id; }
void SetAppName(const std::string& name) { Core().app_name = name; }
void SetProgramFolder(const std::string& folder) { Core().program_folder_override = folder; }
void SetBesideStartCallback(VoidCallback callback) { Core().beside_start = callback; }

bool InitCore(void* parent) {
    platform::TuneHeap();
    CoreState& core = Core();
    const VoidCallback beside_start = core.beside_start;
    core.beside_start = nullptr;
    core.start_error.clear();
    core.exit_requested = false;
    core.focused = true;
    core.stats = FrameStats();
    core.title = kDefaultTitle;
    core.notice.clear();
    core.version.clear();
    ResetInput();

    std::string program_folder = core.program_folder_override.empty() ? platform::ProgramFolder()
                                                                      : core.program_folder_override;
    if (!program_folder.empty() && program_folder.back() != '/') program_folder += '/';
    if (!program_folder.empty()) (void)!chdir(program_folder.c_str());
    SetContextProgramFolder(program_folder);

    // A full disk or a file-size limit then fails a write with an error the writer reports,
    // instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);

    std::string user_folder;
    if (core.local_folder || !platform::MakeUserFolder(core.app_name, &user_folder))
        user_folder = program_folder + "userdata";
    // A second instance stops before anything exists that would write to the folder, so it
    // leaves every file of the first as it was.
    if (!core.instance.Acquire(user_folder, core.app_name)) return false;

    core.platform = platform::CreateServices();
    if (!core.platform.window || !core.platform.input || !core.platform.timer ||
        !core.platform.graphics) {
        core.platform = platform::Services();
        core.instance.Release();
        return FailStart("Can't create hge", "");
    }
    SetPlatformServices(core.platform);
    core.platform.window->System_SetState(platform::HGE_USERPATH, user_folder);
    SetContextUserFolder(user_folder, std::make_shared<FileSystem>(user_folder));

    if (core.logging) SetLogFile("game.log");
    // With the lock held no other instance writes here: what a killed save left can go.
    RemoveStrayTempFiles(user_folder);
    LoadConfig();
    ReadTitleScript();

    LogRaw((boost::format("%1% v.%2%\npowered by vorn_engine v.%3%\n%4%") % core.title %
            core.version % kEngineVersion % core.notice)
               .str());

    if (!core.frame) {
        VORN_LOG(LOG_CRITICAL, "frame function not set");
        return FailStart("frame function not set", "Error");
    }
    // The sound library's loading, and the content scripts with the game's work beside them, each
    // run on a thread of their own while the window and its GL context come up: none needs the
    // others, and each is a large part of the wait for the first frame.
    int script_status = 1;
    std::vector<LogHold::Line> script_log;
    SetStates(parent);
    // Before the threads: the connection may fork a helper (System_OpenDisplay). A failure is
    // met again, and reported, by System_Initiate.
    core.platform.window->System_OpenDisplay();
    std::thread sound_library(platform::LoadAudioLibrary);
    std::thread scripts([&script_status, &script_log, beside_start] {
        const LogHold hold;
        script_status = DoLuaFile(kEngineScript);
        if (beside_start) beside_start();
        script_log = hold.Lines();
    });
    const bool window_up = core.platform.window->System_Initiate();
    scripts.join();
    sound_library.join();
    WriteHeldLog(script_log);
    if (script_status != 0) {
        VORN_LOG(LOG_CRITICAL, "can't load engine config file");
        return FailStart("can't load engine config file", "Error");
    }
    if (!window_up) return FailStart(core.platform.window->System_GetErrorMessage(), "Error");

    InitResources();
    RegisterTextNodeType();
    RegisterImageGridNodeType();
    RegisterParticleSystemNodeType();
    RegisterLightningNodeType();
    InitCursors();
    InitSound();
    SetSoundGroupVolume(0, GetCoreConfig().sound_volume);
    SetSoundGroupVolume(1, GetCoreConfig().music_volume);
    RegisterDistortionEffects();
    RegisterEmitterTypes();
    RegisterAffectorTypes();
    SetTextBreakMode(1);
    return true;
}

bool RunCore() {
    if (!Core().platform.window) return false;
    return Core().platform.window->System_Start();
}

void RequestExit() { Core().exit_requested = true; }

void ShutdownCore() {
    CoreState& core = Core();
    // The platform exists only once the instance lock was had: without it nothing is saved.
    if (!core.platform.window) {
        core.instance.Release();
        return;
    }
    SaveConfig();
    ShutdownSound();
    ClearParticleTemplates();
    // Nodes and fonts hold textures; they go before the resources they reference.
    ClearScene();
    ShutdownCursors();
    ClearFontCache();
    FreeAllResources();
    const FrameStats& s = core.stats;
    const float frames = static_cast<float>(s.frames);
    const float busy = static_cast<float>(s.update_ms + s.render_ms);
    const float avg_update = s.frames ? s.update_ms / frames : 0.0f;
    const float avg_render = s.frames ? s.render_ms / frames : 0.0f;
    const float avg_fps = busy > 0 ? frames * 1000.0f / busy : 0.0f;
    VORN_LOGF(LOG_NOTICE, boost::format("average update time: %1%") % avg_update);
    VORN_LOGF(LOG_NOTICE, boost::format("average render time: %1%") % avg_render);
    VORN_LOGF(LOG_NOTICE, boost::format("average FPS: %1%") % avg_fps);
    core.platform.window->System_Shutdown();
    SetPlatformServices(platform::Services());
    core.platform = platform::Services();
    // Held through the last save, so a new instance never reads a file half way to its end.
    core.instance.Release();
}

const std::string& GetStartError() { return Core().start_error; }
const std::string& GetTitle() { return Core().title; }
const std::string& GetNotice() { return Core().notice; }
const std::string& GetVersion() { return Core().version; }
bool HasFocus() { return Core().focused; }

void SetFullscreen(bool on) {
    GetCoreConfig().fullscreen = on;
    if (Core().platform.window) Core().platform.window->System_SetState(platform::HGE_WINDOWED, !on);
}

void TakeSnapshot(const std::string& file_name) {
    if (Core().platform.window) Core().platform.window->System_Snapshot(file_name);
}

const FrameStats& GetFrameStats() { return Core().stats; }

}  // namespace vorn_engine
