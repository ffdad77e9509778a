// The small effects for a waiting player: the idle blink, the chip flash wave, the pointer
// blink, the hint's wind-down and the tip tiles' pause ladder, wave and flash.
#include "chain_fixture.h"
#include "geometry_2d.h"
#include "task_kinds.h"
#include "task_panel.h"

#include "vorn_image_node.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using field_test::ChainFixture;

// Blinks end after one frame; the tile wave's effect and a hint pulse run on.
const char* const blink_effects = R"(
    FX = { mig_el = { stopflags = 1, lifetime = 10 }, mig_tile_flash = { stopflags = 1, lifetime = 10 },
        mig_tile_anim = { stopflags = 0 }, pulse = { stopflags = 0 }, nofx = { stopflags = 0 },
        noalpha = { stopflags = 0 },
        padenie_el_na_pole = { stopflags = 1, lifetime = 40 }, padenie_el_na_pole_podskok = { stopflags = 1, lifetime = 20 } }
)";

// The tests count the nodes a layer gained across one call and look at their names, marks or
// running effects. The table in blink_effects gives the blinks a stop flag and a short lifetime,
// while the effects without one run until a test stops them.
class FieldBlinksTest : public ChainFixture {
protected:
    std::string EngineTables() override { return std::string(field_test::any_node) + blink_effects; }

    // The base set-up comes first, since the board and the script tables are changed on top of it.
    // The long hint delay keeps the idle hint from coming up among the blinks that are being
    // counted.
    void SetUp() override {
        ChainFixture::SetUp();
        hint_delay_ms = 900000;
        // The scene runs the blink instances' effects, so a finished blink is gone.
        scene_frames_ = true;
        StartBoard();
        // Pauses pair with tile counts: more than 10 tiles wait 900 ms, more than 5 wait 800, more
        // than 2 wait 700, and any fewer wait the flash time of 600. Up to 3 tiles flash instead
        // of making a wave.
        Tables("g_interface.tip_tile_wavepause = { 900, 800, 700 } g_interface.tip_tile_num = { 10, 5, 2 }"
               " g_interface.tip_tile_flash_time = 600 g_interface.tip_tile_flashnum = 3");
    }

    // The hint delay and the task panel live outside the fixture, so values left here would reach
    // the tests that run after this one.
    void TearDown() override {
        hint_delay_ms = 5000;
        task_panel = task_panel_record();
        ChainFixture::TearDown();
    }

    // The blink nodes made since the layer's counter stood at `before`.
    static int Made(const node_instance_list& list, int before) { return list.id_counter - before; }

    // A node that has left the layer, or an empty slot, gives "<gone>", so a name check fails with
    // a readable text instead of following a null node.
    static std::string Named(const node_instance_list& list, int id) {
        const int slot = node_instance_find(list, id);
        return slot >= 0 && list.nodes[slot] ? list.nodes[slot]->GetId() : std::string("<gone>");
    }

    static void Centre(int column, int row, float& x, float& y) {
        x = static_cast<float>(board.cell(column, row).x);
        y = static_cast<float>(board.cell(column, row).y);
    }
};

// Each case narrows the board until at most one chip qualifies, so the random choice has one
// possible result and the node's name can be checked exactly.
TEST_F(FieldBlinksTest, TheIdleBlinkPicksOnlyPlainChips) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int made;
        const char* name;
    };
    // Cells and elements share one index; places without a cell are left as they are.
    const auto every = [](const std::function<void(field_element&)>& change) {
        for (int i = 0; i < field_places; ++i)
            if (board.cells[i].exists) change(board.elements[i]);
    };
    const Case cases[] = {
        {"no plain chip", [&] { every([](field_element& e) { e.kind = kind_stone; }); }, 0, ""},
        {"only black chips and hidden bonuses",
         [&] {
             // With all other chips black, the one at (4, 4) is left plain but hides a bonus, so
             // either exclusion failing would make a node.
             every([](field_element& e) { e.black = 1; });
             board.element(4, 4).black = 0;
             board.element(4, 4).hides_bonus = 1;
         },
         0, ""},
        {"one chip left, its skin's blink",
         [&] {
             every([](field_element& e) { e.kind = kind_stone; });
             Paint(4, 4, 2);
         },
         1, "mig_el_9"},
        {"a chip without a skin", [&] {
             every([](field_element& e) { e.kind = kind_stone; });
             board.element(4, 4).kind = 0;
             // With no skin of its own the chip still blinks, under the fallback number 20.
             board.element(4, 4).chip_skin = -1;
         },
         1, "mig_el_20"},
    };
    for (const Case& c : cases) {
        StartBoard();
        c.setup();
        const int before = board.flash_layer.id_counter;
        board.field_idle_blink_random();
        EXPECT_EQ(Made(board.flash_layer, before), c.made) << c.what;
        // The layer's counter is also the id of the node made last, so it finds the new blink.
        if (c.made) EXPECT_EQ(Named(board.flash_layer, board.flash_layer.id_counter), c.name) << c.what;
    }
}

