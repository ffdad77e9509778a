// The stand-in trophy room through the whole game: the main menu's treasures (transition 7)
// lead to it, it shows the particle demos, a click fires a burst there, and Escape goes back
// to the main menu.
#include "game_fixture.h"

#include "logos_screen.h"
#include "staged_loader.h"
#include "standins/standin_screen_changes.h"
#include "transitions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace {

using shell_test::GameFixture;

// The room opens once the logos screen has loaded everything (by the last of these frames),
// then a click and Escape in the room.
const int load_frames = 900;
const int click_frame = 1000;
const int escape_frame = 1140;
const int last_frame = 1280;
const float click_x = 300, click_y = 150;
// The side of the particle dot, as drawn at scale 1.
const float dot_side = 32;

class StandinTrophyRoomTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Once loaded, the room opens as the treasures' transition opens it.
        for (int f = 1; f < load_frames; ++f)
            window_->At(f, [this] {
                if (room_opened_ || loading_phase || loading_progress < 100) return;
                room_opened_ = true;
                screen_table_clear();
                transition_reset();
                A25_Open();
            });
        window_->MouseMove(click_frame - 5, click_x, click_y);
        Press(click_frame, platform::HGEK_LBUTTON);
        Press(escape_frame, platform::HGEK_ESCAPE);
        window_->At(click_frame, [this] { busy_at_click_ = transition_busy(); });
    }

    void Press(int frame, int key) {
        window_->KeyDown(frame, key);
        window_->KeyUp(frame + 1, key);
    }

    int FrameOf(const std::string& name) const {
        for (const shell_test::recorded_call& call : calls_)
            if (call.name == name) return call.frame;
        return -1;
    }

    // Particle dots drawn in that frame, all of them or those centred within `radius` of the point.
    int DotsIn(int frame, float x = 0, float y = 0, float radius = 1e6f) const {
        int n = 0;
        for (const platform::RecordedQuad& r : graphics_->Quads()) {
            const platform::Quad& q = r.quad;
            if (r.frame != frame || std::fabs(q.v[1].x - q.v[0].x - dot_side) > 0.01f) continue;
            const float cx = (q.v[0].x + q.v[2].x) / 2, cy = (q.v[0].y + q.v[2].y) / 2;
            n += std::hypot(cx - x, cy - y) <= radius ? 1 : 0;
        }
        return n;
    }

    std::string GameLog() const { return ReadGameUserFile("game.log"); }

    bool busy_at_click_ = true;
    bool room_opened_ = false;
};

TEST_F(StandinTrophyRoomTest, TheTreasuresLeadToParticlesABurstAtEachClickAndEscapeBack) {
    ASSERT_EQ(Run(last_frame), 0);
    ASSERT_TRUE(room_opened_) << "not loaded in time";
    EXPECT_FALSE(busy_at_click_) << "the curtain still runs at the click";
    // The fountain, the trail, the cloud and the four jets keep the room busy.
    EXPECT_GT(DotsIn(click_frame - 1), 250);
    EXPECT_LT(DotsIn(click_frame - 1, click_x, click_y, 12), 3);
    // A click: a burst where the mouse is (ten particles a frame); gone again two seconds later.
    EXPECT_GE(DotsIn(click_frame + 4, click_x, click_y, 20), 35);
    EXPECT_LT(DotsIn(click_frame + 120, click_x, click_y, 40), 3);
    // Escape: transition 22 closes the room and gives back the main menu with the temple.
    const int closed = FrameOf("A25_Close");
    ASSERT_GT(closed, escape_frame);
    EXPECT_TRUE(screen_is_active(2));
    EXPECT_TRUE(screen_is_active(34));
    EXPECT_FALSE(screen_is_active(25));
    EXPECT_THAT(CallsIn(last_frame - 1, "_Render"), ::testing::Contains("A2_Render"));
    EXPECT_EQ(DotsIn(last_frame - 1), 0);
}

TEST_F(StandinTrophyRoomTest, UnknownTypesAndMissingTemplatesAreLoggedAndTheGameRunsOn) {
    // The fountain names a template PS does not hold.
    std::ofstream(root_ / "program" / "particle_samples.lua", std::ios::app)
        << "\nNODES.ps_node_fountain.ps_file = \"ps_missing\"\n";
    // The game keeps the engine log off; this run writes it, from before the loading.
    window_->At(0, [this] { window_->System_SetState(platform::HGE_LOGFILE, std::string("game.log")); });
    ASSERT_EQ(Run(last_frame), 0);
    const std::string log = GameLog();
    EXPECT_THAT(log, ::testing::HasSubstr(
                         "| Error     | Factory::Create : unknown product type [sparkle]. | at vorn_factory_lua.cpp:"));
    EXPECT_THAT(log, ::testing::HasSubstr("| Warning   | particle system template [ps_missing] not exist. using "
                                          "default. | at vorn_ps_manager.cpp:"));
    // The room still shows the other demos, and the way back works.
    EXPECT_GT(DotsIn(click_frame - 1), 100);
    EXPECT_GT(FrameOf("A25_Close"), escape_frame);
}

}  // namespace
