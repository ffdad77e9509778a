// Audio without a device: every command is recorded and the playback state is kept as the
// SDL backend keeps it. Time moves only by Update or Advance. Engine tests use it, and the
// game runs silent on it when no device opens.
#pragma once

#include "audio_base.h"

#include <set>

namespace platform {

class NullAudio : public AudioBase {
public:
    NullAudio() { record_calls_ = true; }

    std::vector<std::string> DeviceNames() override { return devices_; }
    std::string CurrentDevice() const override;

    // Script.
    void FailStart(const std::string& reason) { fail_start_ = reason; }
    void FailLoad(const std::string& path) { fail_load_.insert(path); }
    void SetDevices(std::vector<std::string> names) { devices_ = std::move(names); }
    // One-shot playbacks of the sample end after ms of playing; without it they never end.
    void SetSampleLength(int sample, int ms) { lengths_[sample] = ms; }
    // Moves time as Update does, without recording a call.
    void Advance(int ms);

    // Every command as "Name(arg, arg)", in order; queries are not recorded.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

protected:
    bool OpenDevice(std::string* error) override;
    void CloseDevice() override {}
    bool OpenSample(int sample, const std::string& path, std::string* error) override;
    bool OpenMusic(int music, const std::string& path, std::string* error) override;
    void FreeAll() override { lengths_.clear(); }
    bool StartVoice(const Playback&, std::string*) override { return true; }
    void HaltVoice(const Playback&) override {}
    void ApplyVoiceLevels(const Playback&) override {}
    bool VoiceEnded(const Playback& playback) const override;
    bool StartModule(int, float, std::string*) override { return true; }
    void HaltModule() override {}
    void ApplyModuleVolume(float) override {}
    void PauseOutput() override {}
    void ResumeOutput() override {}

private:
    bool CanLoad(const std::string& path, std::string* error) const;

    std::vector<std::string> devices_{"null output"};
    std::string fail_start_;
    std::set<std::string> fail_load_;
    std::map<int, int> lengths_;
};

}  // namespace platform