// Three marked chips cover the three outcomes of an update: due at once, still waiting, and
// dropped because the pointer has already blinked that chip.
TEST_F(FieldBlinksTest, TheFlashWaveBlinksMarkedChipsInTurnAndSkipsThePointersChip) {
    for (field_element& e : board.elements) e.flash_marked = 0;
    // The second chip's delay is one more than a frame's time. The first update brings it to dt,
    // which is short of dt + 1, and the second to 2 * dt, which is enough only when dt is at least
    // 1; hence the assertion.
    const int dt = vorn_engine::GetTimerDeltaMs();
    ASSERT_GT(dt, 0);
    // {column, row, delay, pointer blinked}
    struct Mark {
        int column, row, delay;
        bool pointer;
    };
    for (const Mark& m : {Mark{1, 1, 0, false}, Mark{2, 2, dt + 1, false}, Mark{3, 3, 0, true}}) {
        field_element& e = board.element(m.column, m.row);
        e.flash_marked = 1;
        e.flash_elapsed_ms = 0;
        e.flash_delay_ms = m.delay;
        e.pointer_blink_shown = m.pointer;
    }
    board.flash_wait_pending = 0;
    const int before = board.flash_layer.id_counter;
    board.field_flash_marked_update();
    EXPECT_EQ(Made(board.flash_layer, before), 1);
    EXPECT_EQ(board.element(1, 1).flash_node_id, board.flash_layer.id_counter);
    EXPECT_EQ(board.element(3, 3).flash_marked, 0) << "the pointer's chip leaves the wave";
    EXPECT_EQ(board.element(2, 2).flash_marked, 1);
    EXPECT_EQ(board.flash_wait_pending, 0) << "a chip still waits";
    // An arbitrary value other than 0, so the check below proves that the end of the wave resets
    // the wait.
    board.flash_wait_ms = 77;
    board.field_flash_marked_update();
    EXPECT_EQ(Made(board.flash_layer, before), 2);
    EXPECT_EQ(board.element(2, 2).flash_marked, 0);
    EXPECT_EQ(board.flash_wait_pending, 1) << "the wave is over";
    EXPECT_EQ(board.flash_wait_ms, 0);
}

TEST_F(FieldBlinksTest, TheChipUnderThePointerBlinksOnceUntilAnotherOrTheBoardIsLeft) {
    struct Step {
        const char* what;
        int column, row;  // -1: off the board
        int made;
    };
    // The steps run in order and lean on each other: the chip blinked last is remembered until the
    // pointer enters another or leaves the board, which is why (4, 4) blinks again after the step
    // off the board.
    const Step steps[] = {
        {"enters a chip", 4, 4, 1},          {"rests on it", 4, 4, 0},
        {"a neighbour", 4, 5, 1},
        {"back", 4, 4, 1},                   {"off the board", -1, -1, 0},
        {"back onto the same chip", 4, 4, 1}, {"onto a selected cell", 6, 6, 0},
    };
    // A selected cell belongs to a chain, and the pointer adds no blink there.
    board.cell(6, 6).selected = 1;
    for (const Step& s : steps) {
        // Far outside the board, for the steps with column -1.
        float x = -500, y = -500;
        if (s.column >= 0) Centre(s.column, s.row, x, y);
        MoveMouse(x, y);
        const int before = board.flash_layer.id_counter;
        Frames(1);
        EXPECT_EQ(Made(board.flash_layer, before), s.made) << s.what;
        if (s.made) EXPECT_EQ(board.element(s.column, s.row).pointer_blink_shown, 1) << s.what;
    }
    board.cell(6, 6).selected = 0;
}

// A hint step ends when its chip's effect has finished, and the hint as a whole ends only when no
// step of its row is active.
TEST_F(FieldBlinksTest, TheHintPulseWindsDownChipByChip) {
    board.hint_chain = 2;
    board.hint_shown = 1;
    const field_pos marked[] = {{1, 1}, {1, 2}, {1, 3}};
    for (int s = 0; s < 3; ++s) {
        // The step table is flat, with chain_step_columns slots to a row, so step s of hint 2 sits
        // at 2 * chain_step_columns + s.
        board.chain_steps[2 * chain_step_columns + s] = field_effect_slot{1, marked[s].column, marked[s].row, 1};
        board.cell(marked[s].column, marked[s].row).hint_mark = 1;
    }
    // An effect started and stopped at once counts as finished. The third chip's pulse has no stop
    // flag, so it keeps its step and the hint alive until it is stopped below.
    board.element(1, 1).node->StartFx("nofx");
    board.element(1, 1).node->GetFx()->Stop();
    board.element(1, 2).node->StartFx("nofx");
    board.element(1, 2).node->GetFx()->Stop();
    board.element(1, 3).node->StartFx("pulse");
    board.field_hint_step();
    EXPECT_EQ(board.cell(1, 1).hint_mark + board.cell(1, 2).hint_mark, 0) << "finished pulses come down";
    EXPECT_EQ(board.chain_steps[2 * chain_step_columns].active, 0);
    EXPECT_EQ(board.cell(1, 3).hint_mark, 1);
    EXPECT_EQ(board.chain_steps[2 * chain_step_columns + 2].active, 1);
    EXPECT_EQ(board.hint_shown, 1);
    board.element(1, 3).node->GetFx()->Stop();
    board.field_hint_step();
    EXPECT_EQ(board.cell(1, 3).hint_mark, 0);
    EXPECT_EQ(board.hint_shown, 0) << "no step left";
    // The row number must be checked before it is used as an index: 58 lies past the table, and
    // the update just clears the shown flag.
    board.hint_chain = 58;
    board.hint_shown = 1;
    board.field_hint_step();
    EXPECT_EQ(board.hint_shown, 0) << "a row outside the table is no hint";
    board.hint_chain = -1;
}

