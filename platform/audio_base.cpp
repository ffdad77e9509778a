/*
 * Does the bookkeeping of handles, volumes, pans and slides, and leaves the device to hooks such
 * as OpenDevice, StartVoice and ApplyModuleVolume. Samples, playbacks and modules sit in three
 * maps that share one handle counter. Calls on a playback go through Live, which treats an ended
 * voice as gone. Start has to succeed before anything can be loaded, and Update then has to run
 * each frame to move the slides on and drop ended playbacks.
 */
#include "audio_base.h"

#include <algorithm>
#include <set>

namespace platform {

namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
float ClampPan(float pan) { return std::clamp(pan, -1.0f, 1.0f); }

// Only the target is clamped, since callers pass a stored volume as the start. A negative length
// becomes 0, which ends on the first step.
LevelSlide MakeSlide(float from, float to, int ms) {
    LevelSlide slide;
    slide.active = true;
    slide.from = from;
    slide.to = ClampVolume(to);
    slide.length_ms = std::max(ms, 0);
    return slide;
}

// Moves the slide on by ms and writes the level it has reached; true when it ended now.
bool StepSlide(LevelSlide& slide, int ms, float* level) {
    if (!slide.active) return false;
    slide.elapsed_ms += ms;
    // Tested before the division below, so a length of 0 lands on the target instead of dividing
    // by zero.
    if (slide.elapsed_ms >= slide.length_ms) {
        slide.active = false;
        *level = slide.to;
        return true;
    }
    // From 1.0 to 0.0 over 400 ms, 100 ms gives t = 0.25 and a level of 0.75.
    const float t = static_cast<float>(slide.elapsed_ms) / static_cast<float>(slide.length_ms);
    *level = slide.from + (slide.to - slide.from) * t;
    return false;
}

}  // namespace

bool AudioBase::Start() {
    Note("Start");
    if (started_) return true;
    error_.clear();
    started_ = OpenDevice(&error_);
    return started_;
}

void AudioBase::Shutdown() {
    Note("Shutdown");
    if (!started_) return;
    FreeAll();
    CloseDevice();
    // last_handle_ is not reset with the maps, so a handle from before the shutdown cannot match
    // one given out after a new Start.
    samples_.clear();
    playbacks_.clear();
    musics_.clear();
    playing_music_ = 0;
    started_ = paused_ = false;
}

bool AudioBase::CheckStarted() {
    if (!started_) error_ = "audio output is not started";
    return started_;
}

int AudioBase::LoadSample(const std::string& path, int max_playbacks, bool loop) {
    Note("LoadSample", path, max_playbacks, loop);
    if (!CheckStarted()) return 0;
    // Spent even when opening fails, which leaves a gap in the numbers but no entry in samples_.
    const int handle = ++last_handle_;
    if (!OpenSample(handle, path, &error_)) return 0;
    Sample& sample = samples_[handle];
    sample.path = path;
    sample.max_playbacks = std::max(max_playbacks, 1);
    sample.loop = loop;
    return handle;
}

bool AudioBase::GetSampleInfo(int sample, SampleInfo* info) const {
    const auto it = samples_.find(sample);
    if (it == samples_.end()) return false;
    *info = it->second.info;
    return true;
}

bool AudioBase::SetSampleInfo(int sample, const SampleInfo& info) {
    Note("SetSampleInfo", sample, info.volume, info.pan);
    const auto it = samples_.find(sample);
    if (it == samples_.end()) return false;
    it->second.info = SampleInfo{ClampVolume(info.volume), ClampPan(info.pan)};
    return true;
}

int AudioBase::GetChannel(int sample) {
    Note("GetChannel", sample);
    const auto found = samples_.find(sample);
    if (found == samples_.end()) return 0;
    // Ended playbacks go first, so they neither count toward the limit nor become the victim.
    DropEnded();
    // A silent (unstarted) playback is the first to go, then the one started earliest.
    auto victim = playbacks_.end();
    int live = 0;
    for (auto it = playbacks_.begin(); it != playbacks_.end(); ++it) {
        if (it->second.sample != sample) continue;
        ++live;
        if (victim == playbacks_.end()) {
            victim = it;
            continue;
        }
        const Playback& a = it->second;
        const Playback& b = victim->second;
        // false sorts before true, so unstarted playbacks come first, then the lower order. Of
        // (true, 3), (false, 7) and (true, 5) the victim is (false, 7).
        if (std::make_pair(a.started, a.order) < std::make_pair(b.started, b.order)) victim = it;
    }
    // The limit is fixed at load and a call adds one playback, so dropping one is enough.
    if (live >= found->second.max_playbacks) Drop(victim);

    Playback playback;
    playback.sample = sample;
    playback.voice = FreeVoice();
    playback.loop = found->second.loop;
    playback.volume = found->second.info.volume;
    playback.pan = found->second.info.pan;
    playback.order = ++last_order_;
    const int handle = ++last_handle_;
    playbacks_[handle] = playback;
    return handle;
}

