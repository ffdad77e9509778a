// SDL_mixer, loaded when sound first needs it rather than with the program: it brings some forty
// libraries of its own (MIDI synthesis, codecs, sound servers), about 11 ms of loading before
// anything else could run.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

// The calls of SDL_mixer the audio backend makes.
struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_SetPanning) SetPanning;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
};

// The library, loaded on the first call from any thread; null when it cannot be, `error` then
// saying why.
const MixerLibrary* LoadMixer(std::string* error = nullptr);

}  // namespace platform
