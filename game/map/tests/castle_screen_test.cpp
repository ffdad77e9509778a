// The castle (26) in the whole program: its parts drawn by depth kind, hiding, the back panel,
// hovering and clicking parts, its input gates, the build stages, replaced parts, the log
// lines, and missing or oversized castle data.
#include "castle_map_kit.h"

#include "castle_parts.h"
#include "depth_draw_queue.h"
#include "game_settings.h"
#include "reel_player.h"

#include "vorn_sound.h"

#include <utility>

namespace {

using namespace castle_test;

// Drives the castle through its view and reads back what it drew, hovered, built and logged. A
// test usually opens the level map on a castle of named parts and clicks the view button, which
// unlocks the castle's input at about frame 48, then acts from view_frame on. The profile's part
// names, the count of upgrades and the slots made from them are shared state: a slot takes part
// once its key is found and the count covers it. Drawing is observed through the global
// depth_draw_watch, so it must be set for single frames and cleared again.
class CastleScreenTest : public CastleKit {
protected:
    // The watch holds a pointer to a vector on the test's stack. If a run stops before the frame
    // that removes the watch, it would outlive that vector, so it is dropped before the base class
    // takes the program down.
    void TearDown() override {
        depth_draw_watch.clear();
        CastleKit::TearDown();
    }

    // The nodes the depth queue draws in the frame, with their layers, in drawing order.
    void WatchDepthAt(int frame, std::vector<std::pair<std::string, int>>* drawn) {
        // Installing the watch in one frame and removing it in the next limits the list to a
        // single frame's drawing. The caller's vector is written during Run and must live until
        // then.
        At(frame, [drawn] {
            drawn->clear();
            depth_draw_watch = [drawn](const vorn_engine::NodePtr& node, int layer) {
                drawn->push_back({node->GetId(), layer});
            };
        });
        At(frame + 1, [] { depth_draw_watch.clear(); });
    }

    std::string GameplayLog() const { return ReadGameUserFile("gameplay.log"); }
};

// Gives the layer of the first entry with that id. The answer -1 means not drawn, which is why
// tables of expected layers use -1 for nodes that must stay away.
int LayerOf(const std::vector<std::pair<std::string, int>>& drawn, const std::string& id) {
    for (const auto& d : drawn)
        if (d.first == id) return d.second;
    return -1;
}
// A missing node gives -1, which sorts before any real position. A comparison of two indices
// therefore needs its nodes checked as drawn too, as the layer table does for the rock and the
// tower.
int IndexOf(const std::vector<std::pair<std::string, int>>& drawn, const std::string& id) {
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].first == id) return static_cast<int>(i);
    return -1;
}

TEST_F(CastleScreenTest, EachPartNodeIsDrawnByItsDepthKindAndNothingWhileTheCastleIsHidden) {
    // One test part whose nodes take every kind.
    WithCastleData(
        "a26_castle.test_part = { upgrade_fx_z = 1300, nodes_big = { { 'a26_wall_stone', 0 }, { 'a26_gate_stone', 1 },"
        " { 'a26_bridge_stone', 2 }, { 'a26_tower_stone', 1060 }, { 'a26_keep_stone', 5 } } }");
    OpenCastle(castle_from_level, Built({"test_part"}));
    std::vector<std::pair<std::string, int>> hidden, shown;
    // Two frames before the view click the castle is open but hidden, and the queue must be empty
    // although the part is already in its slot.
    WatchDepthAt(shown_frame - 2, &hidden);
    ClickElement(shown_frame, "a18_view");
    WatchDepthAt(shown_frame + 10, &shown);
    ASSERT_EQ(Run(shown_frame + 12), 0);
    EXPECT_TRUE(hidden.empty());
    // Kinds above 1000 name their layer directly: 1060 gives layer 60, and the slot's priority
    // 1300 gives layer 300 for the build node. Kind 0 is drawn at layer 0, kind 2 in front, and
    // kind 5 is not drawn at all, hence -1.
    const struct {
        const char* node;
        int layer;
    } rows[] = {
        {"a26_wall_stone", 0},    {"a26_gate_stone", 566}, {"a26_bridge_stone", depth_front_layer},
        {"a26_tower_stone", 60}, {"a26_keep_stone", -1},  {"a26_p00_stone", 60},
    };
    for (const auto& row : rows) EXPECT_EQ(LayerOf(shown, row.node), row.layer) << row.node;
    // At one layer, in the order of adding: the rock first, then the part node.
    EXPECT_LT(IndexOf(shown, "a26_p00_stone"), IndexOf(shown, "a26_tower_stone"));
    // The build node ("empty") by the slot's priority read as a kind: layer 300.
    EXPECT_EQ(LayerOf(shown, "empty"), 300);
}

