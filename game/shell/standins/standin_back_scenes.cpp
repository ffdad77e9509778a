/*
 * Joins a name and a step suffix into one record entry per call; loading ignores its second
 * argument and reports success whatever the name.
 */
#include "standin_back_scenes.h"

#include "standin_record.h"

#include <string>

namespace {
void record(const char* name, const char* step) { standin_record((std::string(name) + step).c_str()); }
}  // namespace

bool standin_back_scene_load(const char* name, int) {
    record(name, "_load");
    return true;
}

void standin_back_scene_render(const char* name) { record(name, "_render"); }

void standin_back_scene_update(const char* name) { record(name, "_update"); }
