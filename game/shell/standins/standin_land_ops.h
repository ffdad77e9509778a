// Stand-ins for what the story reels change on the land layer (screen 33) until it is built:
// each reports its call and changes nothing.
#pragma once

// Stores the land feature's value and lets the land play the change.
void land_feature_event(int index, int value);
// A level point appears or goes.
void land_lp_add(int level_point);
void land_lp_del(int level_point);
// The player figure arrives on a level point, or leaves.
void land_fm_add(int level_point);
void land_fm_del();
// A bubble appears; mode 0 takes it away quickly, 1 slowly.
void land_bubble_add(int bubble);
void land_bubble_del(int mode);
// Copies the land's state into the profile record.
void land_state_save();