struct back_row {
    const char* name;
    // The move after the view opens: (dx, dy) from where the cursor was remembered (on the view
    // button, inside the view zone).
    float dx, dy;
    // Where the cursor then moves to rest; (-1, -1): it rests where it is.
    float rest_x, rest_y;
    // The two probes differ only in the second row: there the panel has come and gone again, while
    // over the view zone it stays.
    bool shown_after_move;
    bool shown_after_rest;
};

// In the first row the cursor moves by 1 on both axes and the panel stays away, so the threshold
// is not the sum of the two steps. A move of 2 along either axis is enough.
TEST_F(CastleScreenTest, TheBackPanelComesOnAMoveOfTwoPixelsAndLeavesAfterRestOutsideTheViewZone) {
    const back_row rows[] = {
        {"one pixel", 1, 1, -1, -1, false, false},
        {"two pixels, then rest away from the view zone", 2, 0, 900, 300, true, false},
        {"two pixels, then rest over the view zone", 0, 2, 512, 700, true, true},
    };
    for (const back_row& row : rows) {
        ResetBackend();
        OpenCastleView({"castle_wall_stone"});
        float x0 = 0, y0 = 0;
        At(view_frame, [&] {
            x0 = castle_screen.last_x;
            y0 = castle_screen.last_y;
        });
        // The starting point is known only once the castle has remembered the cursor during the
        // run. The move is therefore queued from inside a probe, one frame ahead, when x0 and y0
        // have been filled in.
        At(view_frame + 1, [&, row] { MoveMouse(view_frame + 2, x0 + row.dx, y0 + row.dy); });
        bool after_move = false, after_rest = false;
        At(view_frame + 6, [&] { after_move = castle_screen.back_shown; });
        // A negative rest_x leaves the cursor where the first move put it. In the other rows this
        // second move also restarts the idle time, so the wait below is counted from after it.
        if (row.rest_x >= 0) {
            At(view_frame + 7, [&, row] {
                // Into the zone: moves there reset the idle time, rest there does not count it.
                MoveMouse(view_frame + 8, row.rest_x, row.rest_y);
            });
        }
        // The rest takes 1400 ms, or 88 frames, and the probe stands at frame 48 + 10 + 88 + 4 =
        // 150, past its end. A panel still shown there is being held by the cursor's place and not
        // by time left over.
        At(view_frame + 10 + FramesOf(1400) + 4, [&] { after_rest = castle_screen.back_shown; });
        ASSERT_EQ(Run(view_frame + 10 + FramesOf(1400) + 5), 0);
        EXPECT_EQ(after_move, row.shown_after_move) << row.name;
        EXPECT_EQ(after_rest, row.shown_after_rest) << row.name;
    }
}

struct hover_row {
    const char* name;
    int built;
    float x, y;
    int hovered;
};

