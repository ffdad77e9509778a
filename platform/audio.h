// The engine's sound output: samples with a few simultaneous playbacks each, looping tracker
// music, per-playback volume and pan with timed slides, and a pause of all output.
// Backends: SDL_mixer (audio_sdl.h) and a recorder without a device (audio_null.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a sample gives each playback taken from it.
struct SampleInfo {
    float volume = 1.0f;  // 0 silent .. 1 full
    float pan = 0.0f;     // -1 left only .. 0 both sides full .. 1 right only
};

// Handles are positive ints, unique across samples, playbacks and modules and never reused;
// 0 means none. A playback handle dies when the playback is stopped, ends by itself or is
// taken over; calls with a dead or unknown handle do nothing and report false or 0.
class Audio {
public:
    virtual ~Audio() = default;

    // Opens the output at 44100 Hz, stereo; false leaves the reason in LastError().
    virtual bool Start() = 0;
    // Stops and frees every sample and module and closes the output.
    virtual void Shutdown() = 0;
    virtual bool Started() const = 0;
    virtual std::string LastError() const = 0;
    // The output devices the system offers (usable before Start), and the one in use.
    virtual std::vector<std::string> DeviceNames() = 0;
    virtual std::string CurrentDevice() const = 0;

    // WAV or OGG. At most max_playbacks sound at once; one more takes over a playback not yet
    // started, else the one that has played longest. 0 on failure, reason in LastError().
    virtual int LoadSample(const std::string& path, int max_playbacks = 3, bool loop = false) = 0;
    virtual bool GetSampleInfo(int sample, SampleInfo* info) const = 0;
    // Values are clamped; only playbacks taken with GetChannel afterwards get them.
    virtual bool SetSampleInfo(int sample, const SampleInfo& info) = 0;

    // A new playback with the sample's volume and pan, not started yet.
    virtual int GetChannel(int sample) = 0;
    // Starts a playback; a running one goes on, or starts over from the beginning on restart.
    virtual bool Play(int channel, bool restart) = 0;
    virtual void Stop(int channel) = 0;
    // Stops every playback of the sample.
    virtual void StopSample(int sample) = 0;
    // Started and not ended; stays true while the output is paused.
    virtual bool IsPlaying(int channel) const = 0;
    // Setting a volume cancels a running slide of it.
    virtual void SetVolume(int channel, float volume) = 0;
    virtual float GetVolume(int channel) const = 0;
    virtual void SetPan(int channel, float pan) = 0;
    virtual float GetPan(int channel) const = 0;
    // Linear from the present volume to target over ms (0 or less: at once); replaces a
    // running slide. The playback keeps running at the end, also at volume 0.
    virtual void SlideVolume(int channel, float target, int ms) = 0;

    // Tracker music (MOD, XM, S3M, IT) that loops for ever. Only one module sounds at a time:
    // playing one stops the one that played, and cancels its slide.
    virtual int LoadMusic(const std::string& path) = 0;
    // A module that does not play starts from its beginning; the playing one goes on, or starts
    // over on restart.
    virtual bool PlayMusic(int music, bool restart) = 0;
    virtual void StopMusic(int music) = 0;
    virtual bool IsMusicPlaying(int music) const = 0;
    // The volume of the whole module, kept per module; setting it cancels a running slide.
    virtual void SetMusicVolume(int music, float volume) = 0;
    virtual float GetMusicVolume(int music) const = 0;
    // As SlideVolume; a slide that ends at 0 stops the module.
    virtual void SlideMusicVolume(int music, float target, int ms) = 0;

    // All output, for focus loss; playbacks and modules started while paused wait too.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;

    // Moves slides on by the frame's milliseconds and frees ended playbacks; call once a
    // frame. Slides stand still while the output is paused.
    virtual void Update(int elapsed_ms) = 0;
};

// A null pointer restores the SDL_mixer backend.
void SetAudio(std::shared_ptr<Audio> audio);
// Loads the SDL_mixer backend's library ahead of its Start, from any thread: a thread with time
// to spare during the start takes it off the way to the first frame.
void LoadAudioLibrary();
Audio& GetAudio();

}  // namespace platform
