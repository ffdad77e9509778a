// The whole game on the headless backend: the real start-up (game_main) on a program folder
// holding the project's content and generated art, in a scratch per-user folder. Tests
// script input and events by frame, then run the game to its frame limit and exit; the
// stand-ins report their calls with the frame they came in.
#pragma once

#include "game_globals.h"
#include "game_main.h"
#include "level_route_steps.h"
#include "player_progress.h"
#include "screen_table.h"
#include "transitions.h"
#include "level_state.h"
#include "save_notice.h"
#include "call_record.h"

#include "engine_fixture.h"
#include "game_state_reset.h"
#include "input.h"
#include "program_content.h"
#include "vorn_config.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace shell_test {

struct recorded_call {
    int frame;
    std::string name;
};

class GameFixture : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vorn_test::CopyAllProgramContent(root_ / "program");
        reset_game_state();
        call_hook = [this](const char* call) { calls_.push_back({window_->FramesRun(), call}); };
    }

    void TearDown() override {
        call_hook.clear();
        // A save the test made after the game's exit may have raised it.
        save_notice_release();
        // The game leaves its progress and levels behind for the fixtures after, which read them.
        reset_game_state();
        EngineFixture::TearDown();
    }

    // Runs frames 0 to frames - 1, then the close and the exit; the program's exit status.
    int Run(int frames) {
        window_->SetFrameLimit(frames);
        return game_main();
    }

    // A new backend and an empty record, for one more run in the same test; script it after.
    void ResetBackend() {
        InstallHeadlessBackend();
        calls_.clear();
    }

    void OpenAt(int frame, std::initializer_list<int> screens) {
        std::vector<int> list(screens);
        window_->At(frame, [list] {
            for (int n : list) screen_open(n);
        });
    }

    // These screens alone: the logos screen that start-up opened closes too, and its opening
    // fade stops.
    void OnlyOpenAt(int frame, std::initializer_list<int> screens) {
        window_->At(frame, [] {
            screen_table_clear();
            transition_reset();
        });
        OpenAt(frame, screens);
    }

    // The names reported in that frame, in order; with a suffix, only names ending in it.
    std::vector<std::string> CallsIn(int frame, const std::string& suffix = std::string()) const {
        std::vector<std::string> names;
        for (const recorded_call& call : calls_) {
            const std::string& name = call.name;
            const bool ends = name.size() >= suffix.size() &&
                              name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
            if (call.frame == frame && ends) names.push_back(name);
        }
        return names;
    }

    // The frame of the first call of that name; -1 for none.
    int FrameOf(const std::string& name) const {
        for (const recorded_call& call : calls_)
            if (call.name == name) return call.frame;
        return -1;
    }

    // How many calls of that name were reported.
    int CountOf(const std::string& name) const {
        int n = 0;
        for (const recorded_call& call : calls_) n += call.name == name;
        return n;
    }

    // The index among the frame's quads of the first whose top left corner is (x, y); -1 for none.
    int DrawIndex(int frame, float x, float y) const {
        int index = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != frame) continue;
            if (q.quad.v[0].x == x && q.quad.v[0].y == y) return index;
            ++index;
        }
        return -1;
    }

    static std::vector<std::string> StepNames(std::initializer_list<int> screens, const char* kind) {
        std::vector<std::string> names;
        for (int n : screens) names.push_back((boost::format("A%1%_%2%") % n % kind).str());
        return names;
    }

    // A click on the map's player figure, the spot that starts the chapter's next level: the
    // mouse goes onto the figure in the next frame and the button is released in frame + 3.
    void ClickLevelSpot(int frame) { level_route::click_level_spot(*window_, frame); }

    std::filesystem::path GameUserFolder() const { return root_ / "xdg" / "Pellumbra" / "Lethrin" / "Quorvane"; }

    void WriteGameUserFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(GameUserFolder());
        std::ofstream(GameUserFolder() / name, std::ios::binary) << text;
    }

    std::string ReadGameUserFile(const std::string& name) const {
        std::ifstream in(GameUserFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<recorded_call> calls_;
};

}  // namespace shell_test