// Hovering takes the winner by priority and then ignores slots beyond the count of upgrades. At
// 512, 500 both parts lie under the cursor: with two built the answer is slot 1, with one built it
// falls back to slot 0.
TEST_F(CastleScreenTest, TheHighestPriorityPartUnderTheCursorIsHoveredAmongTheBuiltOnes) {
    // The gate stands in the wall; its priority is higher.
    const hover_row rows[] = {
        {"wall and gate, the cursor on both", 2, 512, 500, 1},
        {"wall and gate, the cursor on the wall alone", 2, 340, 500, 0},
        {"only the wall counted as built", 1, 512, 500, 0},
        {"the cursor on neither", 2, 100, 100, -1},
    };
    for (const hover_row& row : rows) {
        ResetBackend();
        const int built = row.built;
        OpenCastle(castle_from_level, [built](player_progress_record& p) {
            // Built sets the count to the number of names, so it has to run first and the row's
            // own count after it. In the third row the gate's key is still in the profile but the
            // gate does not count as built.
            Built({"castle_wall_stone", "castle_gate_stone"})(p);
            p.castle_upgrade = built;
        });
        ClickElement(shown_frame, "a18_view");
        MoveMouse(view_frame + 2, row.x, row.y);
        int hovered = -2;
        std::string cursor;
        bool cover_sound = false;
        At(view_frame + 4, [&] {
            hovered = castle_screen.hovered;
            cursor = cursor_wanted;
            cover_sound = vorn_engine::IsSoundPlaying("menu_cover");
        });
        ASSERT_EQ(Run(view_frame + 5), 0);
        EXPECT_EQ(hovered, row.hovered) << row.name;
        // The hand must appear exactly when a part is hovered, so the same comparison also checks
        // that the cursor is not a hand over empty ground.
        EXPECT_EQ(cursor == "cursor_hand", row.hovered >= 0) << row.name;
        // The view button under the cursor before played the same sound.
        if (row.hovered >= 0) EXPECT_TRUE(cover_sound) << row.name;
    }
}

struct gate_row {
    const char* name;
    bool view;
    bool building;
    bool reel;
    int back_clicks;
};

// Three separate conditions hold Escape back, and each of the last three rows breaks just one of
// them. The first row breaks none and shows that the key works at all.
TEST_F(CastleScreenTest, EscapeLeavesTheViewOnlyWhileTheCastleIsUnlockedIdleAndNoReelRuns) {
    const gate_row rows[] = {
        {"the view open", true, false, false, 1},
        {"the view never opened: locked", false, false, false, 0},
        {"a part being built", true, true, false, 0},
        {"a reel running", true, false, true, 0},
    };
    for (const gate_row& row : rows) {
        ResetBackend();
        OpenCastle(castle_from_level, Built({"castle_wall_stone"}));
        // Without the view the level map takes Escape first: block it so only the castle could.
        if (row.view) ClickElement(shown_frame, "a18_view");
        else At(shown_frame, [] { a18_blocked = true; });
        // A change of slot 0 is enough to make the castle busy, since building starts at once. The
        // reel flag is set directly, without starting a reel.
        At(view_frame, [row] {
            if (row.building) castle_build_step(false, 0);
            reel_state.reel_active = row.reel;
        });
        Release(view_frame + 2, platform::HGEK_ESCAPE);
        // The flag is a global that the test wrote itself, so it is lowered before the run ends
        // and the next row does not begin with a reel running.
        At(view_frame + 5, [] { reel_state.reel_active = false; });
        ASSERT_EQ(Run(view_frame + 6), 0);
        EXPECT_EQ(CountOf("castle_back_click"), row.back_clicks) << row.name;
    }
}

// The pauses add up: 160, then 160 + 320 = 480, then 480 + 480 = 960 ms. Stage 1 brings the
// scaffold, stage 2 the sound, and stage 3 ends the build and drops `building`.
TEST_F(CastleScreenTest, ABuildShowsTheScaffoldThenSoundsThenEndsEachAfterItsPause) {
    WithCastleData("a26_castle.build_pause = { 160, 320, 480 }");
    OpenCastleView({"castle_wall_stone"});
    At(view_frame, [] { castle_build_step(false, 0); });
    struct probe {
        int after_ms;
        int stage;
        bool building;
    };
    // Checked a frame either side of each pause's end.
    const probe probes[] = {
        {160 - 32, 0, true}, {160 + 32, 1, true}, {480 - 32, 1, true}, {480 + 32, 2, true},
        {960 - 32, 2, true}, {960 + 32, 3, false},
    };
    std::vector<std::pair<int, bool>> seen(sizeof(probes) / sizeof(probes[0]));
    // The margin of 32 ms is two frames of 16. The first pause ends at frame 10 of the build, so
    // it is probed at frames 8 and 12. The vector already has its full size, so the references in
    // the lambdas stay valid.
    for (size_t i = 0; i < seen.size(); ++i)
        At(view_frame + probes[i].after_ms / 16, [&seen, i] { seen[i] = {castle_screen.build_stage, castle_screen.building}; });
    bool sound = false;
    SoundAt(view_frame + 480 / 16 + 3, "a26_build", &sound);
    // The scaffold stands at the layer the wall's priority names (1562: layer 562).
    std::vector<std::pair<std::string, int>> before, during;
    // Frame 2 of the build is still inside the first pause, where the scaffold must not stand yet;
    // frame 14 is four frames into the stage that shows it.
    WatchDepthAt(view_frame + 2, &before);
    WatchDepthAt(view_frame + 160 / 16 + 4, &during);
    ASSERT_EQ(Run(view_frame + 1000 / 16 + 4), 0);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, probes[i].stage) << probes[i].after_ms;
        EXPECT_EQ(seen[i].second, probes[i].building) << probes[i].after_ms;
    }
    EXPECT_TRUE(sound);
    EXPECT_EQ(LayerOf(before, "a26_build_wall"), -1);
    EXPECT_EQ(LayerOf(during, "a26_build_wall"), 562);
}

