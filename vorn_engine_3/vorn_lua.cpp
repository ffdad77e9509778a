#include "vorn_lua.h"

#include "folders.h"
#include "vorn_file.h"
#include "vorn_log.h"

#include <boost/format.hpp>

#include <lua.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace vorn_engine {

namespace {

// A saved file is a few tables of settings or progress; these bounds are far above that
// and far below what would stall the start or exhaust the machine. One instruction can copy
// a whole string: the small memory cap keeps such copies short, and what a run may allocate
// in all stops the chunks that build one long string after another.
const int kSavedInstructionBudget = 5000000;
const int kSavedSizeLimit = 256 << 10;
const size_t kSavedMemoryLimit = 4u << 20;
// A sandboxed script's tables stay in its state for the whole level.
const size_t kSandboxMemoryLimit = 32u << 20;
// Allocations of one run, freed ones not given back, in memory caps.
const size_t kRunAllocationsPerMemoryLimit = 16;
// The last resort, for instructions that each compare or copy long strings without allocating.
// The time this thread spends in its own code: a busy machine's waits and the kernel's work for
// the thread (page faults, reclaim under memory pressure) are not counted, and what the chunk
// allocates has a budget of its own. It is still far above what a lawful file needs.
const std::chrono::milliseconds kSavedTimeBudget(2000);
// Instructions between two looks at the budgets: few, so that the joins run in between stay
// far below the time budget.
const int kHookInterval = 20;
// Hooks between two readings of the clock, a system call each.
const int kHooksPerClockReading = 32;

// The budgets of the saved chunk running on this thread.
struct SavedRun {
    std::chrono::nanoseconds deadline{0};
    int hooks_left = 0;
};
thread_local SavedRun* current_run = nullptr;

// Marks a slot that no StackValue owns any more; only its address matters.
char kReleasedSlot = 0;

// Runs outside a protected call, where Lua ends the program after this returns.
int LuaPanicHandler(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    VORN_LOG(LOG_ERROR, text ? text : "");
    return 0;
}

// The count hook stops the chunk once a budget is spent; nothing in a saved file can catch it.
// Processor time this thread has used in user mode.
std::chrono::nanoseconds ThreadTime() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec) + std::chrono::microseconds(usage.ru_utime.tv_usec);
}

void StopRunawayChunk(lua_State* state, lua_Debug*) {
    if (!current_run) return;
    if (--current_run->hooks_left <= 0) luaL_error(state, "instruction budget exceeded");
    if (current_run->hooks_left % kHooksPerClockReading == 0 && ThreadTime() > current_run->deadline)
        luaL_error(state, "time budget exceeded");
}

// log_error(text) of the program's own scripts: one Error line in the engine log.
int LogErrorFromScript(lua_State* state) {
    VORN_LOG(LOG_ERROR, luaL_checkstring(state, 1));
    return 0;
}

void RequireTable(lua_State* state, int index, int slots) {
    if (lua_type(state, index) != LUA_TTABLE || !lua_checkstack(state, slots)) throw Lua::Error();
}

// The error text on the top, or a stand-in when the error object is not a string.
std::string TopErrorText(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    return text ? text : "(error object is not a string)";
}

std::string CutWriter(const boost::format& format) {
    std::string text = format.str();
    if (text.size() > 1023) text.resize(1023);
    return text;
}

