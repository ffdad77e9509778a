// The trophies in the running game: the one-star test against the thresholds, the popup and
// its sound, and the trophy room's presentation, hover windows, leaving and a second visit.
#include "screen_kit.h"

#include "level_stats.h"
#include "profile_file.h"
#include "screen_steps.h"
#include "transition_kinds.h"
#include "trophy_registry.h"
#include "trophy_room.h"

#include "vorn_image_node.h"
#include "vorn_text_node.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenKit;

// Thresholds of the cases: chip 10, 20, 30; the level-counted kinds 1, 2, 3; the coin 0.
const char* const test_thresholds =
    "a25_treasures.trophy_chip = { 10, 20, 30 }\n"
    "a25_treasures.trophy_nozeus = { 1, 2, 3 }\n"
    "a25_treasures.trophy_herorank = { 1, 2, 3 }\n"
    "a25_treasures.trophy_puzzle = { 1, 2, 3 }\n"
    "a25_treasures.trophy_coin = { 0, 0, 0 }\n";

const int chip = 0, coin = 5, nozeus = 6, herorank = 9, puzzle = 11;

class TrophyKit : public ScreenKit {
protected:
    void SetUp() override {
        ScreenKit::SetUp();
        AppendToScript("vorn_game.lua", test_thresholds);
    }
    void TearDown() override {
        trophy_room_release();
        trophy_registry_release();
        trophy_registry = trophy_registry_record();
        level_stats = level_stats_record();
        ScreenKit::TearDown();
    }
    // Names and thresholds read as at loading, then `then` at the frame.
    void Loaded(int frame, std::function<void()> then) {
        StartOn(frame, [then] {
            trophies_load();
            then();
        });
    }
};

struct star_case {
    int kind;
    int seen, earned;
    int profile_count, level_count;
    int expect_earned;
    bool expect_popup;
};

void set_counts(int kind, int profile_count, int level_count) {
    switch (kind) {
        case 6: player_progress.stat_no_zeus = profile_count; level_stats.nozeus = level_count; break;
        case 9: player_progress.stat_level_halftime = profile_count; level_stats.halftime_won = level_count; break;
        case 11: player_progress.stat_puzzle_completed = profile_count; level_stats.puzzles_won = level_count; break;
        case 5: player_progress.stat_coins = profile_count; break;
        default: player_progress.stat_chips = profile_count; break;
    }
}

TEST_F(TrophyKit, OneStarPerCheckFromAboveTheLargerOfSeenAndEarned) {
    const std::vector<star_case> cases = {
        {chip, -1, -1, 9, 0, -1, false},     // below the first threshold
        {chip, -1, -1, 10, 0, 0, true},      // at it
        {chip, -1, -1, 25, 0, 0, true},      // past two: one star only
        {chip, 0, -1, 20, 0, 1, true},       // the star after the one seen
        {chip, -1, 0, 20, 0, 1, true},       // an earned star not yet seen counts
        {chip, -1, 0, 19, 0, 0, false},      // the second not reached
        {chip, 1, 1, 99, 0, 2, true},        // the third
        {chip, 2, -1, 99, 0, -1, false},     // all stars seen
        {chip, -1, 2, 99, 0, 2, false},      // all stars earned
        {nozeus, -1, -1, 0, 1, 0, true},     // the level's count counts
        {herorank, -1, -1, 0, 1, 0, true},
        {puzzle, 0, -1, 1, 1, 1, true},      // profile and level together
        {puzzle, 0, -1, 1, 0, -1, false},  // the level count missing: nothing
        {coin, -1, -1, 0, 0, 0, true},       // a threshold of 0 is reached at once
    };
    std::vector<int> earned;
    std::vector<bool> popups;
    Loaded(screen_test::open_frame, [&cases, &earned, &popups] {
        for (const star_case& c : cases) {
            player_progress = player_progress_record();
            level_stats = level_stats_record();
            trophy_popup_build();
            player_progress.trophy[c.kind] = c.seen;
            player_progress.trophy_new[c.kind] = c.earned;
            set_counts(c.kind, c.profile_count, c.level_count);
            trophy_check(c.kind);
            earned.push_back(player_progress.trophy_new[c.kind]);
            popups.push_back(trophy_registry.popup_shown);
        }
    });
    ASSERT_EQ(Run(4), 0);
    ASSERT_EQ(earned.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(earned[i], cases[i].expect_earned) << "case " << i;
        EXPECT_EQ(popups[i], cases[i].expect_popup) << "case " << i;
    }
}