TEST_F(CastleScreenTest, AClickOnABuiltPartBringsTheHeroAndTheChangeIsBuiltWithoutCountingAnUpgrade) {
    AppendToScript("vorn_game.lua", "debug.is_gamelog = true");
    OpenCastleView({"castle_wall_stone", "castle_gate_stone"});
    // The gate lies over the wall at this point and wins by priority, so the hero is expected with
    // upgrade 1, the gate's slot, and with from_map false.
    ClickAt(view_frame + 2, 512, 500);
    bool hero = false, locked = false, back_hidden = false;
    At(view_frame + 6, [&] {
        hero = castle_hero.shown && castle_hero.kind == "upgrade" && !castle_hero.from_map && castle_hero.upgrade == 1;
        locked = castle_input_locked;
        back_hidden = !castle_screen.back_shown;
    });
    // ChoiceFrame adds 235 frames, so the choice takes clicks from frame 50 + 235 = 285. Ok
    // follows six frames after the variant is picked, and the part is stored and being built 160
    // frames after that, at 451.
    const int choice = ChoiceFrame(view_frame + 2);
    ClickElement(choice, "a27_select_2");
    ClickElement(choice + 6, "a27_ok");
    player_progress_record seen;
    bool building = false;
    At(StoredFrame(choice + 6), [&] {
        seen = player_progress;
        building = castle_screen.building;
    });
    ASSERT_EQ(Run(StoredFrame(choice + 6) + 1), 0);
    EXPECT_TRUE(hero);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(back_hidden);
    EXPECT_EQ(seen.castle_name[1], "castle_gate_wood");
    // Both parts counted as built beforehand. Replacing one leaves the count at 2 and stat_castle
    // at 0, though the build itself runs as it does for a new part.
    EXPECT_EQ(seen.castle_upgrade, 2);
    EXPECT_EQ(seen.stat_castle, 0);
    EXPECT_TRUE(building);
    EXPECT_NE(GameplayLog().find("- CASTLE: change, upgrade: 1, part: castle_gate_wood"), std::string::npos);
}

struct step_row {
    const char* name;
    bool is_new;
    int slot;
    const char* part;
    const char* line;
    int stat;
    bool help;
    int reels;
};

// The help needs a new part in slot 1 and the reel a new part in slot 9; the changed parts in the
// same slots bring neither. The slot alone must therefore not decide.
TEST_F(CastleScreenTest, NewPartsAreCountedAndLoggedAndOnlyNewOnesBringTheHelpOrTheFinish) {
    const step_row rows[] = {
        {"a new first part", true, 0, "castle_wall_stone", "- CASTLE: new, upgrade: 0, part: castle_wall_stone", 1, false, 0},
        {"a new second part", true, 1, "castle_gate_wood", "- CASTLE: new, upgrade: 1, part: castle_gate_wood", 1, true, 0},
        {"a changed second part", false, 1, "castle_gate_stone", "- CASTLE: change, upgrade: 1, part: castle_gate_stone", 0,
         false, 0},
        {"the new last part", true, 9, "castle_finish", "- CASTLE: new, upgrade: 9, part: castle_finish", 1, false, 1},
        {"the last part changed", false, 9, "castle_finish_gold", "- CASTLE: change, upgrade: 9, part: castle_finish_gold",
         0, false, 0},
    };
    for (const step_row& row : rows) {
        ResetBackend();
        AppendToScript("vorn_game.lua", "debug.is_gamelog = true");
        OpenCastleView({"castle_wall_stone"});
        // The name goes into the profile before the call, because castle_build_step gets just the
        // slot and takes the part it builds and logs from there.
        At(view_frame, [row] {
            player_progress.castle_name[static_cast<size_t>(row.slot)] = row.part;
            castle_build_step(row.is_new, row.slot);
        });
        // The profile keeps its count from row to row: what this build adds.
        int stat_before = 0, stat = -1;
        At(view_frame - 1, [&] { stat_before = player_progress.stat_castle; });
        bool help = false;
        // Checked one frame after the call: the count, the log line, the reel and help_shown do
        // not wait for the build to end. The help is merely marked here; its stage stays at 0
        // until its own delay has passed.
        At(view_frame + 1, [&] {
            stat = player_progress.stat_castle - stat_before;
            help = castle_screen.help_shown;
        });
        ASSERT_EQ(Run(view_frame + 2), 0);
        EXPECT_EQ(stat, row.stat) << row.name;
        EXPECT_EQ(help, row.help) << row.name;
        EXPECT_EQ(CountOf("reel_start"), row.reels) << row.name;
        EXPECT_NE(GameplayLog().find(row.line), std::string::npos) << row.name;
    }
}

