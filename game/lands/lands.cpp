// The table of the seven lands' entry points.
#include "lands.h"

#include "land_f1.h"
#include "land_f2.h"
#include "land_f3.h"
#include "land_f4.h"
#include "land_f5.h"
#include "land_f6.h"
#include "land_f7.h"
#include "player_progress.h"

#include <array>

namespace {

// Gives the land layer one way into whichever land is current: a land number picks a row of build,
// render, update and feature event functions. A row's position is its land number, so land_f1
// answers to 0 and land_f7 to 6; the rows must stay in this order.
const std::array<land_entry, chapter_count> lands = {{
    {&land_f1_build, &land_f1_render, &land_f1_update, &land_f1_feature_event},
    {&land_f2_build, &land_f2_render, &land_f2_update, &land_f2_feature_event},
    {&land_f3_build, &land_f3_render, &land_f3_update, &land_f3_feature_event},
    {&land_f4_build, &land_f4_render, &land_f4_update, &land_f4_feature_event},
    {&land_f5_build, &land_f5_render, &land_f5_update, &land_f5_feature_event},
    {&land_f6_build, &land_f6_render, &land_f6_update, &land_f6_feature_event},
    {&land_f7_build, &land_f7_render, &land_f7_update, &land_f7_feature_event},
}};

}  // namespace

// The index is not checked here, so it must already be 0 to 6.
const land_entry& land_entry_of(int land) { return lands[static_cast<size_t>(land)]; }

void lands_release() {
    land_f1_release();
    land_f2_release();
    land_f3_release();
    land_f4_release();
    land_f5_release();
    land_f6_release();
    land_f7_release();
}
