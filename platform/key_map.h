// SDL keys as the program's key codes (input.h).
#pragma once

#include <SDL_keyboard.h>

namespace platform {

// The key code of a key; 0 for keys the program has no code for.
int KeyFromSdl(const SDL_Keysym& keysym);

}  // namespace platform
