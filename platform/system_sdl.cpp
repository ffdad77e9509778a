/*
 * Hands each service to SDL, starting video just for the desktop query and stopping it again
 * after.
 */
#include "system_sdl.h"

#include <SDL.h>

#include <cstdio>

namespace platform {

void SdlSystem::ShowError(const std::string& text, const std::string& caption) {
    // Standard error always: a box may not show (no display) or may be missed.
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

bool SdlSystem::GetUsableDesktop(int* width, int* height) {
    // Display bounds need video. SDL counts starts, so the quit below undoes only this one and
    // leaves video running if it already was.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Rect rect;
    const bool ok = SDL_GetDisplayUsableBounds(0, &rect) == 0;
    // On failure the caller's width and height stay untouched.
    if (ok) {
        *width = rect.w;
        *height = rect.h;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

uint32_t SdlSystem::Milliseconds() { return SDL_GetTicks(); }

void SdlSystem::Sleep(uint32_t ms) { SDL_Delay(ms); }

}  // namespace platform
