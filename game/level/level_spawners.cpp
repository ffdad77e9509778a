// The delayed-call targets that the board and the hero powers bind: effect nodes created in
// the board's lists when the call comes due.
#include "game_field.h"
#include "level_services.h"

#include "vorn_sound.h"

void board_effect_spawn(std::string node, std::string animation, float x, float y) {
    node_instance_create_at_ex(board.effect_layer, node, animation, x, y);
}

void bomb_blast_spawn(std::string node, std::string animation, float x, float y) {
    node_instance_create_at_ex(board.top_layer, node, animation, x, y);
    vorn_engine::PlaySoundByName(node == "vzriv_bomba" ? "g_bomb_expl" : "g_megabomb_expl", vorn_engine::kDefaultFade);
}

void screen_effect_spawn(std::string node, std::string animation) {
    node_instance_create_at(board.top_layer, node, animation);
}
