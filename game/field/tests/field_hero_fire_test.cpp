// The heroes' powers on the board: the start and its dispatch, powers without targets, the
// blocker breakers, the coins' bound, the projectiles' lines, the aimed powers'
// marks, strikes and withdrawal, and the board tests the hero slots ask.
#include "field_hero_power.h"
#include "strike_fixture.h"

#include "level_chips.h"

#include <gmock/gmock.h>

#include <cmath>

namespace field_test {
namespace {

// Drives the board's hero powers with a Lua table of short pauses and checks what they leave
// behind. A test lays out cells, calls field_hero_fire_start with a hero name and a level, then
// runs 20 ms frames until fire_active drops. Powers that pick their own targets are read through
// the attracted marks; h02_the and boreas are aimed, so they mark hero_target under the pointer
// and wait at stage 0 for a click. The board outlives a single test, so locks, monoliths and marks
// are put back by hand.
const char* const hero_effects = R"(
    FX.g_h04_fire_fire = { stopflags = 1, lifetime = 60 }
    FX.g_h05_fire_fire = { stopflags = 1, lifetime = 60 }
    FX.g_hero_boreas_fire_fly = { stopflags = 1, lifetime = 60 }
)";

// Pauses of 20 ms, closing waits of 100 ms; boreas takes 3, 5 or 1 chips, h06_ody 10 coins.
const char* const hero_table = R"(
    g_heroes = {
        h01_ger = { fire_num = { 30, 30, 30 }, fire_pause = { 20, 21 }, fire_move_pause = { 100, 1, 3 },
            fire_lasttimeout = 60 },
        h02_the = { fire_pause = 40, fire_lasttimeout = 100 },
        h03_per = { fire_num = { 3, 3, 3 }, fire_timeout = { 20, 21 }, fire_pause = 20, fire_lasttimeout = 60 },
        h04_bel = { fire_num = { 3, 3, 3 }, fire_timeout = { 20, 21 }, fire_lasttimeout = 100 },
        h05_her = { fire_num = { 3, 3, 3 }, fire_timeout = { 20, 21 }, fire_lasttimeout = 100 },
        boreas = { fire_num = { 3, 5, 1 }, fire_timeout = { 20, 21 }, fire_lasttimeout = 100 },
        h06_ody = { fire_num = { 10, 10, 10 }, fire_timeout = { 20, 21 }, fire_lasttimeout = 100 },
        h07_jas = { fire_num = { 2, 2, 2 }, fire_timeout = { 20, 21 }, fire_lasttimeout = 100 },
    }
)";

// Adds the hero tables and simulated pointer input to the strike fixture, so a test can aim and
// click as a player would.
class FieldHeroFireTest : public StrikeFixture {
protected:
    // The effect lines assign fields of FX, which Lua accepts only once that table exists, so they
    // go after the base text.
    std::string EngineTables() override { return StrikeFixture::EngineTables() + hero_effects; }

    void SetUp() override {
        StrikeFixture::SetUp();
        // The text assigns g_heroes as a whole, so loading it again also restores an entry or list
        // that a test has set to nil.
        Tables(hero_table);
    }

    // A test may stop while a power is still running or its marks are still shown. Both kinds of
    // mark and both mode flags are dropped before the base fixture tears down, so the next test
    // doesn't inherit a target.
    void TearDown() override {
        board.fire_active = 0;
        board.hero_target_mode = 0;
        for (field_element& e : board.elements) e.attracted = e.hero_target = 0;
        StrikeFixture::TearDown();
    }

    // The pointer over the cell's centre, `dy` pixels lower.
    void PointAt(int column, int row, int dy = 0) {
        // Screen y grows downwards, so a positive dy puts the pointer in the lower half of the
        // cell. The frame that follows lets the board react to the new position before a test
        // reads the marks.
        MoveMouse(static_cast<float>(board.cell(column, row).x), static_cast<float>(board.cell(column, row).y + dy));
        StrikeFrames(1);
    }

