// Helpers for tests of the Lua layer and the saved files.
#pragma once

#include "vorn_file.h"
#include "vorn_lua.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace vorn_test {

// An open input stream over a string; size can be overstated to fake a huge file.
class StringStream : public vorn_engine::InputStream {
public:
    explicit StringStream(std::string bytes, int reported_size = -1)
        : bytes_(std::move(bytes)),
          size_(reported_size < 0 ? static_cast<int>(bytes_.size()) : reported_size) {}
    int Read(void* buffer, int size) override {
        const size_t count = std::min(static_cast<size_t>(size), bytes_.size() - cursor_);
        std::memcpy(buffer, bytes_.data() + cursor_, count);
        cursor_ += count;
        return count == static_cast<size_t>(size) ? 1 : 0;
    }
    bool IsEof() const override { return cursor_ == bytes_.size(); }
    int GetSize() const override { return size_; }
    bool IsOpen() const override { return true; }

private:
    std::string bytes_;
    int size_;
    size_t cursor_ = 0;
};

inline std::shared_ptr<vorn_engine::InputStream> Stream(const std::string& bytes) {
    return std::make_shared<StringStream>(bytes);
}

// Lua bytecode of a source chunk, made by a full state.
inline std::string Bytecode(const std::string& source) {
    vorn_engine::LuaState lua;
    lua.DoLuaString("BYTES = string.dump(assert(loadstring([==[" + source + "]==])))");
    return lua.GetGlobal("BYTES").ToString();
}

// Lines of a log text that contain the needle.
inline int CountLines(const std::string& log, const std::string& needle) {
    int count = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        if (log.substr(start, end - start).find(needle) != std::string::npos) ++count;
        start = end + 1;
    }
    return count;
}

}  // namespace vorn_test
