/*
 * Records the name of each requested land change and drops the arguments, so calls for different
 * level points leave the same entry.
 */
#include "standin_land_ops.h"

#include "standin_record.h"

void land_feature_event(int, int) { standin_record("land_feature_event"); }
void land_lp_add(int) { standin_record("land_lp_add"); }
void land_lp_del(int) { standin_record("land_lp_del"); }
void land_fm_add(int) { standin_record("land_fm_add"); }
void land_fm_del() { standin_record("land_fm_del"); }
void land_bubble_add(int) { standin_record("land_bubble_add"); }
void land_bubble_del(int) { standin_record("land_bubble_del"); }
void land_state_save() { standin_record("land_state_save"); }
