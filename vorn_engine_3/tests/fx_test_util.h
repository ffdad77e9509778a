// Lua tables for the fx tests: generators and motions loaded from table constructors.
#pragma once

#include "vorn_fx_motion.h"
#include "vorn_fx_value.h"
#include "vorn_lua.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn_test {

// The value of a Lua expression, held on the engine's stack while the StackValue lives.
inline vorn_engine::StackValue LuaValue(const std::string& expression) {
    EXPECT_EQ(vorn_engine::DoLuaString("fx_test_value = " + expression), 0) << expression;
    return vorn_engine::LuaState::Instance().GetGlobal("fx_test_value");
}

inline vorn_engine::ValueGenerator Generator(const std::string& table) {
    vorn_engine::ValueGenerator generator;
    vorn_engine::LoadValueGenerator(LuaValue(table), generator);
    return generator;
}

// A motion from its motion table, started between the points.
inline vorn_engine::FxMotionPtr Motion(const std::string& table, float x0, float y0, float x1, float y1) {
    vorn_engine::FxMotionPtr motion = vorn_engine::FxMotionRegistry::Instance().Create(LuaValue(table));
    if (motion) motion->Start(x0, y0, x1, y1);
    return motion;
}

}  // namespace vorn_test
