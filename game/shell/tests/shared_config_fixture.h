// The headless engine with the game's shared configuration folder: engine script and
// configuration scripts written by the test, and frames run with steps of the test's own.
#pragma once

#include "game_state_reset.h"
#include "resource_fixture.h"

#include "vorn_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace shell_test {

class SharedConfigFixture : public vorn_test::ResourceFixture {
protected:
    void TearDown() override {
        frame_step() = nullptr;
        render_step() = nullptr;
        reset_game_state();
        ResourceFixture::TearDown();
    }

    // Starts the engine with the folder global as the content script sets it.
    void StartWithConfig(const std::string& engine_tables) {
        Start("shared_config_dir = 'config_gamedata\\\\'\n" + engine_tables);
    }

    void WriteConfig(const std::string& name, const std::string& text) {
        const std::filesystem::path folder = root_ / "program" / "config_gamedata";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    // Runs that many frames of dt seconds: the frame step, then the render step inside the scene.
    void RunFrames(int frames, float dt, std::function<void()> frame, std::function<void()> render = nullptr) {
        frame_step() = std::move(frame);
        render_step() = std::move(render);
        vorn_engine::SetFrameCallback([] {
            if (frame_step()) frame_step()();
            return false;
        });
        vorn_engine::SetRenderCallback([] {
            if (render_step()) render_step()();
            return false;
        });
        window_->SetFrameDelta(dt);
        window_->SetFrameLimit(window_->FramesRun() + frames);
        vorn_engine::RunCore();
    }

    // The cursor position from the next frame on.
    void MoveMouse(float x, float y) { window_->MouseMove(window_->FramesRun(), x, y); }

private:
    static std::function<void()>& frame_step() {
        static std::function<void()> step;
        return step;
    }
    static std::function<void()>& render_step() {
        static std::function<void()> step;
        return step;
    }
};

}  // namespace shell_test
