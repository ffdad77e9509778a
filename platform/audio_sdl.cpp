#include "audio_sdl.h"

#include "mixer_library.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kFirstVoices = 64;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Pan is a balance: the side panned to keeps full level and the other one fades, so
// `away` is how far the pan points from this side (pan for the left, -pan for the right).
Uint8 SideLevel(float away) {
    return static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(away, 0.0f))));
}

std::string WithMixError(const std::string& text) { return text + ": " + SDL_GetError(); }

// Files the mixer loaded, under their keys; a null one leaves the mixer's reason.
template <class Key, class T>
bool Keep(std::map<Key, T*>& loaded, const Key& key, T* data, const std::string& what,
          std::string* error) {
    if (!data) {
        *error = WithMixError("cannot load " + what);
        return false;
    }
    loaded[key] = data;
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() { Shutdown(); }

std::vector<std::string> SdlAudio::DeviceNames() {
    // Listing needs the audio subsystem; init is counted, so this leaves it as it was.
    std::vector<std::string> names;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        if (name) names.push_back(name);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

bool SdlAudio::OpenDevice(std::string* error) {
    mix_ = LoadMixer(error);
    if (!mix_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = std::string("SDL audio does not start: ") + SDL_GetError();
        return false;
    }
    mix_->Init(MIX_INIT_OGG | MIX_INIT_MOD);
    // The default device first, then each named one, as a missing default is common.
    std::vector<std::string> names = DeviceNames();
    names.insert(names.begin(), std::string());
    for (const std::string& name : names) {
        const char* device = name.empty() ? nullptr : name.c_str();
        if (mix_->OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkFrames, device, 0) != 0) {
            *error = WithMixError("no audio device opens");
            continue;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        device_ = (name.empty() ? "default output" : name) + " (" + (driver ? driver : "?") + ")";
        voices_ = mix_->AllocateChannels(kFirstVoices);
        return true;
    }
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void SdlAudio::CloseDevice() {
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_.clear();
    voices_ = 0;
}

// A sample plays its file's chunk, found by the path it was loaded from.
bool SdlAudio::OpenSample(int, const std::string& path, std::string* error) {
    return chunks_.count(path) || Keep(chunks_, path, mix_->LoadWAV(path.c_str()), "sample " + path, error);
}

bool SdlAudio::OpenMusic(int music, const std::string& path, std::string* error) {
    return Keep(modules_, music, mix_->LoadMUS(path.c_str()), "music " + path, error);
}

void SdlAudio::FreeAll() {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    for (auto& [path, chunk] : chunks_) mix_->FreeChunk(chunk);
    for (auto& [handle, module] : modules_) mix_->FreeMusic(module);
    chunks_.clear();
    modules_.clear();
}

bool SdlAudio::StartVoice(const Playback& playback, std::string* error) {
    if (playback.voice >= voices_) voices_ = mix_->AllocateChannels(std::max(voices_ * 2, playback.voice + 1));
    // Halting first keeps the panning: starting over a busy channel would drop its effects.
    mix_->HaltChannel(playback.voice);
    ApplyVoiceLevels(playback);
    if (mix_->PlayChannel(playback.voice, chunks_.at(SamplePath(playback.sample)), playback.loop ? -1 : 0) < 0) {
        *error = WithMixError("cannot play " + SamplePath(playback.sample));
        return false;
    }
    if (IsPaused()) mix_->Pause(playback.voice);
    return true;
}

void SdlAudio::HaltVoice(const Playback& playback) { mix_->HaltChannel(playback.voice); }

void SdlAudio::ApplyVoiceLevels(const Playback& playback) {
    mix_->Volume(playback.voice, MixerVolume(playback.volume));
    mix_->SetPanning(playback.voice, SideLevel(playback.pan), SideLevel(-playback.pan));
}

bool SdlAudio::VoiceEnded(const Playback& playback) const { return !mix_->Playing(playback.voice); }

bool SdlAudio::StartModule(int music, float volume, std::string* error) {
    mix_->VolumeMusic(MixerVolume(volume));
    if (mix_->PlayMusic(modules_.at(music), -1) != 0) {
        *error = WithMixError("cannot play " + MusicPath(music));
        return false;
    }
    if (IsPaused()) mix_->PauseMusic();
    return true;
}

void SdlAudio::HaltModule() { mix_->HaltMusic(); }

void SdlAudio::ApplyModuleVolume(float volume) { mix_->VolumeMusic(MixerVolume(volume)); }

void SdlAudio::PauseOutput() {
    mix_->Pause(-1);
    mix_->PauseMusic();
}

void SdlAudio::ResumeOutput() {
    mix_->Resume(-1);
    mix_->ResumeMusic();
}

}  // namespace platform
