/*
 * A new effect takes the lowest free slot and drawing goes in slot order, so an effect in a reused
 * low slot is drawn before older ones above it.
 */
#include "effect_pool.h"

#include "node_ids.h"

#include "vorn_node_factory.h"

void fx_node_pool_destroy(fx_node_pool& pool) { pool = fx_node_pool(); }

void fx_node_pool_clear(fx_node_pool& pool) {
    pool.used.fill(false);
    pool.id_counter = 0;
}

int fx_node_pool_spawn(fx_node_pool& pool, const std::string& name) {
    for (int i = 0; i < fx_node_pool_slots; ++i) {
        if (pool.used[i]) continue;
        pool.nodes[i] = vorn_engine::GetNodeByName(name);
        pool.used[i] = true;
        pool.ids[i] = next_node_id(pool.id_counter);
        return pool.ids[i];
    }
    return -1;
}

void fx_node_pool_render(fx_node_pool& pool) {
    for (int i = 0; i < fx_node_pool_slots; ++i) {
        if (!pool.used[i]) continue;
        vorn_engine::UpdateAndRenderNode(pool.nodes[i]);
        // Tested after the draw, so a node that ends in this update still gets its call.
        if (!pool.nodes[i]->IsAlive()) pool.used[i] = false;
    }
}
