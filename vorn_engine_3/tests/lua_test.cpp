/*
 * Exercises the Lua wrapper: reading values through stack handles, writing values out as Lua text,
 * and running chunks with full, saved-file and sandboxed rules. Most tests run a chunk in a state
 * of their own and read its globals back. A StackValue owns a stack slot until its last copy goes,
 * so many tests compare the stack height with the handles still alive. A chunk that fails in
 * DoStream or DoSavedStream leaves its error text on the stack, where the tests read it or clear
 * it before going on. The LuaLogTest cases start the engine first, because they look into its log.
 */
#include "engine_fixture.h"
#include "test_streams.h"

#include "vorn_file.h"
#include "vorn_lua.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using vorn_engine::ColorRGBA;
using vorn_engine::LuaLibraries;
using vorn_engine::LuaState;
using vorn_engine::StackValue;
namespace Lua = vorn_engine::Lua;
using vorn_test::Stream;

// Counts the slots in use, whether a live handle, a chunk's result or an error text holds them.
int Height(LuaState& lua) { return lua_gettop(lua.GetHandle()); }

const char* const kValues = R"(
T = { zero = 0, zero_text = "0", two = 2, two_text = "2", yes = true, no = false,
      tbl = { 1, 2, 3 }, pos = 2.9, neg = -2.9, seven = "7", word = "abc", five = 5 }
)";

struct ReadCase {
    const char* key;
    int type;
    int as_int;
    bool as_bool;
    const char* as_string;
    int length;
};

// The conversions differ from Lua's own. ToInt cuts toward zero, so 2.9 gives 2 and -2.9 gives -2,
// and it gives 0 for a boolean or a table. ToBool is false for 0, "0", "abc" and a table, all of
// which Lua itself takes as true. Length counts the characters of a number's text, so 2.9 has
// length 3.
TEST(StackValueTest, ReadingContract) {
    const ReadCase cases[] = {
        {"missing", Lua::TYPE_NIL, 0, false, "", 0},
        {"zero", Lua::TYPE_NUMBER, 0, false, "0", 1},
        {"zero_text", Lua::TYPE_STRING, 0, false, "0", 1},
        {"two", Lua::TYPE_NUMBER, 2, true, "2", 1},
        {"two_text", Lua::TYPE_STRING, 2, true, "2", 1},
        {"yes", Lua::TYPE_BOOLEAN, 0, true, "", 0},
        {"no", Lua::TYPE_BOOLEAN, 0, false, "", 0},
        {"tbl", Lua::TYPE_TABLE, 0, false, "", 3},
        {"pos", Lua::TYPE_NUMBER, 2, true, "2.9", 3},
        {"neg", Lua::TYPE_NUMBER, -2, true, "-2.9", 4},
        {"seven", Lua::TYPE_STRING, 7, true, "7", 1},
        {"word", Lua::TYPE_STRING, 0, false, "abc", 3},
    };
    LuaState lua;
    ASSERT_EQ(lua.DoLuaString(kValues), 0);
    const StackValue table = lua.GetGlobal("T");
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.key);
        const StackValue value = table.GetField(c.key);
        // Type first: ToString turns a number slot into a string.
        EXPECT_EQ(value.Type(), c.type);
        EXPECT_EQ(value.ToInt(), c.as_int);
        EXPECT_EQ(value.ToBool(), c.as_bool);
        EXPECT_EQ(value.ToString(), c.as_string);
        EXPECT_EQ(value.Length(), c.length);
    }
    EXPECT_DOUBLE_EQ(table.GetField("neg").ToNumber(), -2.9);
    EXPECT_DOUBLE_EQ(table.GetField("seven").ToNumber(), 7.0);
    EXPECT_EQ(table.GetField("tbl").GetAt(3).ToInt(), 3);
    // Positions count from 1, and one past the end gives nil instead of throwing.
    EXPECT_TRUE(table.GetField("tbl").GetAt(4).IsNil());
}

