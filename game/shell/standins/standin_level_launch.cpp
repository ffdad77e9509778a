// The gallery battle's launch stand-in.
#include "standin_level_launch.h"

#include "game_globals.h"
#include "level_state.h"
#include "question_dialog.h"
#include "standin_record.h"

// Stores the name and monster before the question opens, and clears castle_level_flag so that an
// earlier castle level does not mark this battle as one.
void gallery_battle_pick() {
    standin_record("gallery_battle_pick");
    gallery_battle_name = game_script().GetGlobal("standin_gallery_battle").ToString();
    gallery_battle_monster = game_script().GetGlobal("standin_gallery_monster").ToInt();
    castle_level_flag = false;
    A11_Open(qk_battle_dif, 0);
}