bool AudioBase::Play(int channel, bool restart) {
    Note("Play", channel, restart);
    Playback* playback = Live(channel);
    if (!playback) return false;
    if (playback->started && !restart) return true;
    if (!StartVoice(*playback, &error_)) return false;
    playback->started = true;
    // Renewed on every actual start, so a restarted playback counts as the newest and is taken
    // over last.
    playback->order = ++last_order_;
    playback->played_ms = 0;
    return true;
}

void AudioBase::Stop(int channel) {
    Note("Stop", channel);
    // Live may erase an ended entry, so the iterator is looked up only after it has answered.
    if (Live(channel)) Drop(playbacks_.find(channel));
}

void AudioBase::StopSample(int sample) {
    Note("StopSample", sample);
    for (auto it = playbacks_.begin(); it != playbacks_.end();) {
        // Taken before Drop, which erases the entry and with it the iterator.
        auto next = std::next(it);
        if (it->second.sample == sample) Drop(it);
        it = next;
    }
}

bool AudioBase::IsPlaying(int channel) const {
    const Playback* playback = Live(channel);
    return playback && playback->started;
}

void AudioBase::SetVolume(int channel, float volume) {
    Note("SetVolume", channel, volume);
    Playback* playback = Live(channel);
    if (!playback) return;
    playback->slide.active = false;
    playback->volume = ClampVolume(volume);
    if (playback->started) ApplyVoiceLevels(*playback);
}

float AudioBase::GetVolume(int channel) const {
    const Playback* playback = Live(channel);
    return playback ? playback->volume : 0.0f;
}

void AudioBase::SetPan(int channel, float pan) {
    Note("SetPan", channel, pan);
    Playback* playback = Live(channel);
    if (!playback) return;
    playback->pan = ClampPan(pan);
    if (playback->started) ApplyVoiceLevels(*playback);
}

float AudioBase::GetPan(int channel) const {
    const Playback* playback = Live(channel);
    return playback ? playback->pan : 0.0f;
}

void AudioBase::SlideVolume(int channel, float target, int ms) {
    Note("SlideVolume", channel, target, ms);
    Playback* playback = Live(channel);
    if (!playback) return;
    playback->slide = MakeSlide(playback->volume, target, ms);
    // A step of 0 ms makes a slide of length 0 reach its target before this call returns; a longer
    // one stays at its starting level until Update.
    AdvancePlayback(*playback, 0);
}

int AudioBase::LoadMusic(const std::string& path) {
    Note("LoadMusic", path);
    if (!CheckStarted()) return 0;
    const int handle = ++last_handle_;
    if (!OpenMusic(handle, path, &error_)) return 0;
    musics_[handle].path = path;
    return handle;
}

bool AudioBase::PlayMusic(int music, bool restart) {
    Note("PlayMusic", music, restart);
    const auto it = musics_.find(music);
    if (it == musics_.end()) return false;
    if (playing_music_ == music && !restart) return true;
    // The device has one music stream: the module that played stops now, fade or not.
    const auto previous = musics_.find(playing_music_);
    // The module cut off in mid-slide keeps the volume it had reached.
    if (previous != musics_.end() && previous != it) previous->second.slide.active = false;
    // Cleared before the start, so when StartModule fails no module counts as playing, the
    // previous one included.
    playing_music_ = 0;
    if (!StartModule(music, it->second.volume, &error_)) return false;
    playing_music_ = music;
    return true;
}

void AudioBase::StopMusic(int music) {
    Note("StopMusic", music);
    const auto it = musics_.find(music);
    if (it == musics_.end()) return;
    // Done even for a module that is not playing, because Update moves its slide too.
    it->second.slide.active = false;
    if (playing_music_ != music) return;
    HaltModule();
    playing_music_ = 0;
}

bool AudioBase::IsMusicPlaying(int music) const { return music != 0 && playing_music_ == music; }

void AudioBase::SetMusicVolume(int music, float volume) {
    Note("SetMusicVolume", music, volume);
    const auto it = musics_.find(music);
    if (it == musics_.end()) return;
    it->second.slide.active = false;
    it->second.volume = ClampVolume(volume);
    if (playing_music_ == music) ApplyModuleVolume(it->second.volume);
}

