/*
 * Holds the one current Audio backend in a function-local static and creates an SdlAudio when
 * GetAudio finds none set.
 */
#include "audio.h"

#include "audio_sdl.h"
#include "mixer_library.h"

namespace platform {

namespace {

std::shared_ptr<Audio>& AudioSlot() {
    static std::shared_ptr<Audio> audio;
    return audio;
}

}  // namespace

void SetAudio(std::shared_ptr<Audio> audio) { AudioSlot() = std::move(audio); }

void LoadAudioLibrary() { LoadMixer(); }

Audio& GetAudio() {
    if (!AudioSlot()) AudioSlot() = std::make_shared<SdlAudio>();
    return *AudioSlot();
}

}  // namespace platform
