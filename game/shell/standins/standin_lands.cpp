// Lands f2 to f4 as stand-ins: the recorded call names and the shared backdrop.
#include "standin_lands.h"

#include "depth_draw_queue.h"
#include "standin_record.h"

#include "vorn_node_factory.h"

namespace {

// One node serves all three lands: each build call fetches it again, and standin_lands_release
// drops it for all of them.
vorn_engine::NodePtr backdrop;

void build(const char* call) {
    standin_record(call);
    backdrop = vorn_engine::GetNodeByName("standin_backdrop");
}

void render(const char* call) {
    standin_record(call);
    // Queued rather than drawn here, so it shows when the queue is drawn.
    if (backdrop) depth_draw_queue_add_back(backdrop);
}

}  // namespace

// Pastes the number into both the function names and the recorded strings: STANDIN_LAND(2) defines
// land_f2_build, which records "land_f2_build".
#define STANDIN_LAND(n)                                                                    \
    void land_f##n##_build() { build("land_f" #n "_build"); }                              \
    void land_f##n##_render() { render("land_f" #n "_render"); }                           \
    void land_f##n##_update() { standin_record("land_f" #n "_update"); }                   \
    void land_f##n##_feature_event(int, int) { standin_record("land_f" #n "_feature_event"); }

STANDIN_LAND(2)
STANDIN_LAND(3)
STANDIN_LAND(4)

void standin_lands_release() { backdrop.reset(); }