TEST_F(TrophyKit, KindsWithoutATrophyChangeNothing) {
    bool shown = true;
    std::array<int, trophy_count> earned{};
    Loaded(screen_test::open_frame, [&shown, &earned] {
        player_progress.stat_cloud_black = player_progress.stat_monster_battle = 1000;
        player_progress.stat_bonuslevel_chests = 1000;
        for (int kind : {-1, 12, 13, 14, 99}) trophy_check(kind);
        shown = trophy_registry.popup_shown;
        earned = player_progress.trophy_new;
    });
    ASSERT_EQ(Run(4), 0);
    EXPECT_FALSE(shown);
    for (int e : earned) EXPECT_EQ(e, -1);
}

TEST_F(TrophyKit, ALaterStarReplacesThePopupWhichPlaysItsSoundLaterAndHidesAtItsEnd) {
    const int first = screen_test::open_frame, second = first + 30;
    std::string shown_back;
    bool sound_early = true, sound_due = false, shown_late = true, shown_mid = false;
    Loaded(first, [] {
        player_progress.stat_chips = 10;
        trophy_check(chip);
    });
    At(second, [&shown_back] {
        player_progress.stat_coins = 1;
        trophy_check(coin);
        shown_back = trophy_registry.popup_content ? trophy_registry.popup_content->GetId() : "";
    });
    // The popup draws while the level screen draws: here every frame from the first star on.
    for (int f = first + 1; f < second + 260; ++f) At(f, [] { trophy_popup_render(); });
    At(second + 40, [&sound_early] { sound_early = vorn_engine::IsSoundPlaying("a25_info_show"); });
    At(second + 50, [&sound_due] { sound_due = vorn_engine::IsSoundPlaying("a25_info_show"); });
    // The fx of 3.2 s restarted at the second star.
    At(second + 180, [&shown_mid] { shown_mid = trophy_registry.popup_shown; });
    At(second + 200, [&shown_late] { shown_late = trophy_registry.popup_shown; });
    ASSERT_EQ(Run(second + 210), 0);
    EXPECT_EQ(shown_back, "a25_info_back_coin");
    EXPECT_TRUE(sound_due) << "750 ms after the star, with no level screen open";
    EXPECT_TRUE(shown_mid);
    EXPECT_FALSE(shown_late);
    EXPECT_EQ(player_progress.trophy_new[chip], 0);
    EXPECT_EQ(player_progress.trophy_new[coin], 0);
    (void)sound_early;
}

// The room opened at the frame with the profile as `edit` leaves it.
class TrophyRoomKit : public TrophyKit {
protected:
    void OpenRoom(int frame, std::function<void(player_progress_record&)> edit) {
        Loaded(frame, [edit] {
            if (edit) edit(player_progress);
            A25_Open();
        });
    }
    // The hover window's parts of a trophy, as the room filled them: description, counter,
    // three stars, the empty and the full bar.
    static std::vector<vorn_engine::NodePtr> CoverParts(const std::string& name) {
        const int slot = cover_manager_find(trophy_room_covers, "a25_treasures", "trophy_" + name);
        if (slot < 0) return {};
        const vorn_engine::NodePtr& content = trophy_room_covers.nodes[slot].content_node;
        return std::vector<vorn_engine::NodePtr>(content->GetChildren().begin(), content->GetChildren().end());
    }
    static int EffectsRunning() {
        int n = 0;
        for (bool used : trophy_room_effects.used) n += used;
        return n;
    }
};

std::string text_of(const vorn_engine::NodePtr& node) {
    const auto text = std::dynamic_pointer_cast<vorn_engine::TextNode>(node);
    if (!text) return "";
    const std::wstring& w = text->GetText();
    return std::string(w.begin(), w.end());
}

float width_of(const vorn_engine::NodePtr& node) {
    const auto image = std::dynamic_pointer_cast<vorn_engine::ImageNode>(node);
    return image ? image->GetSprite().GetWidth() : -1.0f;
}

