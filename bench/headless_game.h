// The whole game on the headless backends, for benchmarks: its own start-up on a scratch
// program folder holding the project's content and generated art, with an empty per-user
// folder, and frames run one at a time.
#pragma once

#include "headless_engine.h"

#include "game_main.h"
#include "logos_screen.h"
#include "program_content.h"
#include "staged_loader.h"

#include <string>

namespace bench {

// More frames than the logos and the loading take, so a start that never gets there ends.
const int max_start_frames = 5000;

// The loader ran its last stage: the bar stands full and no longer steps.
inline bool loading_finished() { return !loading_phase && loading_progress == 100; }

class HeadlessGame : public HeadlessServices {
public:
    // `name` names the scratch folder.
    explicit HeadlessGame(const std::string& name) : HeadlessServices(name) {
        vorn_test::CopyAllProgramContent(ProgramFolder());
    }

    ~HeadlessGame() {
        if (started_) game_stop();
    }

    // The game's start-up up to its first frame; false when it failed.
    bool Start() { return started_ = game_start(); }

    // Runs frames, the drawn quads dropped after each, until `done` holds after one or `limit`
    // frames have run; whether it held.
    template <class Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            RunFrame();
            Graphics().ClearQuads();
            if (done()) return true;
        }
        return false;
    }

private:
    bool started_ = false;
};

}  // namespace bench