TEST_F(CastleScreenTest, TheHelpOfTheSecondPartComesAfterTheBuildAndItsDelayAndAClickClosesIt) {
    WithCastleData("a26_castle.build_pause = { 100, 100, 100 }");
    OpenCastleView({"castle_wall_stone", "castle_gate_stone"});
    At(view_frame, [] { castle_build_step(true, 1); });
    // The help's delay counts only once the build has ended (300 ms): it shows after 2600 ms.
    const int shows = view_frame + FramesOf(300) + FramesOf(2300) + 2;
    int stage_early = -1, stage_shown = -1, stage_after_click = -1;
    bool gone = false;
    // At frame 48 + 144 + 2 = 194 a delay counted from the start of the build would have run out.
    // Stage 0 here proves that the build's 300 ms come first; the help is due at frame 213.
    At(view_frame + FramesOf(2300) + 2, [&] { stage_early = castle_screen.help_stage; });
    At(shows + 2, [&] { stage_shown = castle_screen.help_stage; });
    ClickAt(shows + FramesOf(1500) + 4, 900, 700);
    At(shows + FramesOf(1500) + 8, [&] { stage_after_click = castle_screen.help_stage; });
    At(shows + FramesOf(1500) + 8 + FramesOf(300) + 2, [&] { gone = !castle_screen.help_shown; });
    ASSERT_EQ(Run(shows + FramesOf(1500) + 8 + FramesOf(300) + 3), 0);
    EXPECT_EQ(stage_early, 0);
    // A lower bound, because the help may have moved on from its first stage by the time of the
    // probe. Stage 3 after the click is the closing, and help_shown drops 300 ms later.
    EXPECT_GE(stage_shown, 1);
    EXPECT_EQ(stage_after_click, 3);
    EXPECT_TRUE(gone);
}

struct replace_row {
    const char* name;
    const char* turrets;
    bool turrets_kept;
};

// Both rows fill slot 7 and finish with the same golden part, yet only the wooden turrets go. What
// is removed is chosen by the part's key and not by its slot.
TEST_F(CastleScreenTest, ThePartThatReplacesAnotherEmptiesItsSlotAtOnce) {
    const replace_row rows[] = {
        {"wooden turrets give way to the golden crown", "castle_turrets_wood", false},
        {"stone turrets stay", "castle_turrets_stone", true},
    };
    for (const replace_row& row : rows) {
        ResetBackend();
        // The list fills slots 0 to 8, which puts the turrets in slot 7 and leaves slot 9 free for
        // the finish.
        OpenCastleView({"castle_wall_stone", "castle_gate_stone", "castle_tower_stone", "castle_keep_stone",
                        "castle_bridge_stone", "castle_rampart_stone", "castle_tower2_stone", row.turrets,
                        "castle_banner_stone"});
        std::vector<std::pair<std::string, int>> drawn;
        At(view_frame, [] {
            player_progress.castle_name[9] = "castle_finish_gold";
            castle_build_step(true, 9);
        });
        WatchDepthAt(view_frame + 2, &drawn);
        std::string name;
        int count = -1;
        // The name in the profile and the nodes of the slot have to be emptied together. If the
        // name stayed, the replaced part would come back when the slots are next filled from the
        // profile.
        At(view_frame + 3, [&] {
            name = player_progress.castle_name[7];
            count = castle_slots[7].count;
        });
        ASSERT_EQ(Run(view_frame + 4), 0);
        EXPECT_EQ(name, row.turrets_kept ? row.turrets : "") << row.name;
        EXPECT_EQ(count, row.turrets_kept ? 2 : 0) << row.name;
        EXPECT_EQ(LayerOf(drawn, "a26_turret_left_wood"), -1) << row.name;
        EXPECT_EQ(LayerOf(drawn, "a26_turret_left_gold"), 472) << row.name;
    }
}

