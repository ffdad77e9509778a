// The safe reader of saved files on any bytes: it must refuse or run them as data, never crash.
#include "test_streams.h"

#include "vorn_lua.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vorn_engine::LuaState lua(vorn_engine::LuaLibraries::None);
    lua.DoSavedStream(vorn_test::Stream(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