// Code that needs the type must ask before it reads the text. The slot is a copy of the field, so
// the table itself still holds the number 5.
TEST(StackValueTest, ToStringOfANumberConvertsTheSlotInPlace) {
    LuaState lua;
    ASSERT_EQ(lua.DoLuaString(kValues), 0);
    const StackValue five = lua.GetGlobal("T").GetField("five");
    EXPECT_EQ(five.Type(), Lua::TYPE_NUMBER);
    EXPECT_EQ(five.ToString(), "5");
    EXPECT_EQ(five.Type(), Lua::TYPE_STRING);
}

// A Lua error raised outside a protected call ends the process, so a wrong type has to come back
// as a C++ exception that the caller can catch.
TEST(StackValueTest, IndexingAnythingButATableThrows) {
    LuaState lua;
    ASSERT_EQ(lua.DoLuaString(kValues), 0);
    const StackValue table = lua.GetGlobal("T");
    EXPECT_THROW(table.GetField("two").GetField("x"), Lua::Error);
    EXPECT_THROW(table.GetField("missing").GetAt(1), Lua::Error);
    EXPECT_THROW(table.GetField("word").GetKeys(), Lua::Error);
    EXPECT_THROW(vorn_engine::ReadLuaRect(table.GetField("missing")), Lua::Error);
    // A throw leaves nothing behind but the table itself.
    EXPECT_EQ(Height(lua), 1);
}

TEST(StackValueTest, StringKeysInTheOrderOfNextWithOtherKeysSkipped) {
    // Saved-file states have no base library, so no global next to lean on.
    for (const LuaLibraries libraries : {LuaLibraries::All, LuaLibraries::None}) {
        LuaState lua(libraries);
        ASSERT_EQ(lua.DoSavedStream(Stream("T = { alpha = 1, beta = {}, [1] = 3, [2.5] = 4 }")), 0);
        const StackValue table = lua.GetGlobal("T");
        std::vector<std::string> in_next_order;
        lua_pushnil(lua.GetHandle());
        while (lua_next(lua.GetHandle(), table.GetIndex())) {
            // The type is tested first because lua_tostring would turn a number key into a string
            // in place, and lua_next would then be given a key that is not in the table.
            if (lua_type(lua.GetHandle(), -2) == LUA_TSTRING)
                in_next_order.push_back(lua_tostring(lua.GetHandle(), -2));
            lua_pop(lua.GetHandle(), 1);
        }
        EXPECT_EQ(table.GetKeys(), in_next_order);
        EXPECT_THAT(table.GetKeys(), UnorderedElementsAre("alpha", "beta"));
        EXPECT_EQ(Height(lua), 1);
    }
}

// Holding the handles in std::optional lets a test end each one with reset() at a chosen moment,
// in an order that plain scopes would not allow.
class StackHeightTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(lua_.DoLuaString("A = 1 B = 2 C = 3"), 0); }
    LuaState lua_;
};

// Lua can only pop from the top. With A, B and C in slots 1 to 3, letting A go frees nothing yet;
// letting C go pops slot 3; letting B go pops slot 2 and the waiting slot 1 with it.
TEST_F(StackHeightTest, ReleasedSlotsBelowALiveOneWaitForIt) {
    std::optional<StackValue> first(lua_.GetGlobal("A"));
    std::optional<StackValue> second(lua_.GetGlobal("B"));
    std::optional<StackValue> third(lua_.GetGlobal("C"));
    ASSERT_EQ(Height(lua_), 3);
    first.reset();
    EXPECT_EQ(Height(lua_), 3);
    EXPECT_EQ(second->ToInt(), 2);
    third.reset();
    EXPECT_EQ(Height(lua_), 2);
    second.reset();
    EXPECT_EQ(Height(lua_), 0);
}

// The slot belongs to all copies together, not to the first handle: late_copy still reads 1 after
// the original has gone, and the height falls to 0 only with late_copy.
TEST_F(StackHeightTest, CopiesShareTheSlotUntilTheLastGoes) {
    std::optional<StackValue> original(lua_.GetGlobal("A"));
    {
        const StackValue copy = *original;
        EXPECT_EQ(copy.GetIndex(), original->GetIndex());
        EXPECT_EQ(Height(lua_), 1);
    }
    EXPECT_EQ(Height(lua_), 1);
    EXPECT_EQ(original->ToInt(), 1);
    std::optional<StackValue> late_copy(*original);
    original.reset();
    EXPECT_EQ(Height(lua_), 1);
    EXPECT_EQ(late_copy->ToInt(), 1);
    late_copy.reset();
    EXPECT_EQ(Height(lua_), 0);
}

