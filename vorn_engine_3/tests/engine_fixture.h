// Runs the engine on the headless backend with a scratch program and user folder.
#pragma once

#include "audio_null.h"
#include "headless_backend.h"
#include "lua_globals_snapshot.h"
#include "platform.h"
#include "system_headless.h"
#include "vorn_core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace vorn_test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        lua_globals_.Take();
        // The engine's start moves into the program folder, which the tear-down removes.
        std::error_code error;
        working_folder_ = std::filesystem::current_path(error);
        root_ = std::filesystem::temp_directory_path() /
                ("vorn_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "program");
        std::filesystem::create_directories(root_ / "xdg");
        setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
        InstallHeadlessBackend();
        system_ = std::make_shared<platform::HeadlessSystem>();
        platform::SetSystem(system_);
        // No test reaches a real sound device.
        audio_ = std::make_shared<platform::NullAudio>();
        platform::SetAudio(audio_);
        vorn_engine::SetProgramFolder((root_ / "program").string());
        vorn_engine::SetAppName("EngineTest");
        vorn_engine::SetLogging(true);
        // Start-up needs a frame function; tests that watch frames set their own.
        vorn_engine::SetFrameCallback([] { return false; });
        // Start-up needs the engine script; tests that want tables write their own.
        WriteProgramFile("vorn_engine.lua", "");
    }

    void TearDown() override {
        vorn_engine::ShutdownCore();
        platform::SetServicesFactory(nullptr);
        platform::SetSystem(nullptr);
        platform::SetAudio(nullptr);
        std::error_code ignored;
        if (!working_folder_.empty()) std::filesystem::current_path(working_folder_, ignored);
        std::filesystem::remove_all(root_);
        lua_globals_.Restore();
    }

    // A new set of headless services for the next start of the engine; script it after.
    void InstallHeadlessBackend() {
        const platform::HeadlessBackend backend;
        window_ = backend.window;
        graphics_ = backend.graphics;
        graphics_->SetRecording(record_quads_);
        input_ = backend.input;
        platform::SetServicesFactory([services = backend.AsServices()] { return services; });
    }

    // Writes a file into the program folder.
    void WriteProgramFile(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "program" / name, std::ios::binary) << text;
    }

    std::filesystem::path UserFolder() const {
        return root_ / "xdg" / "Pellumbra" / "Lethrin" / "EngineTest";
    }

    std::string ReadUserFile(const std::string& name) const {
        std::ifstream in(UserFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path root_;
    // Fixtures whose tests never look at drawn quads turn this off in their constructors.
    bool record_quads_ = true;
    std::shared_ptr<platform::HeadlessWindow> window_;
    std::shared_ptr<platform::HeadlessGraphics> graphics_;
    // The input the window feeds; a scripted action may set it for its own frame.
    std::shared_ptr<platform::InputState> input_;
    std::shared_ptr<platform::HeadlessSystem> system_;
    std::shared_ptr<platform::NullAudio> audio_;

private:
    LuaGlobalsSnapshot lua_globals_;
    std::filesystem::path working_folder_;
};

}  // namespace vorn_test
