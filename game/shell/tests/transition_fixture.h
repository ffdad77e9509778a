// The transitions on the headless engine, outside the game: the frame callback advances the
// transition and the render callback draws it, as the game's dispatch does. The effect nodes
// are short: each phase runs out after three frames of 1/60 s.
#pragma once

#include "transitions.h"

#include "engine_fixture.h"
#include "vorn_sound.h"

#include <boost/format.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace shell_test {

inline bool advance_transition() {
    update_transition();
    return false;
}

inline bool draw_transition() {
    transition_draw();
    return false;
}

class TransitionFixture : public vorn_test::EngineFixture {
protected:
    // A transition started before frame 0 switches in frame 3 and is over in frame 6.
    static constexpr int switch_frame = 3;
    static constexpr int over_frame = 6;

    static constexpr const char* effect_nodes[] = {
        "trans_cloud_start_3", "trans_cloud_end_3",  "trans_cloud_start_3_loading",
        "trans_cloud_end_3_loading", "trans_fadeout", "trans_fadein",
    };

    void SetUp() override {
        EngineFixture::SetUp();
        transition_reset();
        screen_transition = screen_transition_record();
        vorn_engine::SetFrameCallback(advance_transition);
        vorn_engine::SetRenderCallback(draw_transition);
        // What a test of the whole game left set.
        vorn_engine::SetExitCallback(nullptr);
        vorn_engine::SetFocusLostCallback(nullptr);
        vorn_engine::SetFocusGainCallback(nullptr);
        for (const char* name : effect_nodes) SetEffectNode(name, "fx_three_frames");
    }

    void TearDown() override {
        screen_transition = screen_transition_record();
        EngineFixture::TearDown();
    }

    // The NODES entry of one effect node, with the named fx; an empty fx name leaves the
    // entry out. Takes effect with Start.
    void SetEffectNode(const std::string& node, const std::string& fx) { effect_fx_[node] = fx; }

    void WriteScript() {
        std::string script =
            "NODES = {} FX = {} SOUNDS = {}\n"
            "FX.fx_three_frames = { stopflags = 1, lifetime = 40, pos = { 0, 0, 0, 0 } }\n"
            "FX.fx_endless = { stopflags = 0, pos = { 0, 0, 0, 0 } }\n"
            "SOUNDS.trans_cloud_start = { 'sfx\\\\start.wav', 0, false, 100 }\n"
            "SOUNDS.trans_cloud_end = { 'sfx\\\\end.wav', 0, false, 100 }\n"
            "SOUNDS.music_menu = { 'music\\\\menu.wav', 1, true, 100 }\n"
            "SOUNDS.music_level = { 'music\\\\level.wav', 1, true, 100 }\n";
        for (const auto& entry : effect_fx_) {
            if (entry.second.empty()) continue;
            script += (boost::format("NODES.%1% = { type = 0, id = '%1%', fx = '%2%' }\n") % entry.first %
                       entry.second)
                          .str();
        }
        WriteProgramFile("vorn_engine.lua", script);
    }

    // Starts the engine with the script; the tests then script frames and Run.
    void Start() {
        WriteScript();
        ASSERT_TRUE(vorn_engine::InitCore());
    }

    // Runs frames 0 to frames - 1 unless something quits earlier.
    void Run(int frames) {
        window_->SetFrameLimit(frames);
        vorn_engine::RunCore();
    }

    // A new backend for one more start in the same test, after ShutdownCore.
    void ResetBackend() {
        InstallHeadlessBackend();
    }

    bool Played(const std::string& sound) const { return vorn_engine::IsSoundPlaying(sound); }

    int PlayCalls() const {
        const std::vector<std::string>& calls = audio_->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.compare(0, 5, "Play(") == 0;
        }));
    }

    std::string NodeId() const {
        return screen_transition.effect_node ? screen_transition.effect_node->GetId() : std::string();
    }

    std::map<std::string, std::string> effect_fx_;
};

}  // namespace shell_test