// Quotes, backslashes and control bytes escaped, so the text reads back as it was and
// can never end the literal.
std::string QuoteLuaText(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Three digits always, so a digit that follows is not taken into the escape.
                if (c < 0x20 || c == 0x7F)
                    out += (boost::format("\\%1$03d") % static_cast<unsigned>(c)).str();
                else
                    out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

namespace Lua {

StackValue::StackValue(lua_State* state, int index)
    : state_(state), index_(index), prev_(this), next_(this) {}

StackValue::StackValue(const StackValue& other)
    : state_(other.state_), index_(other.index_), prev_(this), next_(this) {
    Join(other);
}

StackValue& StackValue::operator=(const StackValue& other) {
    if (this == &other) return *this;
    Leave();
    state_ = other.state_;
    index_ = other.index_;
    Join(other);
    return *this;
}

StackValue::~StackValue() { Leave(); }

void StackValue::Join(const StackValue& other) {
    prev_ = &other;
    next_ = other.next_;
    other.next_->prev_ = this;
    other.next_ = this;
}

void StackValue::Leave() {
    if (next_ != this) {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = this;
        return;
    }
    // The last copy: the slot gets the sentinel, and the run of sentinels on the top goes.
    if (index_ < 1 || index_ > lua_gettop(state_)) return;
    lua_pushlightuserdata(state_, &kReleasedSlot);
    lua_replace(state_, index_);
    int count = 0;
    for (int i = lua_gettop(state_); i >= 1; --i) {
        if (!lua_islightuserdata(state_, i) || lua_touserdata(state_, i) != &kReleasedSlot) break;
        ++count;
    }
    lua_settop(state_, -count - 1);
}

StackValue StackValue::GetField(const std::string& key) const {
    RequireTable(state_, index_, 1);
    lua_pushstring(state_, key.c_str());
    lua_gettable(state_, index_);
    return StackValue(state_, lua_gettop(state_));
}

StackValue StackValue::GetAt(int index) const {
    RequireTable(state_, index_, 1);
    lua_pushnumber(state_, index);
    lua_gettable(state_, index_);
    return StackValue(state_, lua_gettop(state_));
}

std::vector<std::string> StackValue::GetKeys() const {
    RequireTable(state_, index_, 2);
    std::vector<std::string> keys;
    lua_pushnil(state_);
    // lua_next walks in next's order; keys other than strings are skipped, untouched.
    while (lua_next(state_, index_) != 0) {
        if (lua_type(state_, -2) == LUA_TSTRING) {
            size_t length = 0;
            const char* key = lua_tolstring(state_, -2, &length);
            keys.emplace_back(key, length);
        }
        lua_pop(state_, 1);
    }
    return keys;
}

std::vector<std::pair<int, double>> StackValue::GetNumbersByIndex() const {
    RequireTable(state_, index_, 2);
    std::vector<std::pair<int, double>> entries;
    lua_pushnil(state_);
    while (lua_next(state_, index_) != 0) {
        // lua_type, unlike lua_isnumber, leaves out texts that read as numbers.
        if (lua_type(state_, -2) == LUA_TNUMBER && lua_type(state_, -1) == LUA_TNUMBER) {
            const double key = lua_tonumber(state_, -2);
            if (key == std::floor(key) && key >= INT_MIN && key <= INT_MAX)
                entries.emplace_back(static_cast<int>(key), lua_tonumber(state_, -1));
        }
        lua_pop(state_, 1);
    }
    return entries;
}

int StackValue::ToInt() const {
    const double n = lua_tonumber(state_, index_);
    // Saved files may hold anything; out-of-range numbers clamp instead of overflowing.
    if (n != n) return 0;
    if (n >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (n <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(n);
}

double StackValue::ToNumber() const { return lua_tonumber(state_, index_); }

bool StackValue::ToBool() const {
    if (lua_type(state_, index_) == LUA_TBOOLEAN) return lua_toboolean(state_, index_) != 0;
    return lua_tonumber(state_, index_) != 0;
}

std::string StackValue::ToString() const {
    if (!lua_isstring(state_, index_)) return std::string();
    size_t length = 0;
    const char* text = lua_tolstring(state_, index_, &length);
    return std::string(text, length);
}

int StackValue::Length() const { return static_cast<int>(lua_objlen(state_, index_)); }

bool StackValue::IsNumber() const { return lua_isnumber(state_, index_) != 0; }

int StackValue::Type() const { return lua_type(state_, index_); }

}  // namespace Lua

struct LuaState::MemoryBudget {
    size_t used = 0;
    size_t limit = kSavedMemoryLimit;
    // What the running chunk may still allocate; no bound between runs.
    size_t run_allocations_left = SIZE_MAX;
};

namespace {

// What a sandboxed script may not reach: files and other code (dofile, load*), protected calls
// that would catch the budgets' errors, metatables whose functions would run unbounded when the
// program reads a table, and coroutines, which run outside the count hook.
const char* const kSandboxRemovedGlobals[] = {"dofile", "loadfile", "load", "loadstring", "pcall", "xpcall",
                                              "setmetatable", "getmetatable", "setfenv", "getfenv",
                                              "newproxy", "coroutine", "module", "require", "print"};
// Pattern matching can take exponential time, or exhaust the C stack, in one instruction.
const char* const kSandboxRemovedStringFunctions[] = {"find", "match", "gmatch", "gsub", "dump"};

void OpenLibrary(lua_State* state, lua_CFunction open, const char* name) {
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

void RemoveFields(lua_State* state, int table, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        lua_pushnil(state);
        lua_setfield(state, table, names[i]);
    }
}

}  // namespace

void LuaState::OpenSandboxLibraries() {
    OpenLibrary(state_, luaopen_base, "");
    OpenLibrary(state_, luaopen_table, LUA_TABLIBNAME);
    OpenLibrary(state_, luaopen_string, LUA_STRLIBNAME);
    OpenLibrary(state_, luaopen_math, LUA_MATHLIBNAME);
    RemoveFields(state_, LUA_GLOBALSINDEX, kSandboxRemovedGlobals, std::size(kSandboxRemovedGlobals));
    // The strings' metatable indexes this same table, so method calls lose them too.
    lua_getglobal(state_, LUA_STRLIBNAME);
    RemoveFields(state_, lua_gettop(state_), kSandboxRemovedStringFunctions, std::size(kSandboxRemovedStringFunctions));
    lua_pop(state_, 1);
}

LuaState::LuaState(LuaLibraries libraries) : state_(nullptr) {
    if (libraries == LuaLibraries::All) {
        state_ = luaL_newstate();
    } else {
        memory_ = std::make_unique<MemoryBudget>();
        if (libraries == LuaLibraries::Sandboxed) memory_->limit = kSandboxMemoryLimit;
        // Lua 5.1 passes old_size 0 for a new block, so the sum stays exact.
        auto bounded = [](void* budget, void* block, size_t old_size, size_t new_size) -> void* {
            auto& memory = *static_cast<MemoryBudget*>(budget);
            if (new_size == 0) {
                std::free(block);
                memory.used -= old_size;
                return nullptr;
            }
            const size_t growth = new_size > old_size ? new_size - old_size : 0;
            if (growth > 0 && (memory.used - old_size + new_size > memory.limit || growth > memory.run_allocations_left))
                return nullptr;
            void* grown = std::realloc(block, new_size);
            if (grown) {
                memory.used = memory.used - old_size + new_size;
                memory.run_allocations_left -= growth;
            }
            return grown;
        };
        state_ = lua_newstate(bounded, memory_.get());
    }
    if (!state_) throw Lua::Error();
    lua_atpanic(state_, LuaPanicHandler);
    if (libraries == LuaLibraries::All) {
        luaL_openlibs(state_);
        lua_register(state_, "log_error", LogErrorFromScript);
    }
    if (libraries == LuaLibraries::Sandboxed) OpenSandboxLibraries();
}

LuaState::~LuaState() { lua_close(state_); }

LuaState& LuaState::Instance() {
    static LuaState instance;
    return instance;
}

StackValue LuaState::GetGlobal(const std::string& name) {
    lua_getfield(state_, LUA_GLOBALSINDEX, name.c_str());
    return StackValue(state_, lua_gettop(state_));
}

int LuaState::DoLuaFile(const std::string& path) {
    if (luaL_loadfile(state_, platform::NormalizePath(path).c_str()) == 0 &&
        lua_pcall(state_, 0, 0, 0) == 0)
        return 0;
    VORN_LOGF(LOG_ERROR, boost::format("can't do lua file [%1%]. error: %2%") % path %
                             TopErrorText(state_));
    lua_pop(state_, 1);
    return 1;
}

int LuaState::DoLuaString(const std::string& source) {
    if (luaL_loadstring(state_, source.c_str()) == 0 && lua_pcall(state_, 0, 0, 0) == 0) return 0;
    VORN_LOGF(LOG_ERROR, boost::format("can't do lua string [%1%]. error: %2%") % source %
                             TopErrorText(state_));
    lua_pop(state_, 1);
    return 1;
}

int LuaState::DoStream(const std::shared_ptr<InputStream>& stream) { return RunChunk(stream, false); }

int LuaState::DoSavedStream(const std::shared_ptr<InputStream>& stream) {
    return RunChunk(stream, true);
}

int LuaState::RunChunk(const std::shared_ptr<InputStream>& stream, bool saved, const char* chunk_name) {
    if (!stream || !stream->IsOpen()) return 6;
    if (saved && stream->GetSize() > kSavedSizeLimit) {
        lua_pushstring(state_, "saved file too large");
        return 1;
    }
    const MemoryStream memory(*stream);
    // An empty stream is an empty chunk; one whose bytes could not be read is no chunk at all.
    if (stream->GetSize() > 0 && !memory.IsOpen()) {
        lua_pushstring(state_, "can't read the file");
        return 1;
    }
    const char* data = memory.IsOpen() ? memory.GetData() : "";
    const size_t size = static_cast<size_t>(memory.GetSize());
    // Bytecode skips the parser's checks and can crash the virtual machine.
    if (saved && size > 0 && data[0] == LUA_SIGNATURE[0]) {
        lua_pushstring(state_, "binary chunk refused");
        return 1;
    }
    if (luaL_loadbuffer(state_, data, size, chunk_name) != 0) return 1;
    // The budgets count the run alone: reading and parsing are bounded by the size limit.
    SavedRun run;
    if (saved) {
        run.deadline = ThreadTime() + kSavedTimeBudget;
        run.hooks_left = kSavedInstructionBudget / kHookInterval;
        current_run = &run;
        lua_sethook(state_, StopRunawayChunk, LUA_MASKCOUNT, kHookInterval);
        if (memory_) memory_->run_allocations_left = memory_->limit * kRunAllocationsPerMemoryLimit;
    }
    const int result = lua_pcall(state_, 0, LUA_MULTRET, 0);
    if (saved) {
        if (memory_) memory_->run_allocations_left = SIZE_MAX;
        lua_sethook(state_, nullptr, 0, 0);
        current_run = nullptr;
    }
    return result == 0 ? 0 : 1;
}

int LuaState::DoSandboxedFile(const std::string& path) {
    int result = RunChunk(OpenProgramFile(path), true, ("@" + path).c_str());
    if (result == 0 && memory_ && memory_->used > memory_->limit / 2) {
        lua_pushstring(state_, "memory budget exceeded");
        result = 1;
    }
    if (result == 0) return 0;
    VORN_LOGF(LOG_ERROR, boost::format("can't do lua file [%1%]. error: %2%") % path %
                             (result == 6 ? std::string("not a readable file") : TopErrorText(state_)));
    if (result == 1) lua_pop(state_, 1);
    return 1;
}

bool RunSavedFile(LuaState& lua, FileSystem& files, const std::string& name) {
    const int result = lua.DoSavedStream(files.OpenRead(name));
    if (result == 1)
        VORN_LOGF(LOG_ERROR, boost::format("can't read saved file [%1%]. error: %2%") % files.Join(name) %
                                 TopErrorText(lua.GetHandle()));
    return result == 0;
}

LuaRect ReadLuaRect(const StackValue& table) {
    LuaRect rect;
    rect.x1 = static_cast<float>(table.GetAt(1).ToNumber());
    rect.y1 = static_cast<float>(table.GetAt(2).ToNumber());
    rect.x2 = static_cast<float>(table.GetAt(3).ToNumber());
    rect.y2 = static_cast<float>(table.GetAt(4).ToNumber());
    return rect;
}

LuaVector ReadLuaVector(const StackValue& table) {
    LuaVector vector;
    vector.x = static_cast<float>(table.GetAt(1).ToNumber());
    vector.y = static_cast<float>(table.GetAt(2).ToNumber());
    return vector;
}

void ReadLuaString(std::string& target, const StackValue& value) { target = value.ToString(); }

ColorRGBA ColorFromArgb(uint32_t argb) {
    const float scale = 1.0f / 255.0f;
    ColorRGBA color;
    color.r = static_cast<float>((argb >> 16) & 0xFF) * scale;
    color.g = static_cast<float>((argb >> 8) & 0xFF) * scale;
    color.b = static_cast<float>(argb & 0xFF) * scale;
    color.a = static_cast<float>(argb >> 24) * scale;
    return color;
}

namespace {

// Channels outside 0 to 1 clamp to a byte instead of spilling into their neighbours.
uint32_t ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<uint32_t>(scaled);
}

}  // namespace

uint32_t ColorToArgb(const ColorRGBA& color) {
    return (ChannelByte(color.a) << 24) + (ChannelByte(color.r) << 16) +
           (ChannelByte(color.g) << 8) + ChannelByte(color.b);
}

ColorRGBA ColorFromLua(const StackValue& table) {
    const auto byte = [&table](int index) { return static_cast<uint32_t>(table.GetAt(index).ToInt()); };
    return ColorFromArgb((byte(1) << 24) + (byte(2) << 16) + (byte(3) << 8) + byte(4));
}

std::string WriteLuaFloat(float v) { return (boost::format("%f") % v).str(); }

std::string WriteLuaPair(float a, float b) { return (boost::format("{ %f, %f }") % a % b).str(); }

std::string WriteLuaFloatField(const std::string& name, float v) {
    return CutWriter(boost::format("%s = %.3f;") % name % v);
}

std::string WriteLuaPairField(const std::string& name, float a, float b) {
    return CutWriter(boost::format("%s = { %.3f, %.3f };") % name % a % b);
}

std::string WriteLuaColorField(const std::string& name, const ColorRGBA& color) {
    const uint32_t argb = ColorToArgb(color);
    return CutWriter(boost::format("%s = { %d, %d, %d, %d };") % name % (argb >> 24) %
                     ((argb >> 16) & 0xFF) % ((argb >> 8) & 0xFF) % (argb & 0xFF));
}

std::string WriteLuaIntField(const std::string& name, int32_t n) {
    return (boost::format("%1% = %2%;") % name % n).str();
}

std::string WriteLuaStringField(const std::string& name, const std::string& text) {
    return (boost::format("%1% = %2%;") % name % QuoteLuaText(text)).str();
}

std::string WriteLuaString(const std::string& text) { return QuoteLuaText(text); }

}  // namespace vorn_engine
