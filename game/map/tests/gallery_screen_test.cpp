// The gallery in the whole program: its build by the profile, entry changes with their slots,
// busy time, slides and battle button, the battle's values and the way back to it.
#include "screen_kit.h"

#include "gallery_screen.h"
#include "level_state.h"
#include "menu_blocks.h"
#include "transition_kinds.h"

#include "vorn_text_node.h"

namespace {

using screen_test::ScreenKit;
using screen_test::open_frame;

// Where the panel rests for each side. The tests read the side shown from it, and a panel between
// the two is sliding.
const float hero_panel_x = 700, monster_panel_x = 300;
// An animated change has settled by then (the busy time is 500 ms, the slide is quicker).
const int settled = 45;

class GalleryTest : public ScreenKit {
protected:
    // Heroes 0 and 2 and monsters 1 and 2 are open.
    void OpenGallery(bool show_hero = true, int index = 0) {
        WithPlayer(1, "Mira", [](player_progress_record& p) {
            p.is_hero_open[0] = p.is_hero_open[2] = true;
            p.is_monster_open[1] = p.is_monster_open[2] = true;
        });
        // The arguments are captured by value, since the screen opens during the run, when this
        // call has long returned.
        StartOn(open_frame, [show_hero, index] { A19_Open(show_hero, index); });
    }
    // A button's name carries its state, 2 for an open entry and 1 for a closed one, and a number
    // counted from 1. Click(true, 2) gives a19_hero2_3 and Click(false, 4) gives a19_monster1_5.
    static std::string Click(bool hero, int index) {
        return (boost::format(hero ? "a19_hero%1%_%2%" : "a19_monster%1%_%2%") %
                (Opened(hero, index) ? 2 : 1) % (index + 1)).str();
    }
    // Must agree with the profile set in OpenGallery. If the two differ, Click names a button that
    // the screen did not build.
    static bool Opened(bool hero, int index) {
        return hero ? index == 0 || index == 2 : index == 1 || index == 2;
    }
    static float BattleAlpha() { return gallery_battle_button()->GetColor().a; }
};

TEST_F(GalleryTest, TheBuildShowsTheFirstEntryStillWithButtonsByTheProfile) {
    OpenGallery();
    bool music = false;
    SoundAt(open_frame + 1, "music_hero", &music);
    std::vector<std::string> missing;
    int slot = -1;
    bool busy = true;
    float panel_x = 0;
    At(open_frame + 5, [&] {
        // The names follow the profile: a19_hero2_1 is open hero 0, a19_hero1_2 is closed hero 1,
        // and a19_monster1_7 is closed monster 6.
        for (const char* name : {"a19_hero2_1", "a19_hero1_2", "a19_hero2_3", "a19_monster1_1", "a19_monster2_2",
                                 "a19_monster2_3", "a19_monster1_7", "a19_back", "a19_battle"})
            if (!gui_live_element(name)) missing.push_back(name);
        slot = gallery_slot;
        busy = gallery_busy;
        panel_x = gallery_panel()->GetData().x;
    });
    ASSERT_EQ(Run(open_frame + 6), 0);
    EXPECT_TRUE(music);
    // The message is evaluated only when the check fails, so front() is not reached while the list
    // is empty.
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(slot, 1) << "the first entry goes into slot 1";
    EXPECT_FALSE(busy);
    EXPECT_EQ(panel_x, hero_panel_x);
    EXPECT_EQ(CountOf("A19_Open"), 1);
}

// One change of entry: where the gallery opens, which button is clicked, and what must hold during
// the change and after it.
struct change_row {
    const char* what;
    bool start_hero;
    int start_index;
    bool hero;
    int index;
    // The expected outcome.
    bool changed;
    // Whether the battle button can be used. The alpha below is kept apart from it, as a closed
    // monster shows the button dimmed at 90 / 255 without it being live.
    bool live;
    float battle_alpha;
    float panel_x;
    const wchar_t* name;
    // Null means that no sound is expected from the change.
    const char* sound;
};

TEST_F(GalleryTest, AnEntryChangeSwapsSlotsSlidesOnlyOnASideChangeAndSetsTheBattleButton) {
    // The first row clicks the entry already shown and must change nothing. The others cover open
    // and closed entries, a change within one side in both directions of the table, and a change
    // of side each way.
    const change_row rows[] = {
        {"the hero shown", true, 0, true, 0, false, false, 0, hero_panel_x, L"Hermes", nullptr},
        {"an open hero", true, 0, true, 2, true, false, 0, hero_panel_x, L"Perseus", nullptr},
        {"a closed hero", true, 0, true, 5, true, false, 0, hero_panel_x, L"Not yet met", nullptr},
        {"an open monster", true, 0, false, 1, true, true, 1, monster_panel_x, L"Medusa", "m02_med_attack"},
        {"a closed monster", true, 0, false, 4, true, false, 90.0f / 255, monster_panel_x, L"Not yet met", nullptr},
        {"another monster", false, 1, false, 2, true, true, 1, monster_panel_x, L"Chimera", "m03_him_attack"},
        {"back to a hero", false, 1, true, 0, true, false, 0, hero_panel_x, L"Hermes", nullptr},
    };
    for (const change_row& r : rows) {
        ResetBackend();
        OpenGallery(r.start_hero, r.start_index);
        const int click = open_frame + 10;
        ClickElement(click, Click(r.hero, r.index));
        // Live starts as the opposite of what is expected, so a callback that never ran would fail
        // the check instead of passing by chance.
        bool busy = false, live = !r.live, sound = false;
        int slot = -1;
        float alpha = -1, panel_x = 0, mid_x = 0;
        std::wstring name;
        // Four frames after the click the change is still going on: the busy time has begun, the
        // slot has switched, and a sliding panel has not yet arrived.
        At(click + 4, [&] {
            busy = gallery_busy;
            slot = gallery_slot;
            mid_x = gallery_panel()->GetData().x;
        });
        // A row without a sound listens for m01_min_attack and expects it to be silent.
        SoundAt(click + 4, r.sound ? r.sound : "m01_min_attack", &sound);
        At(click + settled, [&] {
            live = gallery_battle_live;
            alpha = BattleAlpha();
            panel_x = gallery_panel()->GetData().x;
            name = gallery_shown_name();
        });
        ASSERT_EQ(Run(click + settled + 1), 0);
        EXPECT_EQ(busy, r.changed) << r.what;
        // The opening fills slot 1, so the first change goes to slot 0. A click on the entry
        // already shown leaves slot 1 in use.
        EXPECT_EQ(slot, r.changed ? 0 : 1) << r.what;
        EXPECT_EQ(live, r.live) << r.what;
        EXPECT_NEAR(alpha, r.battle_alpha, 0.01) << r.what;
        EXPECT_EQ(panel_x, r.panel_x) << r.what;
        const bool slid = r.start_hero != r.hero;
        // When the side stays the same, the panel is at its resting x even in the middle of the
        // change.
        EXPECT_EQ(mid_x != r.panel_x, slid) << r.what << ": the panel is under way only on a change of side";
        EXPECT_EQ(sound, r.sound != nullptr) << r.what;
        EXPECT_TRUE(name == r.name) << r.what;
    }
}

TEST_F(GalleryTest, AfterAnAnimatedChangeTheEntriesWaitAndTheOldEntryIsDrawnASecond) {
    struct row {
        int second_click_after;
        int index_after;
    };
    // The waits are about 160, 400 and 560 ms at 16 ms a frame. The busy time is 500 ms, so the
    // first two clicks are ignored and the third brings monster 2.
    const row rows[] = {{10, 1}, {25, 1}, {35, 2}};
    for (const row& r : rows) {
        ResetBackend();
        OpenGallery();
        const int first = open_frame + 10;
        ClickElement(first, Click(false, 1));
        ClickElement(first + r.second_click_after, Click(false, 2));
        int index = -1;
        bool old_drawn_early = false, old_drawn_late = true;
        // The two readings lie on either side of the second: 53 frames after the click are about
        // 848 ms and 83 frames about 1328 ms.
        At(first + 3 + 50, [&] { old_drawn_early = gallery_old_entry_drawn(); });
        At(first + 3 + 80, [&] {
            index = gallery_index;
            old_drawn_late = gallery_old_entry_drawn();
        });
        ASSERT_EQ(Run(first + 3 + 81), 0);
        EXPECT_EQ(index, r.index_after) << r.second_click_after;
        // In the last row the accepted second click starts a new second of its own, about 560 ms
        // in, so the old entry may still be drawn at the late reading. The drawing is therefore
        // checked for the other rows alone.
        if (r.index_after == 1) {
            EXPECT_TRUE(old_drawn_early) << "within a second of the change";
            EXPECT_FALSE(old_drawn_late) << "a second after the change";
        }
    }
}

TEST_F(GalleryTest, TheBattleButtonAsksTheDifficultyWithTheMonstersValuesAndStartsItsBattle) {
    struct row {
        int monster;
        const char* answer;
        int transition;
    };
    // The word escape in the answer column stands for the key; any other text is the name of a
    // button to click. A transition of -1 means that none starts.
    const row rows[] = {{1, "a11_battle_dif_2", transition_gallery_to_battle}, {2, "escape", -1}};
    for (const row& r : rows) {
        ResetBackend();
        OpenGallery(false, r.monster);
        At(open_frame + 1, [] {
            // Both values are set to the opposite of what the accepted battle must leave, so the
            // checks see them being written and not just left alone.
            gallery_reopen_show_hero = true;
            gallery_battle_flag = false;
        });
        ClickElement(open_frame + 20, "a19_battle");
        bool asked = false;
        At(open_frame + 25, [&] { asked = gallery_question_open && screen_is_active(screen_question); });
        if (std::string(r.answer) == "escape")
            Release(open_frame + 60, platform::HGEK_ESCAPE);
        else
            ClickElement(open_frame + 60, r.answer);
        // The start value differs from -1, which is the reading for no transition, so a reading
        // that never took place cannot pass for one.
        int kind = -2;
        TransitionAt(open_frame + 80, &kind);
        bool gallery_on = false;
        At(open_frame + 80, [&] { gallery_on = screen_is_active(screen_gallery); });
        ASSERT_EQ(Run(open_frame + 81), 0);
        EXPECT_TRUE(asked);
        // The level's number is one above the monster's index: monster 1 gives level_2_battle. The
        // level, the monster and the side to reopen on are checked in the Escape row too, while
        // the battle flag is set only where a battle starts.
        EXPECT_EQ(gallery_battle_level, (boost::format("level_%1%_battle") % (r.monster + 1)).str());
        EXPECT_EQ(gallery_battle_monster, r.monster);
        EXPECT_FALSE(gallery_reopen_show_hero);
        EXPECT_EQ(kind, r.transition) << r.answer;
        EXPECT_EQ(gallery_battle_flag, r.transition != -1);
        EXPECT_TRUE(gallery_on) << "the gallery stays until the transition's switch";
    }
}

// The button exists on a hero's entry but is neither live nor visible, so a click on its place
// must not bring up the question.
TEST_F(GalleryTest, AHeroEntrysBattleButtonTakesNoClick) {
    OpenGallery();
    ClickElement(open_frame + 20, "a19_battle");
    ASSERT_EQ(Run(open_frame + 40), 0);
    EXPECT_FALSE(screen_is_active(screen_question));
}

TEST_F(GalleryTest, TheWayBackOpensItOnTheBattlesMonsterWhichGrowlsWhenOpen) {
    struct row {
        int monster;
        bool open;
        const char* sound;
    };
    const row rows[] = {{4, true, "m05_cyc_attack"}, {3, false, "m04_cer_attack"}};
    for (const row& r : rows) {
        ResetBackend();
        WithPlayer(1, "Mira", [r](player_progress_record& p) { p.is_monster_open[static_cast<size_t>(r.monster)] = r.open; });
        StartOn(open_frame, [r] {
            // These two values are what a battle started from the gallery leaves behind; the
            // gallery opened by the transition must read its entry from them.
            gallery_battle_monster = r.monster;
            gallery_reopen_show_hero = false;
            screen_open(screen_trophy_room);
            start_transition(transition_trophy_room_to_gallery);
        });
        bool shown = false, growl = false;
        // The frame in which the transition opens the gallery is not fixed here, so each frame is
        // tried for three seconds.
        for (int frame = open_frame + 1; frame < open_frame + 3 * second; ++frame)
            At(frame, [&] {
                // Once the right entry has been seen, later frames are skipped. The growl is thus
                // read in the first frame that shows the entry and is not lost when the sound
                // ends.
                if (!screen_is_active(screen_gallery) || shown) return;
                shown = !gallery_show_hero && gallery_index == r.monster;
                growl = vorn_engine::IsSoundPlaying(r.sound);
            });
        ASSERT_EQ(Run(open_frame + 3 * second), 0);
        EXPECT_TRUE(shown) << r.monster;
        EXPECT_EQ(growl, r.open) << r.monster;
    }
}

TEST_F(GalleryTest, EscapeAndTheBackButtonLeaveForTheMenu) {
    for (bool escape : {true, false}) {
        ResetBackend();
        OpenGallery();
        if (escape)
            Release(open_frame + 20, platform::HGEK_ESCAPE);
        else
            ClickElement(open_frame + 20, "a19_back");
        int kind = -1;
        TransitionAt(open_frame + 25, &kind);
        ASSERT_EQ(Run(open_frame + 26), 0);
        EXPECT_EQ(kind, transition_gallery_to_menu) << escape;
    }
}

TEST_F(GalleryTest, MissingDataIsLoggedOnceAndTheScreenGoesOn) {
    struct row {
        const char* script;
        const char* lines;
        const char* logged;
    };
    const row rows[] = {
        {"vorn_engine.lua", "GUI.a19_hero1_2 = nil", "gallery: button [a19_hero1_2] is missing"},
        {"vorn_game.lua", "a19_heroes.button_pos_monster = nil", "screen data [a19_heroes.button_pos_monster[1]]"},
        {"vorn_game.lua", "a19_heroes = nil", "screen data [a19_heroes."},
    };
    // The lines stay in the scripts for the rows after.
    for (const row& r : rows) {
        ResetBackend();
        AppendToScript(r.script, r.lines);
        OpenGallery();
        // The click on a monster makes the gallery use its data again after the build, so a
        // missing value that is met twice must still give one line in the log.
        ClickElement(open_frame + 10, Click(false, 1));
        ASSERT_EQ(Run(open_frame + 40), 0);
        EXPECT_EQ(LogLinesWith(r.logged), 1) << r.lines;
        EXPECT_TRUE(screen_is_active(screen_gallery)) << r.lines;
    }
}

}  // namespace
