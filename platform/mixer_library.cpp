/*
 * Loads SDL_mixer at run time and hands out its functions as a table of pointers. LoadMixer runs
 * Load once, which opens the library and lets Find fill the table one symbol at a time. The
 * outcome, good or bad, stays in a static that later calls read.
 */
#include "mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

struct Loaded {
    MixerLibrary calls{};
    bool ok = false;
    std::string error;
};

template <class Call>
bool Find(void* library, const char* name, Call& call) {
    // The pointer type comes from the table's field, so each call keeps the signature declared in
    // SDL_mixer's header.
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // Kept for the program's life: audio threads of the library may run until exit.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, and building a std::string from a null pointer is undefined.
        const char* reason = dlerror();
        loaded.error = std::string("SDL_mixer does not load: ") + (reason ? reason : "?");
        return loaded;
    }
    MixerLibrary& c = loaded.calls;
    // The chain stops at the first missing symbol and leaves the fields after it null, so the
    // table is usable only when ok is true.
    loaded.ok = Find(library, "Mix_Init", c.Init) && Find(library, "Mix_Quit", c.Quit) &&
                Find(library, "Mix_OpenAudioDevice", c.OpenAudioDevice) &&
                Find(library, "Mix_CloseAudio", c.CloseAudio) &&
                Find(library, "Mix_AllocateChannels", c.AllocateChannels) && Find(library, "Mix_LoadWAV", c.LoadWAV) &&
                Find(library, "Mix_LoadMUS", c.LoadMUS) && Find(library, "Mix_FreeChunk", c.FreeChunk) &&
                Find(library, "Mix_FreeMusic", c.FreeMusic) && Find(library, "Mix_PlayChannel", c.PlayChannel) &&
                Find(library, "Mix_HaltChannel", c.HaltChannel) && Find(library, "Mix_Playing", c.Playing) &&
                Find(library, "Mix_Volume", c.Volume) && Find(library, "Mix_SetPanning", c.SetPanning) &&
                Find(library, "Mix_Pause", c.Pause) && Find(library, "Mix_Resume", c.Resume) &&
                Find(library, "Mix_PlayMusic", c.PlayMusic) && Find(library, "Mix_HaltMusic", c.HaltMusic) &&
                Find(library, "Mix_VolumeMusic", c.VolumeMusic) && Find(library, "Mix_PauseMusic", c.PauseMusic) &&
                Find(library, "Mix_ResumeMusic", c.ResumeMusic);
    if (!loaded.ok) loaded.error = "SDL_mixer lacks a call the game makes";
    return loaded;
}

}  // namespace

const MixerLibrary* LoadMixer(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads arriving during the first load wait here for it to finish. A failed load is not
    // tried again: later calls get null and the same error text.
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace platform
