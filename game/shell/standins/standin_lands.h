// Stand-ins for lands f2 to f4 until they are built: each records its four calls and draws a
// plain backdrop under its level points.
#pragma once

void land_f2_build();
void land_f2_render();
void land_f2_update();
void land_f2_feature_event(int index, int value);
void land_f3_build();
void land_f3_render();
void land_f3_update();
void land_f3_feature_event(int index, int value);
void land_f4_build();
void land_f4_render();
void land_f4_update();
void land_f4_feature_event(int index, int value);

// Drops the backdrop's node.
void standin_lands_release();