// After the assignment both handles share slot 2 and slot 1 has no owner. Dropping b changes
// nothing, as a still holds slot 2; dropping a then pops both slots.
TEST_F(StackHeightTest, AssignmentLeavesTheOldSlotAndJoinsTheNew) {
    std::optional<StackValue> a(lua_.GetGlobal("A"));
    std::optional<StackValue> b(lua_.GetGlobal("B"));
    *a = *b;
    EXPECT_EQ(a->ToInt(), 2);
    EXPECT_EQ(Height(lua_), 2);  // A's slot holds the sentinel below B's
    b.reset();
    EXPECT_EQ(Height(lua_), 2);
    a.reset();
    EXPECT_EQ(Height(lua_), 0);
}

// The temporary handles of one expression are destroyed in reverse order of their making, so their
// slots go from the top down and each pass ends with an empty stack.
TEST_F(StackHeightTest, ScopedReadsKeepTheStackFlat) {
    ASSERT_EQ(lua_.DoLuaString("T = { inner = { 10, 20 } }"), 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(lua_.GetGlobal("T").GetField("inner").GetAt(2).ToInt(), 20);
    }
    EXPECT_EQ(Height(lua_), 0);
}

// What a chunk returns has no handle, so no release ever marks its slot as free. Popping has to
// stop there, or the value would be lost as soon as some unrelated handle above it went.
TEST_F(StackHeightTest, AChunkResultBelowStopsThePopping) {
    ASSERT_EQ(lua_.DoStream(Stream("return 'kept'")), 0);
    ASSERT_EQ(Height(lua_), 1);
    lua_.GetGlobal("A");  // read and dropped at once
    EXPECT_EQ(Height(lua_), 1);
    EXPECT_STREQ(lua_tostring(lua_.GetHandle(), 1), "kept");
}

TEST(LuaColorTest, Conversions) {
    LuaState lua;
    // Colour tables put alpha first, then red, green and blue, so this is opaque red.
    ASSERT_EQ(lua.DoLuaString("RED = { 255, 255, 0, 0 }"), 0);
    const ColorRGBA red = vorn_engine::ColorFromLua(lua.GetGlobal("RED"));
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.b, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);

    // Each channel runs through all 256 byte values, every one in a different order, so a swapped
    // channel or a loss in the float conversion would show. Byte 0, for example, gives 0x00FF5A00.
    for (uint32_t byte = 0; byte < 256; ++byte) {
        const uint32_t argb = (byte << 24) | ((255 - byte) << 16) | ((byte ^ 0x5A) << 8) | byte;
        EXPECT_EQ(vorn_engine::ColorToArgb(vorn_engine::ColorFromArgb(argb)), argb) << byte;
    }
    // Fractions are cut and not rounded: 0.5 * 255 is 127.5 and becomes 0x7F.
    EXPECT_EQ(vorn_engine::ColorToArgb(ColorRGBA{1.0f, 0.5f, 0.0f, 1.0f}), 0xFFFF7F00u);
    // Out-of-range channels stay within their own byte.
    EXPECT_EQ(vorn_engine::ColorToArgb(ColorRGBA{2.0f, -1.0f, 0.5f, 1.0f}), 0xFFFF007Fu);
}