    // Press and release each get their own frame, so the board sees the button held for one frame
    // and then let go.
    void Click() {
        window_->KeyDown(window_->FramesRun(), platform::HGEK_LBUTTON);
        StrikeFrames(1);
        window_->KeyUp(window_->FramesRun(), platform::HGEK_LBUTTON);
        StrikeFrames(1);
    }

    // Collects the aimed marks, hero_target, and not the attracted marks that the self-targeting
    // powers set. The scan goes row by row, but the tests compare these cells without regard to
    // order.
    static std::vector<field_pos> Marked() {
        std::vector<field_pos> marked;
        for (int r = 0; r < field_rows; ++r)
            for (int col = 0; col < field_columns; ++col)
                if (board.element(col, r).hero_target) marked.push_back({col, r});
        return marked;
    }

    static void Black(int column, int row, int colour) {
        Paint(column, row, colour);
        board.element(column, row).black = 1;
    }
};

struct start_case {
    const char* hero;
    int kind;  // 0: nothing starts
};

// The last two rows name no startable power: h08_zeu has no entry in hero_table, and the empty
// name stands for no hero.
const start_case start_cases[] = {
    {"h01_ger", 1}, {"h02_the", 2}, {"h03_per", 3}, {"h04_bel", 4}, {"h05_her", 5},
    {"boreas", 6},  {"h06_ody", 7}, {"h07_jas", 8}, {"h08_zeu", 0}, {"", 0},
};

// The hint, the flash and the level change even for a name that starts nothing; only fire_active
// and fire_kind depend on the hero. Both are zeroed before each start, so a kind left by the row
// before can't pass for the current one.
TEST_F(FieldHeroFireTest, TheStartTakesTheHintDownSuspendsTheFlashAndPicksTheKindByHero) {
    for (const start_case& s : start_cases) {
        Doors();
        board.fire_active = 0;
        board.fire_kind = 0;
        board.hint_shown = 1;
        board.flash_suspended = 0;
        board.field_hero_fire_start(s.hero, 0, 1);
        EXPECT_EQ(board.hint_shown, 0) << s.hero;
        EXPECT_EQ(board.flash_suspended, 1) << s.hero;
        EXPECT_EQ(board.fire_active, s.kind ? 1 : 0) << s.hero;
        EXPECT_EQ(board.fire_kind, s.kind) << s.hero;
        EXPECT_EQ(board.fire_level, 1) << s.hero;
        board.fire_active = 0;
        board.hero_target_mode = 0;
    }
}

// Covers three depths of missing data: the hero's entry, one list inside an entry, and g_heroes
// itself. Each must leave the power inactive and log its own message exactly once.
TEST_F(FieldHeroFireTest, AMissingHeroEntryOrListLogsAnErrorAndStartsNoPower) {
    const struct {
        const char* lua;
        const char* hero;
        const char* line;
    } cases[] = {
        {"g_heroes.h04_bel = nil", "h04_bel", "hero power [h04_bel]: its g_heroes entry is missing; no power starts"},
        {"g_heroes.boreas.fire_timeout = nil", "boreas", "hero power [boreas]: its list fire_timeout is missing; no power starts"},
        {"g_heroes = nil", "h06_ody", "hero power [h06_ody]: g_heroes is missing; no power starts"},
    };
    for (const auto& c : cases) {
        // Restores the full table first, so only the current row's removal is in force.
        Tables(hero_table);
        Tables(c.lua);
        board.fire_active = 0;
        board.field_hero_fire_start(c.hero, 0, 2);
        EXPECT_EQ(board.fire_active, 0) << c.lua;
        EXPECT_EQ(LogLines(c.line), 1) << c.lua;
    }
}

