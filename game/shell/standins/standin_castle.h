// Stand-ins for the castle (26) and its upgrade choice (27) under the castle level map. The
// castle shows its name while its input is unlocked, and Escape or a click leaves its view;
// the choice hands back the slot's first variant at once. Each reports its calls.
#pragma once

// The castle lies passive under the level map while this is set.
extern bool castle_input_locked;

void castle_screen_open();
void A26_Close();
// The castle fades out under the level map's panels (fast: at once), or comes back.
void castle_hide(bool fast);
void castle_show();
// The castle's last mouse position becomes the cursor's.
void castle_mouse_remember();
// Leaves the castle's view: the level map's panels slide in and its input returns.
void castle_back_click();
// The castle builds (is_new) or replaces the part of the upgrade slot.
void castle_build_step(bool is_new, int slot);

// The upgrade choice for the slot.
void upgrade_select_open(bool is_new, int slot);

// Drops the castle's nodes.
void standin_castle_release();