TEST(LuaColorTest, TableReaders) {
    LuaState lua;
    // The last number of R is text on purpose: the reader accepts '4' as 4.
    ASSERT_EQ(lua.DoLuaString("R = { 1.5, -2, 3, '4' } V = { 7, 8 }"), 0);
    const vorn_engine::LuaRect rect = vorn_engine::ReadLuaRect(lua.GetGlobal("R"));
    EXPECT_EQ(rect.x1, 1.5f);
    EXPECT_EQ(rect.y1, -2.0f);
    EXPECT_EQ(rect.x2, 3.0f);
    EXPECT_EQ(rect.y2, 4.0f);
    const vorn_engine::LuaVector vector = vorn_engine::ReadLuaVector(lua.GetGlobal("V"));
    EXPECT_EQ(vector.x, 7.0f);
    EXPECT_EQ(vector.y, 8.0f);
    // The old text shows that a missing value empties the string and does not leave it as it was.
    std::string text = "old";
    vorn_engine::ReadLuaString(text, lua.GetGlobal("missing"));
    EXPECT_EQ(text, "");
    EXPECT_EQ(Height(lua), 0);
}

// A bare float or pair is written with six decimals, a named field with three, so 0.1234 comes out
// as 0.123. Colours are written alpha first, as ColorFromLua reads them.
TEST(LuaWriterTest, Patterns) {
    const std::pair<std::string, std::string> cases[] = {
        {vorn_engine::WriteLuaFloat(1.5f), "1.500000"},
        {vorn_engine::WriteLuaPair(1.0f, -2.25f), "{ 1.000000, -2.250000 }"},
        {vorn_engine::WriteLuaFloatField("speed", 0.1234f), "speed = 0.123;"},
        {vorn_engine::WriteLuaPairField("pos", 1.5f, 2.0f), "pos = { 1.500, 2.000 };"},
        {vorn_engine::WriteLuaColorField("color", ColorRGBA{1, 0, 0, 1}), "color = { 255, 255, 0, 0 };"},
        {vorn_engine::WriteLuaIntField("count", -42), "count = -42;"},
        {vorn_engine::WriteLuaStringField("name", "Tom"), "name = \"Tom\";"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // Output stops at 1023 characters, so a name of 2000 letters leaves no room for the value.
    EXPECT_EQ(vorn_engine::WriteLuaFloatField(std::string(2000, 'n'), 1.0f).size(), 1023u);
    EXPECT_EQ(vorn_engine::WriteLuaColorField(std::string(2000, 'n'), ColorRGBA{}).size(), 1023u);
}

// Each text is written as a field, run as Lua and read back. The last three try to end the string
// early; if one managed it, the rest would run as code and set the global that is checked at the
// end.
TEST(LuaWriterTest, StringFieldsReadBackAsTheSameTextAndNeverAsCode) {
    // The text with a nul gives its length, 10, because the constructor would otherwise stop at
    // the nul. In the one after it, digits follow control byte 1: written as a bare \1 they would
    // join the escape, and \123 reads back as an opening brace.
    const std::string texts[] = {
        "",
        "plain",
        "with \"quotes\"",
        "back\\slash\\",
        "two\nlines\r\n",
        "tab\there",
        std::string("nul\0inside", 10),
        "\x01" "23 digits after a control byte",
        "\x7f\x1b",
        "\xc3\x84rger \xe2\x9c\x93",
        "\"; injected = true; --",
        "]]; injected = true; --[[",
        "\\\"; injected = true; --",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        LuaState lua;
        ASSERT_EQ(lua.DoLuaString(vorn_engine::WriteLuaStringField("v", text)), 0);
        EXPECT_EQ(lua.GetGlobal("v").ToString(), text);
        EXPECT_TRUE(lua.GetGlobal("injected").IsNil());
    }
}

TEST(LuaStreamTest, DoStreamCodes) {
    LuaState lua;
    // Result 6 means that there was no stream to read, and nothing is pushed. Result 1 covers
    // syntax and run-time errors alike, with the message on top of the stack.
    EXPECT_EQ(lua.DoStream(nullptr), 6);
    EXPECT_EQ(lua.DoStream(std::make_shared<vorn_engine::ReadStream>("/no/such/file.lua")), 6);
    EXPECT_EQ(Height(lua), 0);

    // An empty chunk runs.
    EXPECT_EQ(lua.DoStream(Stream("")), 0);
    EXPECT_EQ(Height(lua), 0);

    EXPECT_EQ(lua.DoStream(Stream("X = 4 return 1, 2")), 0);
    // Both returned values stay on the stack, and clearing them is left to the caller.
    EXPECT_EQ(Height(lua), 2);
    lua_settop(lua.GetHandle(), 0);
    EXPECT_EQ(lua.GetGlobal("X").ToInt(), 4);

    EXPECT_EQ(lua.DoStream(Stream("X = ")), 1);
    EXPECT_THAT(lua_tostring(lua.GetHandle(), -1), HasSubstr("unexpected symbol"));
    lua_settop(lua.GetHandle(), 0);
    EXPECT_EQ(lua.DoStream(Stream("error('stop')")), 1);
    EXPECT_THAT(lua_tostring(lua.GetHandle(), -1), HasSubstr("stop"));
}

struct SavedCase {
    const char* name;
    std::string bytes;
    int result;
    const char* error;  // part of the error text; null when it ran
};

// Each failing chunk sets S last or not at all, so a nil S shows that it was stopped before its
// end. The sizes are chosen to meet one limit each: 8 bytes doubled 40 times would be 2^43 bytes,
// while 16 doublings of one byte make only 65536, which then have to be allocated again at every
// join.
TEST(LuaSavedStreamTest, DataRunsAnythingElseIsStopped) {
    const SavedCase cases[] = {
        {"tables of data", "S = { a = 1, b = { 'x', \"y\" }, c = -2.5e3, d = true }", 0, nullptr},
        {"syntax error", "S = {", 1, "expected"},
        {"endless loop", "while true do end S = 1", 1, "instruction budget exceeded"},
        {"recursion", "function f() return f() + 1 end S = f()", 1, nullptr},
        {"os", "os.execute('true') S = 1", 1, "global 'os'"},
        {"io", "io.open('x', 'w') S = 1", 1, "global 'io'"},
        {"loaders", "S = loadstring('return 1')", 1, "global 'loadstring'"},
        {"require", "require('socket') S = 1", 1, "global 'require'"},
        {"pcall cannot catch the budget", "pcall(function() while true do end end) S = 1", 1,
         "global 'pcall'"},
        {"memory", "local s = 'xxxxxxxx' for i = 1, 40 do s = s .. s end S = s", 1,
         "not enough memory"},
        // Few instructions, each building a long string: what the run may allocate stops them
        // long before the instruction count would, and the memory cap stops longer strings sooner.
        {"joins of a long string",
         "local s = 'x' for i = 1, 16 do s = s .. s end for i = 1, 1e7 do local t = s .. i end S = 1", 1,
         "not enough memory"},
        {"joins of a longer string",
         "local s = 'x' for i = 1, 20 do s = s .. s end for i = 1, 1e7 do local t = s .. i end S = 1", 1,
         "not enough memory"},
        // Few instructions, each comparing long strings and allocating nothing: the clock stops them.
        {"compares of long strings",
         "local s = 'x' for i = 1, 18 do s = s .. s end local t = s .. 'y' for i = 1, 1e7 do local b = s < t end S = 1",
         1, "time budget exceeded"},
        {"bytecode", vorn_test::Bytecode("S = 1"), 1, "binary chunk refused"},
    };
    for (const SavedCase& c : cases) {
        SCOPED_TRACE(c.name);
        LuaState lua(LuaLibraries::None);
        ASSERT_EQ(lua.DoSavedStream(Stream(c.bytes)), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(lua.GetGlobal("S").IsNil());
            if (c.error) {
                // The message is read from slot 1: the state is new for each case, and the handle
                // used for S has already given its slot back.
                EXPECT_THAT(lua_tostring(lua.GetHandle(), 1), HasSubstr(c.error));
            }
        }
    }
}

TEST(LuaStreamTest, AStreamWhoseBytesCannotBeReadIsNotRun) {
    // A stream that claims more bytes than it gives, as a file cut short while it is read.
    const auto short_stream = [] { return std::make_shared<vorn_test::StringStream>("S = 1", 100); };
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        LuaState lua(saved ? LuaLibraries::None : LuaLibraries::All);
        // The result is 1 and not 6, since the stream is there and only its reading fails. The
        // five bytes that did arrive would be a valid chunk, so the nil S proves that they were
        // not run.
        EXPECT_EQ(saved ? lua.DoSavedStream(short_stream()) : lua.DoStream(short_stream()), 1);
        EXPECT_THAT(lua_tostring(lua.GetHandle(), -1), HasSubstr("can't read the file"));
        EXPECT_TRUE(lua.GetGlobal("S").IsNil());
    }
}

TEST(LuaSavedStreamTest, BytecodeRunsElsewhereButNotAsASavedFile) {
    const std::string bytes = vorn_test::Bytecode("S = 5");
    LuaState full;
    ASSERT_EQ(full.DoStream(Stream(bytes)), 0);
    EXPECT_EQ(full.GetGlobal("S").ToInt(), 5);
    // Refused by the reader itself, even where the libraries could load it.
    LuaState guarded;
    EXPECT_EQ(guarded.DoSavedStream(Stream(bytes)), 1);
    EXPECT_TRUE(guarded.GetGlobal("S").IsNil());
}

TEST(LuaSavedStreamTest, OversizedStreamIsRefusedUnread) {
    LuaState lua(LuaLibraries::None);
    // The stream holds five bytes but claims 2^30. It must be refused by the claimed size alone,
    // and not being at its end afterwards shows that it was not read through.
    const auto huge = std::make_shared<vorn_test::StringStream>("S = 1", 1 << 30);
    EXPECT_EQ(lua.DoSavedStream(huge), 1);
    EXPECT_FALSE(huge->IsEof());
    EXPECT_EQ(lua.DoSavedStream(nullptr), 6);
}

TEST(LuaSavedStreamTest, TheBudgetIsPerRunAndTheStateStaysUsable) {
    LuaState lua(LuaLibraries::None);
    ASSERT_EQ(lua.DoSavedStream(Stream("while true do end")), 1);
    lua_settop(lua.GetHandle(), 0);
    // A loop well inside the budget, run twice, proves the count starts again.
    const std::string counted = "local n = 0 for i = 1, 200000 do n = n + 1 end S = n";
    ASSERT_EQ(lua.DoSavedStream(Stream(counted)), 0);
    ASSERT_EQ(lua.DoSavedStream(Stream(counted)), 0);
    EXPECT_EQ(lua.GetGlobal("S").ToInt(), 200000);
}

// Processor time of the thread that its chunk did not spend, as a stalled machine charges it.
void Stall() {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto end = now() + std::chrono::milliseconds(500);
    // The wait has to burn processor time: the thread's clock stands still while it sleeps, so
    // with a sleep in place of this loop almost no time would be charged.
    while (now() < end) {
    }
}

// A stream that stalls the thread while it is read.
class StallingStream : public vorn_test::StringStream {
public:
    using StringStream::StringStream;
    // The stall comes before the bytes are handed over, so it falls while the file is being loaded
    // and not while its chunk runs.
    int Read(void* buffer, int size) override {
        Stall();
        return StringStream::Read(buffer, size);
    }
};

// Half a second charged to the thread while a lawful file is read or run is the machine's doing,
// not the file's: it still reads, and the run after it keeps its own budgets.
TEST(LuaSavedStreamTest, AStallWhileAFileIsReadOrRunIsNoRefusal) {
    // Instructions enough for the clock to be read after the stall.
    const std::string counted = "local n = 0 for i = 1, 1000 do n = n + 1 end S = n";
    const std::pair<const char*, std::shared_ptr<vorn_engine::InputStream>> cases[] = {
        {"while read", std::make_shared<StallingStream>(counted)},
        {"while run", Stream("stall() " + counted)},
    };
    for (const auto& [where, stream] : cases) {
        SCOPED_TRACE(where);
        LuaState lua(LuaLibraries::None);
        // A state without libraries has no function that could wait, so the chunk gets this one as
        // a global. It returns 0 because it pushes no results.
        lua_register(lua.GetHandle(), "stall", [](lua_State*) {
            Stall();
            return 0;
        });
        ASSERT_EQ(lua.DoSavedStream(stream), 0) << lua_tostring(lua.GetHandle(), -1);
        EXPECT_EQ(lua.GetGlobal("S").ToInt(), 1000);
        lua_settop(lua.GetHandle(), 0);
        // An endless loop must now end on the instruction budget and not on the time budget, which
        // shows that the half second was not carried over into this run.
        EXPECT_EQ(lua.DoSavedStream(Stream("while true do end")), 1);
        EXPECT_THAT(lua_tostring(lua.GetHandle(), -1), HasSubstr("instruction budget exceeded"));
    }
}

// A process held still mid-run (a busy machine, a suspended laptop) is not a runaway chunk:
// the child reads a long but lawful file over and over while the parent stops it twice.
TEST(LuaSavedStreamTest, AProcessHeldStillMidRunStillReadsItsFile) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string counted = "local n = 0 for i = 1, 600000 do n = n + 1 end S = n";
        // The steady clock goes on while the process is stopped. The parent needs about 1200 ms
        // for its two rounds of 200 ms running and 400 ms stopped, so both pauses fall within
        // these 1500 ms.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < end) {
            LuaState lua(LuaLibraries::None);
            // The child leaves through _exit, which skips the exit handlers and buffered output it
            // has copied from the test process. Status 1 tells the parent that a file was refused.
            if (lua.DoSavedStream(Stream(counted)) != 0) _exit(1);
        }
        _exit(0);
    }
    for (int stop = 0; stop < 2; ++stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(kill(child, SIGSTOP), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Without this signal the child would stay stopped and the waitpid below would never
        // return.
        ASSERT_EQ(kill(child, SIGCONT), 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a file was refused after the pause";
}

class LuaLogTest : public vorn_test::EngineFixture {};

TEST_F(LuaLogTest, FailedScriptsAreLoggedOnceAndKeepWhatTheySet) {
    WriteProgramFile("vorn_title.lua", "TITLE = {}");
    ASSERT_TRUE(vorn_engine::InitCore());
    // What the start logged: a start after another in this process finds its resource types
    // registered already.
    const int start_errors = vorn_test::CountLines(ReadUserFile("game.log"), "| Error     |");
    WriteProgramFile("half.lua", "HALF = 1\nerror('broken here')\nOTHER = 2");
    LuaState lua;
    EXPECT_EQ(lua.DoLuaFile("missing.lua"), 1);
    EXPECT_EQ(lua.DoLuaFile("half.lua"), 1);
    // The error is on the second line of the script: what the first line set stays, and the third
    // is never reached.
    EXPECT_EQ(lua.GetGlobal("HALF").ToInt(), 1);
    EXPECT_TRUE(lua.GetGlobal("OTHER").IsNil());
    EXPECT_EQ(lua.DoLuaString("x = = 1"), 1);
    EXPECT_EQ(lua.DoStream(Stream("error('quiet')")), 1);
    // Of the four failures only DoStream leaves its message on the stack; DoLuaFile and
    // DoLuaString take theirs off again.
    EXPECT_EQ(Height(lua), 1);

    const std::string log = ReadUserFile("game.log");
    // Three new lines for four failures: DoStream reports through its result and the stack and
    // writes nothing to the log.
    EXPECT_EQ(vorn_test::CountLines(log, "| Error     |"), start_errors + 3) << log;
    EXPECT_EQ(vorn_test::CountLines(log, "| Error     | can't do lua file [missing.lua]. error: "
                                         "cannot open missing.lua"),
              1);
    EXPECT_EQ(vorn_test::CountLines(log, "can't do lua file [half.lua]. error: half.lua:2: broken here"), 1);
    EXPECT_EQ(vorn_test::CountLines(log, "can't do lua string [x = = 1]. error: "), 1);
}

TEST_F(LuaLogTest, SandboxedScriptsKeepTheirDataAndReachNothingElse) {
    ASSERT_TRUE(vorn_engine::InitCore());
    // The os and io cases would create this file if their calls went through, so its absence at
    // the end is checked as well as the error texts.
    const std::string marker = (root_ / "sandbox_escaped").string();
    // A pattern match runs inside a single C call, where no Lua instructions are counted. Thirty
    // optional letters before thirty fixed ones can take around 2^30 tries, so the budget could
    // not step in, and find has to be absent altogether.
    const SavedCase cases[] = {
        {"level data", "S = {} table.insert(S, math.floor(2.5)) S.t = string.format('%d', 3) .. ('x'):rep(2) .. #S", 0,
         nullptr},
        {"os", "os.execute('touch " + marker + "') S = 1", 1, "global 'os'"},
        {"io", "io.open('" + marker + "', 'w') S = 1", 1, "global 'io'"},
        {"dofile", "dofile('" + marker + "') S = 1", 1, "global 'dofile'"},
        {"loadstring", "loadstring('S = 1')()", 1, "global 'loadstring'"},
        {"load", "load(function() return nil end) S = 1", 1, "global 'load'"},
        {"require", "require('os') S = 1", 1, "global 'require'"},
        {"package", "package.loadlib('x', 'y') S = 1", 1, "global 'package'"},
        {"endless loop", "while true do end S = 1", 1, "budget exceeded"},
        {"pcall", "pcall(function() while true do end end) S = 1", 1, "global 'pcall'"},
        {"coroutine", "coroutine.wrap(function() while true do end end)() S = 1", 1, "global 'coroutine'"},
        {"metatable", "S = setmetatable({}, { __index = function() while true do end end })", 1,
         "global 'setmetatable'"},
        {"patterns", "S = ('a'):rep(30):find(('a?'):rep(30) .. ('a'):rep(30))", 1, "method 'find'"},
        {"memory", "local s = 'xxxxxxxx' for i = 1, 40 do s = s .. s end S = s", 1, "not enough memory"},
        {"most of the memory", "S = {} for i = 1, 6 do S[i] = ('x'):rep(3 * 1024 * 1024) .. i end", 1,
         "memory budget exceeded"},
        {"error", "S = 1 error('broken')", 1, "sandboxed.lua:1: broken"},
    };
    for (const SavedCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProgramFile("sandboxed.lua", c.bytes);
        LuaState lua(LuaLibraries::Sandboxed);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(lua.DoSandboxedFile("sandboxed.lua"), c.result);
        // A bound far above a loaded machine's time: the budget ends the script, not the test's limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        // Unlike DoSavedStream, this call leaves no message on the stack; the error text is looked
        // for in the log.
        EXPECT_EQ(Height(lua), 0);
        if (c.error) EXPECT_THAT(ReadUserFile("game.log"), HasSubstr(c.error));
        // The text is "3" from the format, "xx" from rep(2) and "1" for the single element
        // inserted into S.
        if (c.result == 0) EXPECT_EQ(lua.GetGlobal("S").GetField("t").ToString(), "3xx1");
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(LuaLogTest, ASandboxedScriptThatIsNoRegularFileIsRefusedAtOnce) {
    ASSERT_TRUE(vorn_engine::InitCore());
    // Opening a fifo for reading normally blocks until something opens it for writing, and nothing
    // here does. The script must therefore be refused by its file type, or the test would hang.
    ASSERT_EQ(::mkfifo((root_ / "program" / "fifo.lua").c_str(), 0600), 0);
    LuaState lua(LuaLibraries::Sandboxed);
    EXPECT_EQ(lua.DoSandboxedFile("fifo.lua"), 1);
    EXPECT_EQ(lua.DoSandboxedFile("missing.lua"), 1);
    EXPECT_EQ(vorn_test::CountLines(ReadUserFile("game.log"), "can't do lua file [fifo.lua]. error: not a readable file"), 1);
}

TEST_F(LuaLogTest, DataPathsWithBackslashesLoad) {
    ASSERT_TRUE(vorn_engine::InitCore());
    std::filesystem::create_directories(root_ / "program" / "data");
    WriteProgramFile("data/part.lua", "PART = 3");
    LuaState lua;
    // On this platform a backslash is an ordinary character in a file name, so the path has to be
    // converted before the file can be found under data.
    EXPECT_EQ(lua.DoLuaFile("data\\part.lua"), 0);
    EXPECT_EQ(lua.GetGlobal("PART").ToInt(), 3);
}

}  // namespace
