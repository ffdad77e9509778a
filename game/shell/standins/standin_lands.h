// Stand-ins for lands f5 to f7 until they are built: each records its four calls and draws a
// plain backdrop under its level points.
#pragma once

void land_f5_build();
void land_f5_render();
void land_f5_update();
void land_f5_feature_event(int index, int value);
void land_f6_build();
void land_f6_render();
void land_f6_update();
void land_f6_feature_event(int index, int value);
void land_f7_build();
void land_f7_render();
void land_f7_update();
void land_f7_feature_event(int index, int value);

// Drops the backdrop's node.
void standin_lands_release();
