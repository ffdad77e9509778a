// What both audio backends share: the handle tables, the playback limit and take-over,
// slides, module switching and pause. A backend only drives its device through the hooks,
// so the null backend behaves as the SDL one does.
#pragma once

#include "audio.h"

#include <cstdint>
#include <map>
#include <sstream>

namespace platform {

// A linear level change over a time.
struct LevelSlide {
    bool active = false;
    float from = 0, to = 0;
    int length_ms = 0, elapsed_ms = 0;
};

class AudioBase : public Audio {
public:
    bool Start() override;
    void Shutdown() override;
    bool Started() const override { return started_; }
    std::string LastError() const override { return error_; }

    // Defaults of a virtual go by the static type, so they stand here as in Audio.
    int LoadSample(const std::string& path, int max_playbacks = 3, bool loop = false) override;
    bool GetSampleInfo(int sample, SampleInfo* info) const override;
    bool SetSampleInfo(int sample, const SampleInfo& info) override;

    int GetChannel(int sample) override;
    bool Play(int channel, bool restart) override;
    void Stop(int channel) override;
    void StopSample(int sample) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    float GetVolume(int channel) const override;
    void SetPan(int channel, float pan) override;
    float GetPan(int channel) const override;
    void SlideVolume(int channel, float target, int ms) override;

    int LoadMusic(const std::string& path) override;
    bool PlayMusic(int music, bool restart) override;
    void StopMusic(int music) override;
    bool IsMusicPlaying(int music) const override;
    void SetMusicVolume(int music, float volume) override;
    float GetMusicVolume(int music) const override;
    void SlideMusicVolume(int music, float target, int ms) override;

    void Pause() override;
    void Resume() override;
    bool IsPaused() const override { return paused_; }

    void Update(int elapsed_ms) override;

    // Inspection: the live playbacks of a sample in the order they were taken, the sample of
    // a playback, the files behind handles, and the module that plays (0: none).
    std::vector<int> Playbacks(int sample) const;
    int SampleOf(int channel) const;
    std::string SamplePath(int sample) const;
    std::string MusicPath(int music) const;
    int PlayingMusic() const { return playing_music_; }

protected:
    struct Playback {
        int sample = 0;
        int voice = 0;  // the device's mixing channel, held while the playback lives
        bool loop = false;
        float volume = 1, pan = 0;
        bool started = false;
        uint64_t order = 0;  // taken or last started; smaller is older
        int played_ms = 0;   // unpaused time since the last start
        LevelSlide slide;
    };

    // Device hooks. Starts happen with the levels already set.
    virtual bool OpenDevice(std::string* error) = 0;
    virtual void CloseDevice() = 0;
    virtual bool OpenSample(int sample, const std::string& path, std::string* error) = 0;
    virtual bool OpenMusic(int music, const std::string& path, std::string* error) = 0;
    virtual void FreeAll() = 0;
    virtual bool StartVoice(const Playback& playback, std::string* error) = 0;
    virtual void HaltVoice(const Playback& playback) = 0;
    virtual void ApplyVoiceLevels(const Playback& playback) = 0;
    virtual bool VoiceEnded(const Playback& playback) const = 0;
    virtual bool StartModule(int music, float volume, std::string* error) = 0;
    virtual void HaltModule() = 0;
    virtual void ApplyModuleVolume(float volume) = 0;
    virtual void PauseOutput() = 0;
    virtual void ResumeOutput() = 0;

    // Appends "Name(arg, arg)" to Calls() when recording is on.
    template <class... Args>
    void Note(const char* name, const Args&... args) {
        if (!record_calls_) return;
        std::ostringstream out;
        out << std::boolalpha << name << '(';
        [[maybe_unused]] const char* sep = "";
        ((out << sep << args, sep = ", "), ...);
        out << ')';
        calls_.push_back(out.str());
    }

    bool record_calls_ = false;
    std::vector<std::string> calls_;
    std::string error_;

private:
    struct Sample {
        std::string path;
        int max_playbacks = 3;
        bool loop = false;
        SampleInfo info;
    };
    struct Music {
        std::string path;
        float volume = 1;
        LevelSlide slide;
    };

    // A live playback: ended ones are dropped on the way.
    Playback* Live(int channel);
    const Playback* Live(int channel) const;
    void Drop(std::map<int, Playback>::iterator it);
    void DropEnded();
    int FreeVoice() const;
    // Moves a playback's or module's slide on and pushes the new level to the device.
    void AdvancePlayback(Playback& playback, int ms);
    void AdvanceMusic(int music, Music& state, int ms);
    bool CheckStarted();

    bool started_ = false, paused_ = false;
    int last_handle_ = 0;
    uint64_t last_order_ = 0;
    int playing_music_ = 0;
    std::map<int, Sample> samples_;
    std::map<int, Playback> playbacks_;
    std::map<int, Music> musics_;
};

}  // namespace platform
