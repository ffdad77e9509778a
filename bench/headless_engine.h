// The engine on the headless backends in a scratch folder, for benchmarks.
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

class HeadlessEngine {
public:
    // Starts the engine with this engine script; `name` names the scratch folder.
    HeadlessEngine(const std::string& name, const std::string& engine_script)
        : root_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "program");
        std::ofstream(root_ / "program" / "vorn_engine.lua") << engine_script;
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        platform::SetServicesFactory([services = backend_.AsServices()] { return services; });
        platform::SetSystem(std::make_shared<platform::HeadlessSystem>());
        platform::SetAudio(std::make_shared<platform::NullAudio>());
        vorn_engine::SetProgramFolder((root_ / "program").string());
        vorn_engine::SetAppName(name);
        vorn_engine::SetLogging(false);
        vorn_engine::SetFrameCallback([] { return false; });
        started_ = vorn_engine::InitCore();
    }

    ~HeadlessEngine() {
        vorn_engine::ShutdownCore();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    bool Started() const { return started_; }
    platform::HeadlessWindow& Window() { return *backend_.window; }
    platform::HeadlessGraphics& Graphics() { return *backend_.graphics; }
    std::filesystem::path ProgramFolder() const { return root_ / "program"; }

private:
    std::filesystem::path root_;
    platform::HeadlessBackend backend_;
    bool started_ = false;
};

}  // namespace bench
