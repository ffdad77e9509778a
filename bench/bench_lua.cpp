// Reading a large descriptor table through StackValue, as the node factory does.
#include "vorn_lua.h"

#include <benchmark/benchmark.h>

#include <boost/format.hpp>

#include <string>

namespace {

// The script, the lookup loop and both item counts use this number, so the rates stay right when
// it changes.
const int kNodes = 10000;

// NODES keyed by name, each with the usual descriptor fields and a child list.
std::string NodesScript() {
    std::string script = "NODES = {\n";
    // The index is the key, the id's number and x, while the remainders vary the other fields:
    // node_9 gets type 1, layer 4 and vivid 1, a number and not a Lua boolean.
    for (int i = 0; i < kNodes; ++i)
        script += (boost::format("node_%1% = { type = %2%, id = \"n%1%\", layer = %3%, vivid = %4%, "
                                 "node_data = { x = %1%, y = 2, z = 0.5, angle = 90, color = { 255, 128, 64, 32 } }, "
                                 "children = { \"a\", \"b\" } },\n") %
                   i % (i % 8) % (i % 5) % (i % 2))
                      .str();
    return script + "}\n";
}

vorn_engine::LuaState& Loaded() {
    static vorn_engine::LuaState lua;
    // A static initialiser runs the script on the first call alone, so both benchmarks read one
    // table, built before their timed loops.
    static const bool loaded = lua.DoLuaString(NodesScript()) == 0;
    (void)loaded;
    return lua;
}

void BM_ReadEveryDescriptor(benchmark::State& state) {
    vorn_engine::LuaState& lua = Loaded();
    for (auto _ : state) {
        const vorn_engine::StackValue nodes = lua.GetGlobal("NODES");
        double sum = 0;
        for (int i = 0; i < kNodes; ++i) {
            // Building the key string is timed along with the lookup.
            const vorn_engine::StackValue node = nodes.GetField("node_" + std::to_string(i));
            const vorn_engine::StackValue data = node.GetField("node_data");
            sum += node.GetField("type").ToInt() + node.GetField("layer").ToInt() +
                   node.GetField("vivid").ToBool() + node.GetField("id").Length() +
                   data.GetField("x").ToNumber() + data.GetField("angle").ToNumber() +
                   vorn_engine::ColorFromLua(data.GetField("color")).r +
                   node.GetField("children").Length();
        }
        // Every value read goes into the sum, and keeping the sum stops the compiler from dropping
        // the reads.
        benchmark::DoNotOptimize(sum);
    }
    // An item is a whole node, not a field.
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_ReadEveryDescriptor)->Unit(benchmark::kMillisecond);

void BM_ListDescriptorNames(benchmark::State& state) {
    vorn_engine::LuaState& lua = Loaded();
    for (auto _ : state) {
        // The vector is made anew each pass, so its allocations are timed too.
        const std::vector<std::string> names = lua.GetGlobal("NODES").GetKeys();
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_ListDescriptorNames)->Unit(benchmark::kMillisecond);

}  // namespace