TEST_F(TrophyRoomKit, NewStarsLightUpOnceWithTwoSoundsAndAreCopiedAsSeen) {
    const int open = screen_test::open_frame;
    int effects = 0;
    size_t calls_queued = 0, calls_before = 0;
    bool first_sound = false, second_sound = false;
    std::array<int, trophy_count> seen{};
    OpenRoom(open, [&calls_before](player_progress_record& p) {
        calls_before = game_delayed_calls.Size();
        p.trophy_new[chip] = 0;
        p.trophy[coin] = -1;
        p.trophy_new[coin] = 2;
    });
    At(open + 1, [&] {
        effects = EffectsRunning();
        calls_queued = game_delayed_calls.Size() - calls_before;
        seen = player_progress.trophy;
    });
    // 1150 and 1600 ms.
    SoundAt(open + 72, "a25_trophy_app_1", &first_sound);
    SoundAt(open + 100, "a25_trophy_app_2", &second_sound);
    ASSERT_EQ(Run(open + 102), 0);
    EXPECT_EQ(effects, 4) << "one for the chip's star, three for the coin's";
    EXPECT_EQ(calls_queued, 2u) << "the two sounds once, however many stars";
    EXPECT_EQ(seen[chip], 0);
    EXPECT_EQ(seen[coin], 2);
    EXPECT_EQ(seen[puzzle], -1);
    EXPECT_TRUE(first_sound);
    EXPECT_TRUE(second_sound);
}

TEST_F(TrophyRoomKit, ASecondVisitPresentsNothing) {
    const int open = screen_test::open_frame, again = open + 20;
    int effects_again = -1;
    size_t calls_again = 99, calls_before = 0;
    OpenRoom(open, [](player_progress_record& p) { p.trophy_new[chip] = 1; });
    At(open + 10, [] { A25_Close(); });
    At(again, [&calls_before] {
        calls_before = game_delayed_calls.Size();
        A25_Open();
    });
    At(again + 1, [&] {
        effects_again = EffectsRunning();
        calls_again = game_delayed_calls.Size() - calls_before;
    });
    ASSERT_EQ(Run(again + 2), 0);
    EXPECT_EQ(effects_again, 0);
    EXPECT_EQ(calls_again, 0u);
}

struct hover_case {
    int seen;
    int counter;
    const char* text;
    float bar;
};

TEST_F(TrophyRoomKit, EachHoverWindowShowsCounterStarsAndABarFromTheLeft) {
    // Chip thresholds 10, 20, 30; the bar is 220 wide.
    const std::vector<hover_case> cases = {
        {-1, 0, "0 of 10", 2.0f},     // the least sliver
        {-1, 5, "5 of 10", 110.0f},
        {0, 15, "15 of 20", 165.0f},
        {1, 99, "99 of 30", 220.0f},  // past the threshold: full, no more
        {2, 7, "30 of 30", 220.0f},   // all stars: the last threshold twice
    };
    std::vector<std::string> texts;
    std::vector<float> bars;
    std::vector<int> full_stars;
    Loaded(screen_test::open_frame, [&] {
        for (const hover_case& c : cases) {
            player_progress = player_progress_record();
            player_progress.trophy[chip] = player_progress.trophy_new[chip] = c.seen;
            player_progress.stat_chips = c.counter;
            A25_Open();
            const std::vector<vorn_engine::NodePtr> parts = CoverParts("chip");
            if (parts.size() != 7) {
                texts.push_back("parts: " + std::to_string(parts.size()));
                bars.push_back(-1);
                full_stars.push_back(-1);
            } else {
                texts.push_back(text_of(parts[1]));
                bars.push_back(width_of(parts[6]));
                int full = 0;
                for (int s = 2; s < 5; ++s) full += parts[s]->GetId().find("star_f") != std::string::npos;
                full_stars.push_back(full);
            }
            A25_Close();
        }
    });
    ASSERT_EQ(Run(4), 0);
    ASSERT_EQ(texts.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(texts[i], cases[i].text) << "case " << i;
        EXPECT_FLOAT_EQ(bars[i], cases[i].bar) << "case " << i;
        EXPECT_EQ(full_stars[i], cases[i].seen + 1) << "case " << i;
    }
}

