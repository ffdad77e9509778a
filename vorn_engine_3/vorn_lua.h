// The engine's door to Lua: LuaState owns one Lua state and runs scripts in it;
// StackValue refers to one value on its stack and reads sub-values and conversions.
// A missing key or nil reads as 0, false, "" and type 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct lua_State;

namespace vorn_engine {

class FileSystem;
class InputStream;

namespace Lua {

// Thrown when a value that is not a table is indexed, or a state cannot be made.
class Error {};

// Lua 5.1's type codes, as StackValue::Type gives them.
enum Type : int {
    TYPE_NIL = 0,
    TYPE_BOOLEAN = 1,
    TYPE_LIGHTUSERDATA = 2,
    TYPE_NUMBER = 3,
    TYPE_STRING = 4,
    TYPE_TABLE = 5,
    TYPE_FUNCTION = 6,
};

// One slot of a Lua stack. Copies share the slot; the last copy to go releases it.
class StackValue {
public:
    StackValue(lua_State* state, int index);
    StackValue(const StackValue& other);
    StackValue& operator=(const StackValue& other);
    ~StackValue();

    // Sub-value by key or 1-based index; throws Error when this is not a table.
    StackValue GetField(const std::string& key) const;
    StackValue GetAt(int index) const;
    // The string keys of a table, in the order of Lua's next.
    std::vector<std::string> GetKeys() const;
    // The entries of a table with a whole-number key and a number value, in the order of
    // Lua's next: a sparse table read in one walk instead of a lookup per index.
    std::vector<std::pair<int, double>> GetNumbersByIndex() const;

    int ToInt() const;
    double ToNumber() const;
    bool ToBool() const;
    std::string ToString() const;
    int Length() const;
    int Type() const;
    bool IsTable() const { return Type() == TYPE_TABLE; }
    bool IsNil() const { return Type() == TYPE_NIL; }
    // A number, or a text that holds one (what ToInt and ToNumber read as a number).
    bool IsNumber() const;

    lua_State* GetState() const { return state_; }
    int GetIndex() const { return index_; }

private:
    void Join(const StackValue& other);
    void Leave();

    lua_State* state_;
    int index_;
    mutable const StackValue* prev_;
    mutable const StackValue* next_;
};

}  // namespace Lua

using Lua::StackValue;

// Which libraries a state opens.
enum class LuaLibraries {
    All,   // the program's own scripts, with log_error(text) for an Error line in the engine log
    None,  // saved files from the per-user folder: data only, no functions, bounded memory
    // Level, background and land scripts, which a player may edit: the base functions, math,
    // table and string without pattern matching; nothing that reaches files, the system, other
    // code, metatables or a way to catch the budgets' errors; bounded memory.
    Sandboxed,
};

class LuaState {
public:
    explicit LuaState(LuaLibraries libraries = LuaLibraries::All);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // The engine's shared state, made on first use.
    static LuaState& Instance();

    StackValue GetGlobal(const std::string& name);
    lua_State* GetHandle() const { return state_; }

    // Runs a script file; 0 on success, 1 on failure (logged).
    int DoLuaFile(const std::string& path);
    // Runs source text; 0 on success, 1 on failure (logged).
    int DoLuaString(const std::string& source);
    // Runs a whole stream; 6 when it is missing or not open, 1 on failure, 0 on success.
    // Nothing is logged: the caller decides. On failure the error text is left on the stack,
    // on success what the chunk returned.
    int DoStream(const std::shared_ptr<InputStream>& stream);
    // DoStream for a saved file of the per-user folder, which anyone may have edited:
    // oversized files and bytecode are refused, and the run is cut off after a fixed number
    // of instructions or, as a last resort, two seconds of this thread's processor time.
    // Meant for a LuaState(LuaLibraries::None), whose memory is bounded too, and so is what
    // one run may allocate in all.
    int DoSavedStream(const std::shared_ptr<InputStream>& stream);
    // Runs a program file as DoSavedStream runs a saved file (regular files only, the same
    // budgets), for a LuaState(LuaLibraries::Sandboxed); one that leaves more than half the
    // state's memory in use fails too, so that later reads never run out. 0 on success, 1 on
    // failure (logged with the path and the reason).
    int DoSandboxedFile(const std::string& path);

private:
    struct MemoryBudget;
    // chunk_name, when given, names the chunk in error texts ("@path" for a file).
    int RunChunk(const std::shared_ptr<InputStream>& stream, bool saved, const char* chunk_name = nullptr);

    void OpenSandboxLibraries();

    std::unique_ptr<MemoryBudget> memory_;
    lua_State* state_;
};

// Runs the saved file name of files with DoSavedStream; true when it ran. A file that is there
// but refused is logged with the reason (the error text stays on the stack); a missing one is not.
bool RunSavedFile(LuaState& lua, FileSystem& files, const std::string& name);

// Free functions of the engine header, used by engine and game readers.
inline int DoLuaFile(const std::string& path) { return LuaState::Instance().DoLuaFile(path); }
inline int DoLuaString(const std::string& source) { return LuaState::Instance().DoLuaString(source); }

struct ColorRGBA {
    float r = 1, g = 1, b = 1, a = 1;
};

struct LuaRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct LuaVector {
    float x = 0, y = 0;
};

LuaRect ReadLuaRect(const StackValue& table);
LuaVector ReadLuaVector(const StackValue& table);
void ReadLuaString(std::string& target, const StackValue& value);
ColorRGBA ColorFromArgb(uint32_t argb);
// Channels outside 0 to 1 are clamped to their byte.
uint32_t ColorToArgb(const ColorRGBA& color);
ColorRGBA ColorFromLua(const StackValue& table);

std::string WriteLuaFloat(float v);
std::string WriteLuaPair(float a, float b);
std::string WriteLuaFloatField(const std::string& name, float v);
std::string WriteLuaPairField(const std::string& name, float a, float b);
std::string WriteLuaColorField(const std::string& name, const ColorRGBA& color);
std::string WriteLuaIntField(const std::string& name, int32_t n);
// The text as an escaped Lua string literal: any text reads back the same, none runs as code.
std::string WriteLuaStringField(const std::string& name, const std::string& text);
// The same literal alone, quotes included, for writers that lay out their own lines.
std::string WriteLuaString(const std::string& text);

}  // namespace vorn_engine