// With nothing painted after Doors(), neither hero finds a target, yet the power still runs its
// closing wait. Both entries set 60 ms: after two frames, 40 ms, it is active, and the third frame
// ends it and releases the flash. The stage of 2 set beforehand must not carry over into the new
// power.
TEST_F(FieldHeroFireTest, PowersThatFindNoTargetEndThroughTheClosingWaitWhateverStageCameBefore) {
    for (const char* hero : {"h01_ger", "h03_per"}) {
        Doors();
        board.fire_stage = 2;
        board.field_hero_fire_start(hero, 0, 3);
        StrikeFrames(2);
        EXPECT_EQ(board.fire_active, 1) << hero << ": 40 of 60 ms";
        StrikeFrames(1);
        EXPECT_EQ(board.fire_active, 0) << hero;
        EXPECT_EQ(board.flash_suspended, 0) << hero;
    }
}

// The level 1 count is 3 but only two stones exist, so the third target is dropped and the power
// still ends. Two progress events and two explosion sounds show that each stone is struck once.
TEST_F(FieldHeroFireTest, BellerophonStrikesTheStonesItFindsAndDropsTheTargetsItCannot) {
    Doors();
    Paint(4, 4, kind_stone);
    Paint(9, 6, kind_stone);
    board.field_hero_fire_start("h04_bel", 0, 1);
    EXPECT_EQ(Attracted().size(), 2u) << "three targets asked, two stones found";
    UntilEnded();
    EXPECT_NE(board.element(4, 4).kind, kind_stone);
    EXPECT_NE(board.element(9, 6).kind, kind_stone);
    EXPECT_EQ(Calls("task_progress_event(9, 1, 0)"), 2);
    EXPECT_EQ(Sounds("g_h04_fire_expl"), 2);
}

TEST_F(FieldHeroFireTest, HeraclesTakesMonolithsFirstThenLocksTargetByTarget) {
    Doors();
    // Level 0 is the last level of a monolith and -1 means there is none, so a single strike takes
    // this one from 0 to -1. Its cell holds no chip while it stands.
    board.cell(3, 3).monolith_level = 0;
    board.cell(3, 3).holds_element = 0;
    board.element(3, 3).present = 0;
    Paint(6, 6, 1);
    board.cell(6, 6).lock_hits = 2;
    Paint(8, 2, 2);
    board.cell(8, 2).lock_hits = 1;
    // The three targets are used up by one monolith and two locks. Each lock loses one hit, 2 to 1
    // and 1 to 0, and the chip beneath stays.
    board.field_hero_fire_start("h05_her", 0, 1);
    EXPECT_EQ(Attracted().size(), 3u) << "the monolith, then both locks";
    UntilEnded();
    EXPECT_EQ(board.cell(3, 3).monolith_level, -1) << "its last level taken";
    EXPECT_EQ(board.cell(6, 6).lock_hits, 1);
    EXPECT_EQ(board.cell(8, 2).lock_hits, 0);
    EXPECT_EQ(board.element(6, 6).present, 1) << "a lock hit leaves the chip";
    board.cell(3, 3).monolith_level = -1;
    board.cell(6, 6).lock_hits = 0;
}

// Both targets end as bombs that are present and no longer black. Only the stone reports event 9,
// so turning a black chip must not add to that count.
TEST_F(FieldHeroFireTest, JasonTurnsStonesThenBlackChipsIntoBombs) {
    Doors();
    Paint(5, 5, kind_stone);
    Black(10, 4, 1);
    board.field_hero_fire_start("h07_jas", 0, 1);
    EXPECT_EQ(Attracted().size(), 2u);
    UntilEnded();
    for (const field_pos p : {field_pos{5, 5}, field_pos{10, 4}}) {
        EXPECT_EQ(board.element(p.column, p.row).kind, kind_bomb) << p.column;
        EXPECT_EQ(board.element(p.column, p.row).present, 1) << p.column;
        EXPECT_EQ(board.element(p.column, p.row).black, 0) << p.column;
    }
    EXPECT_EQ(Calls("task_progress_event(9, 1, 0)"), 1) << "the stone counts as broken";
}