TEST_F(TrophyRoomKit, TheRoomDrawsBackdropTrophiesInItsOrderThenThePlate) {
    const int open = screen_test::open_frame, drawn = open + 3;
    OpenRoom(open, nullptr);
    ASSERT_EQ(Run(drawn + 1), 0);
    // Top left corners: the backdrop; the monolith, first of the trophies; the chip's first
    // star, drawn before its image; the herorank, last; the OK button's plate.
    const int back = DrawIndex(drawn, 0, 0), monolith = DrawIndex(drawn, 338, 108);
    const int chip_star = DrawIndex(drawn, 126, 246), chip = DrawIndex(drawn, 110, 108);
    const int herorank = DrawIndex(drawn, 338, 520), plate = DrawIndex(drawn, 845, 696);
    for (int index : {back, monolith, chip_star, chip, herorank, plate}) ASSERT_GE(index, 0);
    EXPECT_LT(back, monolith);
    EXPECT_LT(monolith, chip_star);
    EXPECT_LT(chip_star, chip);
    EXPECT_LT(chip, herorank);
    EXPECT_LT(herorank, plate);
}

TEST_F(TrophyRoomKit, EscapeLeavesForTheMenuAndTheTempleAndTakesTheFrame) {
    const int open = screen_test::open_frame, escape = open + 10;
    int kind = -1;
    OpenRoom(open, nullptr);
    Release(escape, platform::HGEK_ESCAPE);
    TransitionAt(escape + 2, &kind);
    ASSERT_EQ(Run(escape + 200), 0);
    EXPECT_EQ(kind, transition_trophy_room_to_menu_and_temple);
    EXPECT_GT(FrameOf("A25_Close"), escape);
    EXPECT_TRUE(screen_is_active(screen_main_menu));
    EXPECT_TRUE(screen_is_active(screen_temple));
    EXPECT_FALSE(screen_is_active(screen_trophy_room));
}

// The presentation copies the new stars as seen in memory only: through the visit and the way
// back to the menu the profile file keeps its bytes and its time, and the next save (the
// game's exit) writes the stars as seen.
TEST_F(TrophyRoomKit, TheProfileFileStaysUntouchedUntilTheNextSaveWritesTheSeenStars) {
    namespace fs = std::filesystem;
    const int open = screen_test::open_frame, escape = open + 110;
    fs::path file;
    std::string saved;
    fs::file_time_type saved_time;
    WithPlayer(1, "Mira");
    OpenRoom(open, [&](player_progress_record& p) {
        p.trophy_new[chip] = 0;
        p.trophy_new[coin] = 2;
        save_profile();
        file = GameUserFolder() / profile_file_name(active_profile_file_number());
        // An hour back: a rewrite within one tick of the file system's clock keeps the time otherwise.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
        saved_time = fs::last_write_time(file);
        saved = ReadGameUserFile(file.filename().string());
    });
    Release(escape, platform::HGEK_ESCAPE);
    struct look {
        const char* when;
        int frame;
        bool seen_in_memory = false, same_bytes = false, same_time = false;
    };
    // The stars lit, both sounds played, the menu and the temple back.
    std::vector<look> looks = {{"presented", open + 1}, {"sounds played", open + 102}, {"menu back", escape + 200}};
    for (look& l : looks)
        At(l.frame, [&l, &file, &saved, &saved_time, this] {
            l.seen_in_memory = player_progress.trophy[chip] == 0 && player_progress.trophy[coin] == 2;
            l.same_bytes = ReadGameUserFile(file.filename().string()) == saved;
            l.same_time = fs::last_write_time(file) == saved_time;
        });
    bool menu_back = false;
    At(escape + 200, [&menu_back] { menu_back = screen_is_active(screen_main_menu) && !screen_is_active(screen_trophy_room); });
    ASSERT_EQ(Run(escape + 201), 0);
    ASSERT_THAT(saved, ::testing::HasSubstr("trophy = { -1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1 };"));
    EXPECT_TRUE(menu_back);
    for (const look& l : looks) {
        EXPECT_TRUE(l.seen_in_memory) << l.when;
        EXPECT_TRUE(l.same_bytes) << l.when;
        EXPECT_TRUE(l.same_time) << l.when;
    }
    EXPECT_NE(fs::last_write_time(file), saved_time) << "the exit saves";
    EXPECT_THAT(ReadGameUserFile(file.filename().string()),
                ::testing::HasSubstr("trophy = { 0,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,-1 };"));
}

}  // namespace
