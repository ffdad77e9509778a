// The engine's sound module: the sounds of the SOUNDS table, addressed by name and loaded on
// first use, on the platform audio output. Three volume groups follow the settings
// sound_volume and music_volume: 0 effects, 1 music kept as a sample, 2 tracker modules;
// 1 and 2 share one level and are the music. Fades and times are in milliseconds; a negative
// fade means the default one.
#pragma once

#include <string>

namespace vorn_engine {

// A fade that asks for the default one.
constexpr int kDefaultFade = -1000;

// A loaded sound, kept in the registry under its name.
struct Sound {
    int group = 0;
    int volume = 100;      // percent of the group's level
    int pan = 0;           // percent, -100 left .. 100 right
    int sample = 0;        // groups 0 and 1
    int music = 0;         // group 2
    int channel = 0;       // the latest playback of the sample
    bool loop = false;
    bool playing = false;  // set by a play, cleared by a stop; a one-shot that ends keeps it
};

// Engine start-up: opens the audio output and sets the group volumes from the settings, on an
// empty registry. When no device opens the sound runs on a silent output and this says false.
bool InitSound();
// Engine shutdown: stops everything and closes the output.
void ShutdownSound();

// Loads SOUNDS[name]; true also when it was loaded before.
bool LoadSound(const std::string& name);
// Null when the name is not loaded and, with load_if_missing, cannot be.
Sound* FindSound(const std::string& name, bool load_if_missing);

void PlaySoundByName(const std::string& name, int fade_in);
void StopSound(const std::string& name, int fade_out);
bool IsSoundPlaying(const std::string& name);
// Lowers the latest playback to level percent of the sound's own volume over time, holds it
// until time + hold has passed, then brings it back to its normal level over time.
void DuckSound(const std::string& name, int level, int time, int hold);
// Switches the music to the named sound: the music that plays fades out, this one fades in.
void PlayMusic(const std::string& name, int fade_out, int fade_in);
void StopMusic(int fade_out);

// Clamped to 0..100 and written back to the settings; groups 1 and 2 set each other.
void SetSoundGroupVolume(int group, int volume);
// Pushes the sound's level at this group volume to the output.
void ApplySoundVolume(const std::string& name, int group_volume);

// Once a frame, before the game's frame: moves fades on and brings ducked sounds back.
void UpdateVolumeSlides();
// Focus loss and gain: all output waits, then goes on.
void PauseAllSounds();
void ResumeAllSounds();

// The fade used for a negative one: PlaySoundByName 5000 ms, StopSound 3000 ms at start-up.
void SetDefaultFadeIn(int ms);
void SetDefaultFadeOut(int ms);
// Whether PlayMusic of the music that already plays starts it over without a fade; at
// start-up it goes on.
void SetRestartMusicIfPlaying(bool restart);

}  // namespace vorn_engine