// The count is the smaller of the table's 10 and the free chips less five: 12 gives 7, 15 gives
// 10, 5 gives 0. It isn't held at zero, so 3 chips give -2, and the power has to end from there as
// well.
TEST_F(FieldHeroFireTest, TheCoinPowerKeepsFiveFreeChipsEvenBelowNoCoinAtAll) {
    const struct {
        int free_chips, count;
    } cases[] = {{12, 7}, {15, 10}, {5, 0}, {3, -2}};
    for (const auto& c : cases) {
        Doors();
        for (int k = 0; k < c.free_chips; ++k) Paint(k % field_columns, 2 + k / field_columns, k % 5);
        board.field_hero_fire_start("h06_ody", 0, 1);
        EXPECT_EQ(board.fire_count, c.count) << c.free_chips;
        UntilEnded();
        EXPECT_EQ(board.fire_active, 0) << c.free_chips;
        // Coins still in flight and leftover marks would otherwise reach the next row's board.
        for (cell_node_entry& f : board.coin_flights) f.active = 0;
        for (field_element& e : board.elements) e.attracted = 0;
    }
}

// The start point is found by going back up the slanted line from the target at (300, 200). For
// the first look the height is 200 + 80 = 280, so x is 300 - 280 * tan(0.5236), about 138. The
// second uses 200 + 90 = 290 for x while its y starts at -100, so the two heights are independent.
// The look whose last field is true starts on the target itself.
TEST_F(FieldHeroFireTest, ProjectilesStartAboveTheScreenOnTheirSlantedLines) {
    const projectile_look bolt = {"n", "a", 0.5236, 80, -80, 0, 0, 0, nullptr};
    const projectile_look steep = {"n", "a", 0.7854, 90, -100, 0, 8, 100, nullptr};
    const projectile_look eagle = {"n", "a", 0, 0, 0, 15, 30, 50, nullptr, true};
    const struct {
        const projectile_look* look;
        float x0, y0;
    } cases[] = {
        {&bolt, static_cast<float>(300 - 280 * std::tan(0.5236)), -80},
        {&steep, static_cast<float>(300 - 290 * std::tan(0.7854)), -100},
        {&eagle, 300, 200},
    };
    for (const auto& c : cases) {
        float x0 = 0, y0 = 0;
        projectile_start(*c.look, 300, 200, x0, y0);
        EXPECT_NEAR(x0, c.x0, 0.01) << c.look->lift;
        EXPECT_FLOAT_EQ(y0, c.y0) << c.look->lift;
    }
}

// One aim: dy shifts the pointer from the cell's centre, and sides lists the neighbours marked
// besides the aimed cell.
struct pattern_case {
    const char* what;
    int level;
    int dy;
    std::vector<hex_direction> sides;
};

const pattern_case pattern_cases[] = {
    {"rank 1: the cell alone", 1, 5, {}},
    {"rank 2, pointer low: a Y upwards", 2, 5, {dir_u, dir_d_r, dir_d_l}},
    {"rank 2, pointer high: a Y downwards", 2, -5, {dir_d, dir_u_r, dir_u_l}},
    {"rank 3: all six around", 3, 5, {dir_u, dir_u_r, dir_d_r, dir_d, dir_d_l, dir_u_l}},
};

TEST_F(FieldHeroFireTest, ThePatternFollowsThePointersHalfOfTheCell) {
    for (const pattern_case& p : pattern_cases) {
        StartBoard();
        board.field_hero_fire_start("h02_the", 0, p.level);
        PointAt(5, 5, p.dy);
        // Fills board.neighbours for the aimed cell, so the expected cells come from the board's
        // own neighbour rule and no column parity is written out here.
        board.field_neighbours(5, 5, 0, 5);
        std::vector<field_pos> expected = {{5, 5}};
        for (hex_direction d : p.sides) expected.push_back(board.neighbours[d]);
        EXPECT_THAT(Marked(), ::testing::UnorderedElementsAreArray(expected)) << p.what;
        // Withdrawing does more than drop the marks: it ends the power too, which lets the next
        // row start afresh.
        board.field_hero_marks_clear();
        EXPECT_TRUE(Marked().empty()) << p.what << ": the withdrawal drops the marks";
        EXPECT_EQ(board.fire_active, 0) << p.what;
    }
}

