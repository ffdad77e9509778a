// The logos and loading screen in the whole program: the first logo drawn before the rest is
// decoded, logos up to the first missing one, a release holding a logo only to its first
// second, the bar cut to the progress, and where the screen goes on to.
#include "screen_kit.h"

#include "logos_screen.h"

#include "vorn_resource_manager.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using screen_test::ScreenKit;

// The logos lie centred at (512, 300), 320 pixels square; the bar's fill starts at x 312 and
// its top at y 610, 400 pixels wide.
const float logo_left = 352, logo_top = 140;
const float fill_left = 312, fill_top = 610;
const int kind_with_logos = 0, kind_without_logos = 1, kind_to_main_menu = 3, kind_to_intro = 4;

class LogosScreenTest : public ScreenKit {
protected:
    // The first frame that draws two logos over each other: the second logo fades in.
    int CrossFadeFrame() const {
        for (int frame = 0; frame < window_->FramesRun(); ++frame)
            if (QuadsAt(frame, logo_left, logo_top) == 2) return frame;
        return -1;
    }
};

TEST_F(LogosScreenTest, LogosUpToTheFirstMissingOneThenTransitionZero) {
    int kind = -1;
    bool logos = false, loading = true;
    At(1, [&] {
        kind = transition_kind();
        logos = logo_phase;
        loading = loading_phase;
    });
    ASSERT_EQ(Run(2), 0);
    EXPECT_EQ(kind, kind_with_logos);
    EXPECT_TRUE(logos);
    EXPECT_FALSE(loading);
    // Two logos in the data: the third is looked for, logged as missing, and not the fourth.
    EXPECT_EQ(LogLinesWith("can't find resouce : logo_3"), 1);
    EXPECT_EQ(LogLinesWith("logo_4"), 0);
}

// The first frame draws the first logo before the second logo, the loading screen's bar and
// the screen's group are decoded; the second frame decodes them.
TEST_F(LogosScreenTest, TheFirstLogoIsDrawnBeforeTheRestOfTheScreenIsDecoded) {
    const char* const later[] = {"logo_2", "tex_a13_bar", "tex_backdrop"};
    const auto loaded = [](const char* name) {
        const vorn_engine::ResourcePtr resource = vorn_engine::FindResourceByName(name);
        return resource && resource->IsLoaded();
    };
    bool first_logo = false;
    std::vector<bool> first, second;
    At(0, [&] {
        first_logo = loaded("logo_1");
        for (const char* name : later) first.push_back(loaded(name));
    });
    At(2, [&] {
        for (const char* name : later) second.push_back(loaded(name));
    });
    ASSERT_EQ(Run(3), 0);
    EXPECT_TRUE(first_logo);
    EXPECT_EQ(QuadsAt(0, logo_left, logo_top), 1);
    EXPECT_THAT(first, ::testing::Each(false));
    EXPECT_THAT(second, ::testing::Each(true));
}

TEST_F(LogosScreenTest, WithoutLogosTransitionOneStartsLoadingAtOnce) {
    WithoutLogos();
    int kind = -1;
    bool logos = true, loading = false;
    At(1, [&] {
        kind = transition_kind();
        logos = logo_phase;
        loading = loading_phase;
    });
    ASSERT_EQ(Run(2), 0);
    EXPECT_EQ(kind, kind_without_logos);
    EXPECT_FALSE(logos);
    EXPECT_TRUE(loading);
    EXPECT_EQ(LogLinesWith("can't find resouce : logo_1"), 1);
}

TEST_F(LogosScreenTest, TheSecondLogoCrossFadesInAndAReleaseCutsTheFirstShort) {
    // The opening fade holds the logos' clock for 36 frames; each logo then runs for 3 s.
    ASSERT_EQ(Run(8 * second), 0);
    const int plain = CrossFadeFrame();
    EXPECT_NEAR(plain, 36 + 3 * second, 3);

    // A release 1.5 s into the logo: it goes on at once and ends half a second sooner.
    ResetBackend();
    Release(36 + 90, platform::HGEK_SPACE);
    ASSERT_EQ(Run(8 * second), 0);
    EXPECT_NEAR(CrossFadeFrame(), plain - second / 2, 3);

    // A release at once holds the logo to its first second only: it then has its 0.8 s fade
    // and 1 s more to run, 0.2 s less than without.
    ResetBackend();
    Release(40, platform::HGEK_SPACE);
    ASSERT_EQ(Run(8 * second), 0);
    EXPECT_NEAR(CrossFadeFrame(), plain - 16, 3);
}

TEST_F(LogosScreenTest, TheBarIsCutToTheProgressWithItsMarkerAfterIt) {
    WithoutLogos();
    struct row {
        // Set before the frame's loader step, which adds 5 to a step value and leaves others.
        int set;
        int width;  // 0: no fill drawn
    };
    const row rows[] = {{-5, 0}, {0, 20}, {45, 200}, {90, 380}, {95, 400}, {105, 400}};
    const int first = 50;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int set = rows[i].set;
        At(first + static_cast<int>(i), [set] { loading_progress = set; });
    }
    ASSERT_EQ(Run(first + static_cast<int>(std::size(rows))), 0);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const int frame = first + static_cast<int>(i);
        const float width = static_cast<float>(rows[i].width);
        if (rows[i].width == 0) {
            EXPECT_EQ(QuadsAt(frame, fill_left, fill_top), 0) << rows[i].set;
            continue;
        }
        EXPECT_EQ(QuadsSpanning(frame, fill_left, fill_top, fill_left + width, fill_top + 20).size(), 1u)
            << rows[i].set;
        // The end marker (16 pixels wide, centred) follows the fill's right end.
        EXPECT_EQ(QuadsAt(frame, fill_left + width - 8, 602), 1) << rows[i].set;
    }
}

TEST_F(LogosScreenTest, LoadedTheScreenGoesOnByNameAndByTime) {
    struct row {
        const char* name;
        int kind;
    };
    for (const row& r : {row{"a1994505", kind_to_intro}, row{"Mira", kind_to_main_menu}}) {
        ResetBackend();
        WithoutLogos();
        WithPlayer(1, r.name);
        // A key after the load: the prompt's sound and the transition of the player.
        Release(90, platform::HGEK_ENTER);
        int kind = -1;
        bool sound = false;
        TransitionAt(92, &kind);
        SoundAt(92, "menu_up", &sound);
        ASSERT_EQ(Run(93), 0);
        EXPECT_EQ(kind, r.kind) << r.name;
        EXPECT_TRUE(sound) << r.name;
    }
    // Left alone, the prompt goes on by itself after time_go.
    ResetBackend();
    WithoutLogos();
    AppendToScript("vorn_game.lua", "a13_intro.time_go = 1500");
    WithPlayer(1, "Mira");
    int before = -1, after = -1;
    TransitionAt(120, &before);
    TransitionAt(160, &after);
    ASSERT_EQ(Run(161), 0);
    EXPECT_EQ(before, -1);
    EXPECT_EQ(after, kind_to_main_menu);
}

TEST_F(LogosScreenTest, AKeyDuringLoadingDoesNothing) {
    WithoutLogos();
    Release(45, platform::HGEK_SPACE);
    int kind = 0;
    TransitionAt(48, &kind);
    ASSERT_EQ(Run(49), 0);
    EXPECT_EQ(kind, -1);
    EXPECT_TRUE(loading_phase);
}

}  // namespace
