// Screen 1, the level: its six hooks, the level start, the level's music and its start line.
#pragma once

// Opens screen 1 and starts the level that the caller's globals describe.
void A1_Open();
// The same for a restart of the level that ran last; a chapter level or gallery battle also
// gets its music and start line here.
void A1_Reopen();
void A1_Input();
void A1_Frame();
void A1_Render();
// Leaves the level; its flags stay until the next open.
void A1_Close();

// Starts the level described by the profile's chapter and level_common, or by the castle
// level map's or the gallery's pick.
void level_start();
// Marks the level active and plays its music (ducked for a moment in a castle level).
void level_music_start();
// Arms the level intro and writes the level's start line to the gameplay log.
void level_log_start();
// The transition out of a level left before its end: back to where it was picked.
int level_aborted_transition();
// The transition out of a level whose start was refused: a chapter level back to the map.
int level_refused_transition();