TEST_F(FieldHeroFireTest, MovingToTheOtherHalfReAimsTheYAndALockedChipShowsItsSelectedLock) {
    board.field_hero_fire_start("h02_the", 0, 2);
    board.cell(5, 5).lock_hits = 2;
    PointAt(5, 5, 5);
    EXPECT_EQ(Id(board.cell(5, 5).lock_node), "zamok_select_1");
    board.field_neighbours(5, 5, 0, 5);
    // These are copies, so a later refill of board.neighbours can't change which cells are
    // compared.
    const field_pos up = board.neighbours[dir_u], down = board.neighbours[dir_d];
    EXPECT_EQ(board.element(up.column, up.row).hero_target, 1);
    // Crossing the centre of the same cell turns the Y over, so the mark above must go as the one
    // below appears.
    PointAt(5, 5, -5);
    EXPECT_EQ(board.element(up.column, up.row).hero_target, 0);
    EXPECT_EQ(board.element(down.column, down.row).hero_target, 1);
    board.field_hero_marks_clear();
    board.cell(5, 5).lock_hits = 0;
}

// Stage 0 is waiting for an aim and stage 1 is the strike. A click off the cells leaves both the
// stage and fire_active as they were; a click on marks fixes the strike point at the cell's
// centre.
TEST_F(FieldHeroFireTest, AClickOnNothingKeepsThePowerWaitingAndAClickOnMarksStrikesThem) {
    board.field_hero_fire_start("h02_the", 0, 1);
    MoveMouse(2, 2);
    Click();
    EXPECT_EQ(board.fire_stage, 0) << "no cell under the pointer";
    EXPECT_EQ(board.fire_active, 1);
    PointAt(6, 4);
    Click();
    EXPECT_EQ(board.fire_stage, 1);
    EXPECT_FLOAT_EQ(board.fire_strike_x, static_cast<float>(board.cell(6, 4).x));
    EXPECT_FLOAT_EQ(board.fire_strike_y, static_cast<float>(board.cell(6, 4).y));
    EXPECT_EQ(LayerNodes(panel_instances, "g_h02_fire_fire_1"), 1) << "the fire comes in";
    // Read before the strike, because the progress event is expected to carry the skin of the chip
    // that gets struck.
    const int skin = board.element(6, 4).chip_skin;
    UntilEnded();
    EXPECT_EQ(Calls("task_progress_event(8, 1, " + std::to_string(skin) + ")"), 1) << "the marked chip is struck";
    EXPECT_EQ(LayerNodes(board.top_layer, "g_h02_fire_expl_1"), 1) << "one explosion";
    EXPECT_TRUE(Marked().empty());
}

TEST_F(FieldHeroFireTest, AStruckBombEndsThePatternAtOnceAndReportsItsEventOnce) {
    Paint(6, 4, kind_bomb);
    board.field_hero_fire_start("h02_the", 0, 1);
    PointAt(6, 4);
    Click();
    int frames = 0;
    // Stops on the frame in which the power ends, so stage and move_phase are read before the
    // board's own turn goes on. The limit of 40 frames makes a power that never ends fail the test
    // instead of hanging it.
    while (board.fire_active && frames < 40) {
        StrikeFrames(1);
        ++frames;
    }
    EXPECT_EQ(board.fire_active, 0);
    EXPECT_EQ(board.fire_stage, 0) << "ended without the closing wait";
    EXPECT_EQ(board.move_phase, 0) << "the board's own turn takes the fall";
    UntilWaiting(100);
    EXPECT_EQ(CallsStarting("task_progress_event(11,"), 1);
}

// The call is matched as exact text, so a coin reported twice, or once with an amount of 2, would
// fail.
TEST_F(FieldHeroFireTest, ACoinStruckByThePatternIsCollectedAndCountedOnce) {
    Paint(6, 4, kind_coin);
    board.field_hero_fire_start("h02_the", 0, 1);
    PointAt(6, 4);
    Click();
    UntilEnded();
    EXPECT_EQ(Calls("task_progress_event(7, 1, 0)"), 1);
}

