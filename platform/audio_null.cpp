/*
 * Stands in for a device with scripted outcomes: the start and the loads fail on request, and
 * one-shot playbacks end by their counted play time.
 */
#include "audio_null.h"

namespace platform {

std::string NullAudio::CurrentDevice() const {
    return Started() && !devices_.empty() ? devices_.front() : std::string();
}

void NullAudio::Advance(int ms) {
    // The old setting is put back rather than true, so recording that was off stays off.
    const bool record = record_calls_;
    record_calls_ = false;
    Update(ms);
    record_calls_ = record;
}

bool NullAudio::OpenDevice(std::string* error) {
    *error = fail_start_;
    return fail_start_.empty();
}

bool NullAudio::CanLoad(const std::string& path, std::string* error) const {
    if (!fail_load_.count(path)) return true;
    *error = "cannot load " + path;
    return false;
}

bool NullAudio::OpenSample(int, const std::string& path, std::string* error) {
    return CanLoad(path, error);
}

bool NullAudio::OpenMusic(int, const std::string& path, std::string* error) {
    return CanLoad(path, error);
}

bool NullAudio::VoiceEnded(const Playback& playback) const {
    const auto it = lengths_.find(playback.sample);
    // A length of 500 ends a one-shot once played_ms reaches 500; a loop ignores it.
    return !playback.loop && it != lengths_.end() && playback.played_ms >= it->second;
}

}  // namespace platform
