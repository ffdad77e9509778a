/*
 * Passes control straight to game_main and returns its result as the exit code.
 */
#include "game_main.h"

int main() { return game_main(); }