// Boreas's counts are 3, 5 and 1 for levels 1 to 3. The aimed chip is marked before the count is
// first tested, so a count of 1 still gives two marks, and 3 gives three. A count of 5 runs out of
// red chips and stops at four.
TEST_F(FieldHeroFireTest, BoreasFloodsPastOtherColoursAndTestsTheCountAfterEachMark) {
    const struct {
        int level;
        size_t marked;
    } cases[] = {{2, 4}, {3, 2}, {1, 3}};
    for (const auto& c : cases) {
        Doors();
        for (int col = 3; col <= 9; ++col)
            for (int r = 3; r <= 7; ++r) Paint(col, r, 1);
        Paint(6, 5, 0);
        // Three red chips two cells away, none beside the aimed one.
        Paint(6, 3, 0);
        Paint(6, 7, 0);
        Paint(8, 5, 0);
        board.field_hero_fire_start("boreas", 0, c.level);
        PointAt(6, 5);
        EXPECT_EQ(Marked().size(), c.marked) << c.level;
        board.field_hero_marks_clear();
    }
}

// Four red chips stand in one column with the lowest locked. Aiming at that one marks nothing;
// aiming higher marks the other three, which is also the level 1 count, and each of them reports
// one event.
TEST_F(FieldHeroFireTest, BoreasOverALockedChipMarksNothingAndItsEaglesTakeTheAimedChips) {
    Doors();
    for (int r = 3; r <= 6; ++r) Paint(6, r, 0);
    board.cell(6, 6).lock_hits = 1;
    board.field_hero_fire_start("boreas", 0, 1);
    PointAt(6, 6);
    EXPECT_TRUE(Marked().empty()) << "a locked chip is no aim";
    PointAt(6, 4);
    EXPECT_EQ(Marked().size(), 3u);
    Click();
    EXPECT_EQ(board.fire_stage, 1);
    UntilEnded();
    EXPECT_EQ(Calls("task_progress_event(8, 1, " + std::to_string(level_chips.skins[0]) + ")"), 3);
    board.cell(6, 6).lock_hits = 0;
}

// A cloud hides a stone from the test, and a monolith on a trigger cell doesn't count as blocked.
// The other rows check that each obstacle answers only its own question.
TEST_F(FieldHeroFireTest, TheSlotsBoardTestsFindStonesBlockedCellsAndBlackChipsOutsideClouds) {
    const struct {
        const char* what;
        std::function<void()> set;
        bool stone, blocked, black;
    } cases[] = {
        {"nothing", [] {}, false, false, false},
        {"a stone", [] { Paint(3, 3, kind_stone); }, true, false, false},
        {"a stone under a cloud", [] { Paint(3, 3, kind_stone); board.cell(3, 3).cloud = 1; }, false, false, false},
        {"a lock", [] { board.cell(4, 4).lock_hits = 1; }, false, true, false},
        {"a monolith on a trigger cell", [] { board.cell(4, 4).monolith_level = 0; board.cell(4, 4).trigger_cell = 1; },
         false, false, false},
        {"a black chip", [] { Black(5, 5, 2); }, false, false, true},
    };
    for (const auto& c : cases) {
        Doors();
        c.set();
        EXPECT_EQ(board.field_has_stone(), c.stone) << c.what;
        EXPECT_EQ(board.field_has_blocked_cell(), c.blocked) << c.what;
        EXPECT_EQ(board.field_has_black_chip(), c.black) << c.what;
        // The empty values differ by field: cloud and monolith_level are -1 when absent, lock_hits
        // and trigger_cell are 0.
        for (field_cell& cell : board.cells) {
            cell.cloud = -1;
            cell.lock_hits = 0;
            cell.monolith_level = -1;
            cell.trigger_cell = 0;
        }
    }
}

}  // namespace
}  // namespace field_test
