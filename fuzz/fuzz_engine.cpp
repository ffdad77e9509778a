/*
 * Runs one headless engine for the whole process and puts each input's bytes where the engine's
 * readers look for files. Targets call start_engine first: it picks the scratch folder that both
 * the program and per-user paths hang from. The write functions then share one helper, and an exit
 * handler shuts the engine down and removes the folder.
 */
#include "fuzz_engine.h"

#include "audio_null.h"
#include "headless_backend.h"
#include "platform.h"
#include "system_headless.h"
#include "vorn_core.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

// Empty until start_engine has made the folder, so it also serves as the flag that makes later
// calls return at once.
std::string root;

void stop_engine() {
    vorn_engine::ShutdownCore();
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

}  // namespace

void start_engine() {
    if (!root.empty()) return;
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char folder[] = "/tmp/quorvane_fuzz_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    root = folder;
    std::filesystem::create_directories(root + "/program");
    // A rebuilt profile list names its players from the engine's texts.
    // A rebuilt profile list names its players from the engine's texts; level scripts are
    // found where the game finds them.
    std::ofstream(root + "/program/vorn_engine.lua")
        << "texts = { a16_player_add = { player_default = 'Player ' } }\ndir_leveldata = 'leveldata/'";
    setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    platform::SetServicesFactory([] { return platform::HeadlessBackend().AsServices(); });
    platform::SetSystem(std::make_shared<platform::HeadlessSystem>());
    platform::SetAudio(std::make_shared<platform::NullAudio>());
    vorn_engine::SetProgramFolder(root + "/program");
    vorn_engine::SetAppName("Fuzz");
    vorn_engine::SetLogging(false);
    vorn_engine::SetFrameCallback([] { return false; });
    if (!vorn_engine::InitCore()) std::abort();
    // Registered during the run, after root was constructed, so the handler runs before root is
    // destroyed.
    std::atexit(stop_engine);
}

namespace {

// Creates missing parent folders first, as for "leveldata/lv_fuzz.lua"; opening truncates, so
// nothing of a longer earlier input remains.
void write_file(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

// Empties the folder but keeps it; if it can't be opened, the error code leaves the loop with
// nothing to visit.
void clear_user_folder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(vorn_engine::GetUserFolder(), error))
        std::filesystem::remove_all(entry.path(), error);
}

void write_user_file(const std::string& name, const uint8_t* data, size_t size) {
    write_file(vorn_engine::GetUserFolder() + "/" + name, data, size);
}

void write_program_file(const std::string& name, const uint8_t* data, size_t size) {
    write_file(root + "/program/" + name, data, size);
}

}  // namespace fuzz
