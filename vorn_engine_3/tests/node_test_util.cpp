/*
 * Assigns the given text to the Lua global FX and records a fatal failure if that chunk returns
 * nonzero.
 */
#include "node_test_util.h"

#include "vorn_lua.h"

#include <gtest/gtest.h>

namespace vorn_test {

void SetFxTable(const std::string& lua) { ASSERT_EQ(vorn_engine::DoLuaString("FX = " + lua), 0); }

}  // namespace vorn_test
