/*
 * Plays sounds by name on the platform audio output, from a registry that fills from the Lua table
 * SOUNDS on first use. InitSound has to come first, since LoadSound refuses while the manager is
 * not up. A play looks the sound up, combines its own volume with its group's level and starts a
 * sample channel or a module, with or without a fade. Group volumes are pushed to the loaded
 * sounds and written to the config, while ducks are queued and ended by UpdateVolumeSlides, which
 * has to run each frame. All state sits in one manager, without locking.
 */
#include "vorn_sound.h"

#include "audio.h"
#include "audio_null.h"
#include "vorn_config.h"
#include "vorn_context.h"
#include "vorn_file.h"
#include "vorn_log.h"
#include "vorn_lua.h"
#include "vorn_timer.h"

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace vorn_engine {

namespace {

constexpr int kGroupCount = 3;
constexpr int kEffects = 0;
constexpr int kMusicSample = 1;
constexpr int kMusicModule = 2;
constexpr int kPlaybacksPerSample = 3;

// A ducked sound: down to `ducked` over `time`, held, and back to `normal` over `time`.
struct VolumeSlide {
    // Copied from the sound when the duck starts, so a later play on another channel is not
    // touched by this slide.
    int channel = 0;
    int normal = 0;  // percent
    int ducked = 0;  // percent
    int time = 0;
    int hold = 0;
    int elapsed = 0;
};

// The hold is over: the sound goes back now.
bool IsDue(const VolumeSlide& slide) { return slide.elapsed >= slide.time + slide.hold; }

// The arrays start at 0 and false, so no group is enabled until InitSound fills them. Assigning a
// fresh SoundManager resets everything at once, the registry and the default fades included.
struct SoundManager {
    bool up = false;
    std::array<int, kGroupCount> group_volume{};
    std::array<int, kGroupCount> group_pan{};
    std::array<bool, kGroupCount> enabled{};
    int default_fade_in = 5000;
    int default_fade_out = 3000;
    bool restart_music_if_playing = false;
    std::map<std::string, Sound> registry;
    std::vector<VolumeSlide> slides;
};

SoundManager& Manager() {
    static SoundManager manager;
    return manager;
}

// The output of a machine without a device: the null backend without its record of calls,
// which would grow every frame for as long as the game runs.
class SilentAudio : public platform::NullAudio {
public:
    SilentAudio() { record_calls_ = false; }
};

platform::Audio& Output() { return platform::GetAudio(); }

bool IsMusicGroup(int group) { return group != kEffects; }

bool SharesVolume(int sound_group, int group) {
    return sound_group == group || (IsMusicGroup(sound_group) && IsMusicGroup(group));
}

// Percent of a percent: clamp(clamp(outer) * inner / 100), truncated like the saved levels.
int ScaledLevel(int outer, int inner) {
    // Only the outer percent is clamped beforehand, so an inner one above 100 can raise it: 60 and
    // 150 give 90, while 80 and 150 give 120 and end at 100. Dividing last truncates: 55 and 33
    // give 1815 / 100 = 18. The 64-bit product cannot overflow for any int.
    const long long level = static_cast<long long>(std::clamp(outer, 0, 100)) * inner / 100;
    return static_cast<int>(std::clamp(level, 0LL, 100LL));
}

int EffectiveLevel(const Sound& sound) {
    return ScaledLevel(Manager().group_volume[sound.group], sound.volume);
}

// The output takes levels and pans as fractions.
float Fraction(int percent) { return static_cast<float>(percent) * 0.01f; }

// The number of the listed device in use: the longest listed name it begins with; -1 for the
// system's default output, which has no number of its own.
int DeviceNumber(const std::vector<std::string>& devices, const std::string& current) {
    // A longer match replaces a shorter one: with "Card" and "Card 2" listed and "Card 2 Out" in
    // use, both are prefixes and number 1 wins. Between equal lengths the first stays.
    int number = -1;
    for (size_t i = 0; i < devices.size(); ++i) {
        const bool begins = current.compare(0, devices[i].size(), devices[i]) == 0;
        if (begins && (number < 0 || devices[i].size() > devices[number].size()))
            number = static_cast<int>(i);
    }
    return number;
}

void LogDevices(const std::vector<std::string>& devices) {
    for (size_t i = 0; i < devices.size(); ++i)
        VORN_LOGF(LOG_NOTICE, boost::format("Sound device %1%: %2%") % i % devices[i]);
}

void LogDeviceInUse(const std::vector<std::string>& devices) {
    const std::string current = Output().CurrentDevice();
    if (current.empty()) {
        VORN_LOGF(LOG_NOTICE, boost::format("BASS_GetDevice status: %1%, errorcode: %2%") % -1 %
                                  Output().LastError());
        return;
    }
    VORN_LOGF(LOG_NOTICE,
              boost::format("Using device %1%: %2%") % DeviceNumber(devices, current) % current);
}

// Returns false so that a caller can log and fail in one statement. A pattern takes the error code
// as %1% and the name as %2%. The code is read here, so no other output call may come between the
// failure and this one.
bool LoadFailed(const char* pattern, const std::string& name) {
    VORN_LOGF(LOG_ERROR, boost::format(pattern) % Output().LastError() % name);
    return false;
}

bool OpenSample(const std::string& name, const std::string& file, Sound& sound) {
    platform::Audio& output = Output();
    sound.sample = output.LoadSample(file, kPlaybacksPerSample, sound.loop);
    if (!sound.sample)
        return LoadFailed("BASS_SampleLoad failed, BASS errorcode is %1%. Sound [%2%] has not been loaded", name);
    // The info is read before it is written back, so that only the pan changes and the other
    // fields keep what the output reported.
    platform::SampleInfo info;
    if (!output.GetSampleInfo(sound.sample, &info))
        return LoadFailed("BASS_SampleGetInfo failed, BASS errorcode is %1%. Sound [%2%] has not been loaded", name);
    info.pan = Fraction(sound.pan);
    if (!output.SetSampleInfo(sound.sample, info))
        return LoadFailed("BASS_SampleSetInfo failed, BASS errorcode is %1%. Sound [%2%] has not been loaded", name);
    return true;
}

bool OpenModule(const std::string& name, const std::string& file, Sound& sound) {
    sound.music = Output().LoadMusic(file);
    if (!sound.music)
        return LoadFailed("BASS_MusicLoad failed, BASS errorcode is %1%. Sound [%2%] has not been loaded", name);
    return true;
}

// The last music flagged as playing, in the registry's order; null when none is.
const std::string* PlayingMusic() {
    // Points at a key inside the map, which stays valid while other sounds are added and ends when
    // the manager is reset.
    const std::string* found = nullptr;
    for (const auto& [name, sound] : Manager().registry)
        if (IsMusicGroup(sound.group) && sound.playing) found = &name;
    return found;
}

void DropSlides(int channel) {
    std::vector<VolumeSlide>& slides = Manager().slides;
    slides.erase(std::remove_if(slides.begin(), slides.end(),
                                [channel](const VolumeSlide& slide) { return slide.channel == channel; }),
                 slides.end());
}

void LogNotFound(const std::string& name) {
    VORN_LOGF(LOG_ERROR, boost::format("sound not found [%1%]") % name);
}

}  // namespace

bool InitSound() {
    SoundManager& manager = Manager();
    manager = SoundManager();
    manager.up = true;
    const CoreConfig& config = GetCoreConfig();
    manager.group_volume = {config.sound_volume, config.music_volume, 100};

    std::vector<std::string> devices = Output().DeviceNames();
    LogDevices(devices);
    const bool device_opened = Output().Start();
    if (!device_opened) {
        VORN_LOG(LOG_NOTICE, "BASS Init can not use default device");
        VORN_LOGF(LOG_ERROR, boost::format("BASS was not initialized, BASS errorcode is %1%") %
                                 Output().LastError());
        VORN_LOG(LOG_WARNING, "no sound device opens, the game runs without sound");
        // From here on Output() means the silent output. It is asked anew each time instead of
        // being held in a reference, and the device list is read again so that the log below
        // matches the output in use.
        platform::SetAudio(std::make_shared<SilentAudio>());
        devices = Output().DeviceNames();
        Output().Start();  // a null output always starts
    }
    LogDeviceInUse(devices);

    // The ascending order matters. Group 2 starts at a provisional 100, and setting group 1 copies
    // the music level over it: with music_volume 70, group 2 then sets itself to 70. Taken first,
    // group 2 would turn all music up to 100.
    for (int group = 0; group < kGroupCount; ++group)
        SetSoundGroupVolume(group, manager.group_volume[group]);
    manager.enabled.fill(true);
    return device_opened;
}

void ShutdownSound() {
    if (Manager().up) Output().Shutdown();
    Manager() = SoundManager();
}

bool LoadSound(const std::string& name) {
    SoundManager& manager = Manager();
    if (!manager.up) return false;
    if (manager.registry.count(name)) {
        VORN_LOGF(LOG_NOTICE, boost::format("sound [%1%] already loaded") % name);
        return true;
    }
    const StackValue sounds = LuaState::Instance().GetGlobal("SOUNDS");
    if (!sounds.IsTable() || !sounds.GetField(name).IsTable()) {
        VORN_LOGF(LOG_ERROR, boost::format("No such sound desriptor [%1%]") % name);
        return false;
    }
    const StackValue entry = sounds.GetField(name);
    Sound sound;
    // Descriptors are read by position: 1 is the file below the program folder, 2 the group, 3 the
    // loop flag, 4 the volume in percent.
    const std::string file = FileSystem::JoinPath(GetProgramFolder(), entry.GetAt(1).ToString());
    sound.group = entry.GetAt(2).ToInt();
    sound.loop = entry.GetAt(3).ToBool();
    sound.volume = entry.GetAt(4).ToInt();
    // The group indexes the manager's arrays from here on, so a bad number has to be refused
    // before the pan is read.
    if (sound.group < 0 || sound.group >= kGroupCount) {
        VORN_LOGF(LOG_ERROR, boost::format("sound [%1%] has unknown group %2%") % name % sound.group);
        return false;
    }
    sound.pan = manager.group_pan[sound.group];
    const bool opened = sound.group == kMusicModule ? OpenModule(name, file, sound)
                                                    : OpenSample(name, file, sound);
    if (!opened) return false;
    // Registered before its level is applied: ApplySoundVolume looks the name up with loading
    // allowed, and an unregistered name would send it back into LoadSound without end.
    manager.registry[name] = sound;
    ApplySoundVolume(name, manager.group_volume[sound.group]);
    return true;
}

// The pointer survives the loading of other sounds, because std::map does not move its elements,
// but not InitSound or ShutdownSound, which replace the registry. A name that failed to load is
// not remembered and is tried again at the next lookup that allows loading.
Sound* FindSound(const std::string& name, bool load_if_missing) {
    std::map<std::string, Sound>& registry = Manager().registry;
    auto it = registry.find(name);
    if (it == registry.end() && load_if_missing && LoadSound(name)) it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

void ApplySoundVolume(const std::string& name, int group_volume) {
    Sound* sound = FindSound(name, true);
    if (!sound) return;
    const float level = Fraction(ScaledLevel(group_volume, sound->volume));
    platform::Audio& output = Output();
    // A module that is fading out keeps its fade, so that it still ends; every play of a
    // module sets its level first.
    if (sound->group == kMusicModule) {
        if (sound->playing) output.SetMusicVolume(sound->music, level);
        return;
    }
    // PlaySoundByName sets no channel level when there is no fade, so an unfaded play of a sample
    // depends on the level stored here.
    platform::SampleInfo info;
    if (output.GetSampleInfo(sound->sample, &info)) {
        info.volume = level;
        output.SetSampleInfo(sound->sample, info);
    }
    if (sound->group == kMusicSample && sound->playing) output.SetVolume(sound->channel, level);
}

void SetSoundGroupVolume(int group, int volume) {
    SoundManager& manager = Manager();
    if (group < 0 || group >= kGroupCount) {
        VORN_LOGF(LOG_ERROR, boost::format("unknown sound group %1%") % group);
        return;
    }
    const int level = std::clamp(volume, 0, 100);
    manager.group_volume[group] = level;
    if (IsMusicGroup(group)) manager.group_volume[kMusicSample] = manager.group_volume[kMusicModule] = level;
    // The names come from the registry itself, so ApplySoundVolume loads nothing and the map does
    // not change during the walk.
    for (const auto& [name, sound] : manager.registry)
        if (SharesVolume(sound.group, group)) ApplySoundVolume(name, level);
    CoreConfig& config = GetCoreConfig();
    config.sound_volume = manager.group_volume[kEffects];
    config.music_volume = manager.group_volume[kMusicSample];
}

void PlaySoundByName(const std::string& name, int fade_in) {
    Sound* sound = FindSound(name, true);
    if (!sound) {
        LogNotFound(name);
        return;
    }
    const SoundManager& manager = Manager();
    if (!manager.enabled[sound->group]) return;
    const float level = Fraction(EffectiveLevel(*sound));
    // Only a negative fade takes the default: -1000 becomes 5000 with the start-up setting, while
    // 0 stays 0 and means no fade.
    const int fade = fade_in >= 0 ? fade_in : manager.default_fade_in;
    platform::Audio& output = Output();
    if (sound->group == kMusicModule) {
        // A module keeps its level between plays, and a fade-out leaves it at 0.
        output.SetMusicVolume(sound->music, fade > 0 ? 0.0f : level);
        output.PlayMusic(sound->music, true);
        if (fade > 0) output.SlideMusicVolume(sound->music, level, fade);
    } else {
        const bool music = sound->group == kMusicSample;
        // An effect fades in only over a fade it was given; its default fade takes no time.
        const int fade_ms = music ? fade : std::max(fade_in, 0);
        // Kept for later fades, ducks and level changes, which therefore reach only the latest
        // playback of the sample.
        sound->channel = output.GetChannel(sound->sample);
        // Silenced only when it fades: the device may mix the channel between the play and the
        // slide, and a click started silent loses its beginning.
        if (fade_ms > 0) output.SetVolume(sound->channel, 0.0f);
        output.Play(sound->channel, music);
        if (fade_ms > 0) output.SlideVolume(sound->channel, level, fade_ms);
    }
    sound->playing = true;
}

void StopSound(const std::string& name, int fade_out) {
    Sound* sound = FindSound(name, true);
    if (!sound || !sound->playing) return;
    const int fade = fade_out >= 0 ? fade_out : Manager().default_fade_out;
    platform::Audio& output = Output();
    if (fade > 0) {
        // A duck still waiting on this channel would otherwise slide it back up to its normal
        // level during or after the fade-out.
        DropSlides(sound->channel);
        // A module slid to silence stops at the end; a sample's playback runs on silent.
        if (sound->group == kMusicModule)
            output.SlideMusicVolume(sound->music, 0.0f, fade);
        else
            output.SlideVolume(sound->channel, 0.0f, fade);
    } else if (sound->group == kMusicModule) {
        output.StopMusic(sound->music);
    } else {
        output.StopSample(sound->sample);
    }
    // Cleared when a fade-out begins, not when it ends. PlayMusic then no longer counts this sound
    // as the current music, and ApplySoundVolume leaves a fading module alone.
    sound->playing = false;
}

bool IsSoundPlaying(const std::string& name) {
    const Sound* sound = FindSound(name, true);
    if (!sound) {
        LogNotFound(name);
        return false;
    }
    if (!Manager().enabled[sound->group]) return false;
    // The output is asked, not the playing flag, because the flag stays set when a one-shot runs
    // out by itself.
    return sound->group == kMusicModule ? Output().IsMusicPlaying(sound->music)
                                        : Output().IsPlaying(sound->channel);
}

void DuckSound(const std::string& name, int level, int time, int hold) {
    const Sound* sound = FindSound(name, true);
    if (!sound) return;
    VolumeSlide slide;
    slide.channel = sound->channel;
    // The level to return to is fixed now, from the volumes in force at the call. At group volume
    // 80 and sound volume 50 it is 40, and a level argument of 20 ducks to 10.
    slide.normal = EffectiveLevel(*sound);
    // The callers pass a level already taken from the music volume.
    slide.ducked = ScaledLevel(level, sound->volume);
    slide.time = time;
    slide.hold = hold;
    Manager().slides.push_back(slide);
    Output().SlideVolume(slide.channel, Fraction(slide.ducked), time);
}

void UpdateVolumeSlides() {
    SoundManager& manager = Manager();
    if (!manager.up) return;
    const int ms = GetTimerDeltaMs();
    platform::Audio& output = Output();
    output.Update(ms);
    for (VolumeSlide& slide : manager.slides) {
        slide.elapsed += ms;
        // With time 200 and hold 1000 the return starts in the first frame in which elapsed
        // reaches 1200.
        if (IsDue(slide)) output.SlideVolume(slide.channel, Fraction(slide.normal), slide.time);
    }
    // The same test picks exactly the slides whose return was just started; left in the list, they
    // would start it again every frame.
    manager.slides.erase(std::remove_if(manager.slides.begin(), manager.slides.end(), IsDue),
                         manager.slides.end());
}

void PlayMusic(const std::string& name, int fade_out, int fade_in) {
    const Sound* sound = FindSound(name, true);
    if (!sound) {
        LogNotFound(name);
        return;
    }
    const SoundManager& manager = Manager();
    if (!IsMusicGroup(sound->group) || !manager.enabled[sound->group]) return;
    if (sound->playing) {
        if (!manager.restart_music_if_playing) return;
        StopSound(name, 0);
        PlaySoundByName(name, 0);
        return;
    }
    // The search has to come before the new play sets its flag, or it could find the new music
    // itself. The old music fades while the new one starts: with the default fades, one falls over
    // 3000 ms as the other rises over 5000 ms.
    if (const std::string* playing = PlayingMusic()) StopSound(*playing, fade_out);
    PlaySoundByName(name, fade_in);
}

void StopMusic(int fade_out) {
    if (const std::string* playing = PlayingMusic()) StopSound(*playing, fade_out);
}

void PauseAllSounds() {
    if (Manager().up) Output().Pause();
}

void ResumeAllSounds() {
    if (Manager().up) Output().Resume();
}

// These settings live in the manager, so InitSound and ShutdownSound put them back to the start-up
// values; set them after InitSound.
void SetDefaultFadeIn(int ms) { Manager().default_fade_in = ms; }
void SetDefaultFadeOut(int ms) { Manager().default_fade_out = ms; }
void SetRestartMusicIfPlaying(bool restart) { Manager().restart_music_if_playing = restart; }

}  // namespace vorn_engine