// The unknown key takes up slot 1 and counts as built, but has no nodes to draw or hover. The slot
// beneath must still be found, and a single warning is expected however many frames are drawn.
TEST_F(CastleScreenTest, APartKeyTheTableLacksLeavesItsSlotEmptyWithAWarningAndTheKeyKept) {
    OpenCastleView({"castle_wall_stone", "castle_lost_part"});
    MoveMouse(view_frame + 2, 512, 420);
    int count = -1, hovered = -2;
    std::string kept;
    At(view_frame + 4, [&] {
        count = castle_slots[1].count;
        hovered = castle_screen.hovered;
        kept = player_progress.castle_name[1];
    });
    ASSERT_EQ(Run(view_frame + 5), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kept, "castle_lost_part");
    // Over the wall's top, where no other part lies.
    EXPECT_EQ(hovered, 0);
    EXPECT_EQ(LogLinesWith("castle part [castle_lost_part] is not in a26_castle"), 1);
}

TEST_F(CastleScreenTest, OversizedDataIsBoundedAndLogged) {
    WithCastleData(
        "a26_castle.max_upgrades = 60\n"
        "local nodes, deletes = {}, {}\n"
        "for i = 1, 22 do nodes[i] = { 'a26_wall_stone', 1 } end\n"
        "for i = 1, 12 do deletes[i] = 'castle_gone_' .. i end\n"
        "a26_castle.big_part = { nodes_big = nodes, need_delete = deletes, upgrade_fx_z = 1500 }");
    OpenCastleView({"big_part"});
    int slots = -1, nodes = -1, deletes = -1;
    // The counts must stop at the sizes of the fixed arrays: 60 upgrades become 50, 22 nodes
    // become 20 and 12 replaced parts become 10. Code that loops up to these counts relies on that
    // to stay inside the arrays.
    At(view_frame, [&] {
        slots = castle_slot_total();
        nodes = castle_slots[0].count;
        deletes = castle_slots[0].delete_count;
    });
    ASSERT_EQ(Run(view_frame + 1), 0);
    EXPECT_EQ(slots, castle_part_count);
    EXPECT_EQ(nodes, castle_slot_nodes);
    EXPECT_EQ(deletes, castle_slot_deletes);
    EXPECT_EQ(LogLinesWith("castle max_upgrades [60] above 50: 50 used"), 1);
    EXPECT_EQ(LogLinesWith("castle part [big_part] lists 22 nodes: only 20 are kept"), 1);
    EXPECT_EQ(LogLinesWith("castle part [big_part] lists 12 replaced parts: only 10 are kept"), 1);
}

TEST_F(CastleScreenTest, WithoutItsBackButtonTheCastleLogsItAndEscapeStillLeaves) {
    // The button belongs to the engine script's GUI table and not to the castle's data, so
    // WithCastleData, which adds to the game script, would not reach it.
    AppendToScript("vorn_engine.lua", "GUI.a26_back = nil");
    OpenCastleView({"castle_wall_stone"});
    // The move takes the cursor far more than two pixels from where it was remembered, which calls
    // for the back panel while its button is absent. Escape afterwards must not depend on that
    // button.
    MoveMouse(view_frame + 2, 20, 20);
    Release(view_frame + 6, platform::HGEK_ESCAPE);
    ASSERT_EQ(Run(view_frame + 9), 0);
    EXPECT_GE(LogLinesWith("a26_back"), 1);
    EXPECT_EQ(CountOf("castle_back_click"), 1);
}

}  // namespace
