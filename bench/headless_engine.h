// The engine on the headless backends in a scratch folder, for benchmarks: the services and
// folders alone, the engine started on a script, or the whole game on the project's content.
#pragma once

#include "audio_null.h"
#include "headless_backend.h"
#include "platform.h"
#include "system_headless.h"
#include "vorn_core.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace bench {

// Fresh headless services, a scratch program folder and an empty per-user folder; the engine
// is shut down and the folder removed at the end.
class HeadlessServices {
public:
    // `name` names the scratch folder.
    explicit HeadlessServices(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "program");
        setenv("XDG_DATA_HOME", (root_ / "user").c_str(), 1);
        platform::SetServicesFactory([services = backend_.AsServices()] { return services; });
        platform::SetSystem(std::make_shared<platform::HeadlessSystem>());
        platform::SetAudio(std::make_shared<platform::NullAudio>());
        vorn_engine::SetProgramFolder((root_ / "program").string());
    }

    ~HeadlessServices() {
        vorn_engine::ShutdownCore();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    platform::HeadlessWindow& Window() { return *backend_.window; }
    platform::HeadlessGraphics& Graphics() { return *backend_.graphics; }
    std::filesystem::path ProgramFolder() const { return root_ / "program"; }

    // Runs the next frame of the started engine: its update and its drawing.
    void RunFrame() {
        Window().SetFrameLimit(Window().FramesRun() + 1);
        vorn_engine::RunCore();
    }

private:
    std::filesystem::path root_;
    platform::HeadlessBackend backend_;
};

class HeadlessEngine : public HeadlessServices {
public:
    // Starts the engine with this engine script; `name` names the scratch folder.
    HeadlessEngine(const std::string& name, const std::string& engine_script) : HeadlessServices(name) {
        std::ofstream(ProgramFolder() / "vorn_engine.lua") << engine_script;
        vorn_engine::SetAppName(name);
        vorn_engine::SetLogging(false);
        vorn_engine::SetFrameCallback([] { return false; });
        started_ = vorn_engine::InitCore();
    }

    bool Started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace bench
