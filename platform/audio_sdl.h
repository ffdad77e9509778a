// Audio on SDL_mixer. Each playback holds one mixing channel while it lives (more channels
// are allocated when all are taken); volume goes to Mix_Volume and pan to Mix_SetPanning.
// Modules go through SDL_mixer's single music stream, so only one sounds at a time.
#pragma once

#include "audio_base.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

struct MixerLibrary;

class SdlAudio : public AudioBase {
public:
    ~SdlAudio() override;

    std::vector<std::string> DeviceNames() override;
    std::string CurrentDevice() const override { return device_; }

protected:
    bool OpenDevice(std::string* error) override;
    void CloseDevice() override;
    bool OpenSample(int sample, const std::string& path, std::string* error) override;
    bool OpenMusic(int music, const std::string& path, std::string* error) override;
    void FreeAll() override;
    bool StartVoice(const Playback& playback, std::string* error) override;
    void HaltVoice(const Playback& playback) override;
    void ApplyVoiceLevels(const Playback& playback) override;
    bool VoiceEnded(const Playback& playback) const override;
    bool StartModule(int music, float volume, std::string* error) override;
    void HaltModule() override;
    void ApplyModuleVolume(float volume) override;
    void PauseOutput() override;
    void ResumeOutput() override;

private:
    // Set once a device opened: every call below it goes through.
    const MixerLibrary* mix_ = nullptr;
    std::string device_;
    int voices_ = 0;
    // Each file's chunk, loaded once: many effects name one file, and the mixer holds a
    // chunk at several times the file's size.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, _Mix_Music*> modules_;
};

}  // namespace platform
