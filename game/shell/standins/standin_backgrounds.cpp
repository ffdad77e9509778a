/*
 * Keeps one backdrop sprite from load_back_config, which fetches the same sprite whatever the name
 * and scenario, until unload_back drops it. In between back_manager_render draws it at 0, 0; with
 * no sprite held it just records its call.
 */
#include "standin_backgrounds.h"

#include "standin_record.h"

#include "vorn_sprite.h"

#include <boost/format.hpp>

namespace {

vorn_engine::SpritePtr backdrop;

}  // namespace

bool load_back_config(const std::string& name, int scenario) {
    standin_record((boost::format("load_back_config(%1%, %2%)") % name % scenario).str().c_str());
    backdrop = vorn_engine::GetSpriteByName("img_backdrop", true);
    return true;
}

void unload_back() {
    standin_record("unload_back");
    backdrop.reset();
}

void back_manager_frame() { standin_record("back_manager_frame"); }
void back_manager_update() { standin_record("back_manager_update"); }

void back_manager_render() {
    standin_record("back_manager_render");
    if (backdrop) backdrop->Render(0, 0);
}
