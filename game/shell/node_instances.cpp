/*
 * Keeps a fixed pool of scene nodes, each known to callers by an id rather than by its slot. The
 * clone and create functions all end in spawn, which takes a slot, makes the node, starts or
 * places it and adds it to the scene. node_instance_list_update later frees the slots of finished
 * instances and draws the layer. The used flag decides whether a slot's other fields mean
 * anything, so it is tested before they are read.
 */
#include "node_instances.h"

#include "node_ids.h"

#include "vorn_node_factory.h"
#include "vorn_scene.h"

#include <boost/function.hpp>

namespace {

// Scans from the start, so the lowest free slot is reused first and slot order says nothing about
// age.
int first_free_slot(const node_instance_list& list) {
    for (int i = 0; i < node_instance_slots; ++i)
        if (!list.used[i]) return i;
    return -1;
}

// The node is made only once a slot is known to be free: a full list creates nothing.
int spawn(node_instance_list& list, const boost::function<vorn_engine::NodePtr()>& make,
          const std::string& animation, bool has_position, bool has_end, float x, float y, float x1, float y1) {
    const int slot = first_free_slot(list);
    if (slot < 0) return -1;
    const vorn_engine::NodePtr node = make();
    list.nodes[slot] = node;
    list.used[slot] = true;
    // The id changes with every use of a slot, so an old id does not find the instance that now
    // occupies it. The first id after a counter of 0 is 1.
    const int id = next_node_id(list.id_counter);
    list.ids[slot] = id;
    node->SetLayer(list.layer, true);
    // Later instances sort above earlier ones within the layer.
    node->SetZ(static_cast<float>(id));
    // Decides which end condition the update applies: a finished animation, or a node no longer
    // alive.
    list.animated[slot] = !animation.empty();
    if (animation.empty()) {
        if (has_position) node->SetPosition(x, y, true);
    } else {
        node->StartFx(animation);
        // Without an end the end point is (0, 0), not the animation's own.
        if (has_position)
            node->GetFx()->StartMode(x, y, has_end ? x1 : 0.0f, has_end ? y1 : 0.0f,
                                     vorn_engine::Fx::START_RESTART_ALL);
    }
    // Added last, when layer, depth, position and animation are already set.
    vorn_engine::AddToScene(node, true);
    return id;
}

}  // namespace

// Overwriting with a fresh list drops the node pointers but takes nothing out of the scene;
// node_instance_remove_all does that.
void node_instance_list_destroy(node_instance_list& list) { list = node_instance_list(); }

void node_instance_list_reset(node_instance_list& list, int layer) {
    // Clearing the flags is enough to free the slots; stale ids and nodes stay behind them unread.
    // As the counter restarts, ids from before the reset are handed out again and must no longer
    // be used.
    list.used.fill(false);
    list.id_counter = 0;
    list.layer = layer;
}

int node_instance_clone(node_instance_list& list, const vorn_engine::NodePtr& prototype, const std::string& animation,
                        bool has_position, bool has_end, float x, float y, float x1, float y1) {
    // The lambda holds the prototype by reference, which is sound because spawn calls it before
    // returning.
    return spawn(list, [&prototype] { return prototype->Clone(true); }, animation, has_position, has_end, x, y, x1,
                 y1);
}

int node_instance_create(node_instance_list& list, const std::string& name, const std::string& animation,
                         bool has_position, bool has_end, float x, float y, float x1, float y1) {
    return spawn(list, [&name] { return vorn_engine::GetNodeByName(name); }, animation, has_position, has_end, x, y,
                 x1, y1);
}

int node_instance_clone_at_ex(node_instance_list& list, const vorn_engine::NodePtr& prototype,
                              const std::string& animation, float x, float y, float x1, float y1) {
    return node_instance_clone(list, prototype, animation, true, true, x, y, x1, y1);
}

int node_instance_clone_at(node_instance_list& list, const vorn_engine::NodePtr& prototype,
                           const std::string& animation) {
    // Without has_position the zeros are ignored and the node stays where its prototype put it.
    return node_instance_clone(list, prototype, animation, false, false, 0, 0, 0, 0);
}

int node_instance_create_at_ex2(node_instance_list& list, const std::string& name, const std::string& animation,
                                float x, float y, float x1, float y1) {
    return node_instance_create(list, name, animation, true, true, x, y, x1, y1);
}

int node_instance_create_at_ex(node_instance_list& list, const std::string& name, const std::string& animation,
                               float x, float y) {
    // has_end is false, so an animation runs from (x, y) to (0, 0).
    return node_instance_create(list, name, animation, true, false, x, y, 0, 0);
}

int node_instance_create_at(node_instance_list& list, const std::string& name, const std::string& animation) {
    return node_instance_create(list, name, animation, false, false, 0, 0, 0, 0);
}

bool node_instance_gone(const node_instance_list& list, int id) { return node_instance_find(list, id) < 0; }

int node_instance_find(const node_instance_list& list, int id) {
    // The flag is tested along with the id, since a freed slot still holds its last id.
    for (int i = 0; i < node_instance_slots; ++i)
        if (list.used[i] && list.ids[i] == id) return i;
    return -1;
}

void node_instance_remove(node_instance_list& list, int id) {
    const int slot = node_instance_find(list, id);
    if (slot < 0) return;
    // The node must leave the scene before the slot is freed, because a later spawn may overwrite
    // the pointer.
    vorn_engine::RemoveFromScene(list.nodes[slot], true);
    list.used[slot] = false;
}

void node_instance_remove_all(node_instance_list& list) {
    for (int i = 0; i < node_instance_slots; ++i) {
        if (!list.used[i]) continue;
        vorn_engine::RemoveFromScene(list.nodes[i], true);
        list.used[i] = false;
    }
    // Numbering restarts at 1, so ids held from before may come to name new instances.
    list.id_counter = 0;
}

void node_instance_list_update(node_instance_list& list) {
    for (int i = 0; i < node_instance_slots; ++i) {
        if (!list.used[i]) continue;
        const vorn_engine::NodePtr& node = list.nodes[i];
        if (list.animated[i]) {
            // An instance still playing is left alone. Once done, its node is told to die, as the
            // end of the animation does not by itself free the slot.
            if (!node_animation_done(node)) continue;
            node->Die(true);
        } else if (node->IsAlive()) {
            continue;
        }
        list.used[i] = false;
    }
    // Drawn after the sweep and even when the list is empty, since the layer may hold other nodes.
    vorn_engine::RenderSceneLayer(list.layer);
}

bool node_animation_done(vorn_engine::NodePtr node) {
    if (!node) return false;
    const vorn_engine::FxPtr& fx = node->GetFx();
    // A node without fx counts as done, so an animated slot whose fx is gone is freed rather than
    // kept for good.
    return !fx || fx->IsFinished();
}

void node_render(const vorn_engine::NodePtr& node) {
    if (node) vorn_engine::UpdateAndRenderNode(node);
}