float AudioBase::GetMusicVolume(int music) const {
    const auto it = musics_.find(music);
    return it == musics_.end() ? 0.0f : it->second.volume;
}

void AudioBase::SlideMusicVolume(int music, float target, int ms) {
    Note("SlideMusicVolume", music, target, ms);
    const auto it = musics_.find(music);
    if (it == musics_.end()) return;
    it->second.slide = MakeSlide(it->second.volume, target, ms);
    // A slide to 0 of length 0 halts a playing module right here.
    AdvanceMusic(music, it->second, 0);
}

void AudioBase::Pause() {
    Note("Pause");
    if (!started_ || paused_) return;
    paused_ = true;
    PauseOutput();
}

void AudioBase::Resume() {
    Note("Resume");
    if (!paused_) return;
    paused_ = false;
    ResumeOutput();
}

void AudioBase::Update(int elapsed_ms) {
    Note("Update", elapsed_ms);
    // While paused, slides and played_ms stand still, but ended playbacks are still dropped below.
    const int ms = paused_ ? 0 : std::max(elapsed_ms, 0);
    for (auto& [handle, playback] : playbacks_) {
        if (playback.started) playback.played_ms += ms;
        AdvancePlayback(playback, ms);
    }
    for (auto& [handle, music] : musics_) AdvanceMusic(handle, music, ms);
    DropEnded();
}

std::vector<int> AudioBase::Playbacks(int sample) const {
    // The const Live used here skips ended playbacks without erasing them, so the loop's iterator
    // stays valid.
    std::vector<int> handles;
    for (const auto& [handle, playback] : playbacks_)
        if (playback.sample == sample && Live(handle)) handles.push_back(handle);
    return handles;
}

int AudioBase::SampleOf(int channel) const {
    const Playback* playback = Live(channel);
    return playback ? playback->sample : 0;
}

std::string AudioBase::SamplePath(int sample) const {
    const auto it = samples_.find(sample);
    return it == samples_.end() ? std::string() : it->second.path;
}

std::string AudioBase::MusicPath(int music) const {
    const auto it = musics_.find(music);
    return it == musics_.end() ? std::string() : it->second.path;
}

// Erases an entry whose voice has ended, so earlier pointers and iterators to it become invalid. A
// playback not yet started has no voice to ask about and stays live.
AudioBase::Playback* AudioBase::Live(int channel) {
    const auto it = playbacks_.find(channel);
    if (it == playbacks_.end()) return nullptr;
    if (it->second.started && VoiceEnded(it->second)) {
        playbacks_.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Reports an ended playback as gone but leaves its entry for DropEnded or the other Live to erase.
const AudioBase::Playback* AudioBase::Live(int channel) const {
    const auto it = playbacks_.find(channel);
    if (it == playbacks_.end() || (it->second.started && VoiceEnded(it->second))) return nullptr;
    return &it->second;
}

void AudioBase::Drop(std::map<int, Playback>::iterator it) {
    if (it == playbacks_.end()) return;
    if (it->second.started) HaltVoice(it->second);
    playbacks_.erase(it);
}

void AudioBase::DropEnded() {
    for (auto it = playbacks_.begin(); it != playbacks_.end();) {
        if (it->second.started && VoiceEnded(it->second))
            it = playbacks_.erase(it);
        else
            ++it;
    }
}

// The lowest number not held: with 0, 1 and 3 taken it gives 2. Unstarted playbacks hold their
// number as well, so Play finds it reserved.
int AudioBase::FreeVoice() const {
    std::set<int> used;
    for (const auto& [handle, playback] : playbacks_) used.insert(playback.voice);
    int voice = 0;
    while (used.count(voice)) ++voice;
    return voice;
}

void AudioBase::AdvancePlayback(Playback& playback, int ms) {
    // Read before the step, because StepSlide clears active on reaching the target and that last
    // level must still be applied.
    const bool was_active = playback.slide.active;
    StepSlide(playback.slide, ms, &playback.volume);
    if (was_active && playback.started) ApplyVoiceLevels(playback);
}

void AudioBase::AdvanceMusic(int music, Music& state, int ms) {
    const bool was_active = state.slide.active;
    const bool ended = StepSlide(state.slide, ms, &state.volume);
    // A module that is not playing still has its stored volume moved, and a later PlayMusic starts
    // it at that level.
    if (!was_active || playing_music_ != music) return;
    ApplyModuleVolume(state.volume);
    // A faded-out module would otherwise hold the one music stream for ever.
    if (ended && state.volume <= 0.0f) {
        HaltModule();
        playing_music_ = 0;
    }
}

}  // namespace platform
