// The game's side of a frame as far as the node cursor needs it: the scene steps, and the
// cursor's layer is drawn.
#pragma once

#include "vorn_cursor.h"
#include "vorn_scene.h"

namespace vorn_test {

inline bool SceneStep() {
    vorn_engine::SceneFrame();
    return false;
}

inline bool DrawCursorLayer() {
    vorn_engine::RenderSceneLayer(vorn_engine::kCursorLayer);
    return false;
}

}  // namespace vorn_test