// The pause comes from the number of tiles, and the tile count with the task and level mode
// decides between wave and flash. Without a tile task a normal level skips the ladder and takes
// the longest pause with a wave, even for 2 tiles or none.
TEST_F(FieldBlinksTest, TipTilesFollowThePauseLadderWithAWaveOrAFlash) {
    struct Case {
        const char* what;
        bool tile_task;
        const char* mode;
        int tiles;
        int pause;
        bool wave;
    };
    const Case cases[] = {
        {"12 tiles, a tile task", true, "normal", 12, 900, true},
        {"6 tiles", true, "normal", 6, 800, true},
        {"4 tiles", true, "normal", 4, 700, true},
        {"3 tiles: a flash", true, "normal", 3, 700, false},
        {"2 tiles", true, "normal", 2, 600, false},
        {"no tile task, few tiles: still a wave", false, "normal", 2, 900, true},
        {"no tile task in a weapon level: the ladder", false, "weapon", 2, 600, false},
        {"no tiles and no task", false, "normal", 0, 900, true},
    };
    for (const Case& c : cases) {
        task_panel = task_panel_record();
        if (c.tile_task) {
            task_panel.present[0] = true;
            task_panel.slots[0].kind = task_tile;
            task_panel.slots[0].target = 5;
        }
        level_mode = c.mode;
        for (field_cell& cell : board.cells) cell.tile_level = 0;
        for (int t = 0; t < c.tiles; ++t) {
            board.cell(t, 5).tile_level = 1;
            board.field_tile_node_build(t, 5, 1);
            // Building a tile starts its effect. It is stopped here so that an effect found
            // running after the update can only come from the wave.
            board.cell(t, 5).tile_flash_node->GetFx()->Stop();
        }
        node_instance_remove_all(board.tile_tip_layer);
        const int before = board.tile_tip_layer.id_counter;
        draws_ = {0};
        board.field_tip_tiles_update();
        EXPECT_EQ(board.tip_tile_pause_ms, c.pause) << c.what;
        // The two looks leave different traces: a flash adds one node per tile to the tip layer,
        // while a wave adds none and restarts the effects of the tiles' own nodes.
        EXPECT_EQ(Made(board.tile_tip_layer, before), c.wave ? 0 : c.tiles) << c.what;
        for (int t = 0; t < c.tiles; ++t) {
            const vorn_engine::NodePtr& node = board.cell(t, 5).tile_flash_node;
            EXPECT_EQ(!node->GetFx()->IsFinished(), c.wave) << c.what << " tile " << t;
        }
    }
    level_mode = "normal";
}

TEST_F(FieldBlinksTest, TheTileWaveHoldsEachTileByItsDistanceFromTheCentre) {
    for (int t = 0; t < 4; ++t) {
        board.cell(t, 5).tile_level = 1;
        board.field_tile_node_build(t, 5, 1);
    }
    // The scripted draw makes tile 1 the centre of the wave, which the distances below rely on.
    draws_ = {1};
    board.field_tip_tiles_update();
    for (int t = 0; t < 4; ++t) {
        const auto node = std::dynamic_pointer_cast<vorn_engine::AlphaWindowNode>(board.cell(t, 5).tile_flash_node);
        ASSERT_TRUE(node);
        const field_cell& centre = board.cell(1, 5);
        // The hold is 4 ms for each pixel from the centre, so a tile 40 pixels away would wait 160
        // ms. The centre itself has a hold of 0 and starts at once.
        const int hold = 4 * int_distance(centre.x, centre.y, board.cell(t, 5).x, board.cell(t, 5).y);
        // The effect runs at speed 0 for the hold: its time stays at 0 until it is over.
        if (hold > 0) {
            // One millisecond short of the hold the effect's time must still be 0; the 2 ms added
            // after that carry it over the end. With a distance of 40 pixels that is 159 ms, then
            // 161.
            node->GetFx()->Update(static_cast<float>(hold - 1) / 1000.0f);
            EXPECT_FLOAT_EQ(node->GetFx()->GetTime(), 0) << "tile " << t;
        }
        node->GetFx()->Update(0.002f);
        EXPECT_GT(node->GetFx()->GetTime(), 0) << "tile " << t;
    }
}

}  // namespace
