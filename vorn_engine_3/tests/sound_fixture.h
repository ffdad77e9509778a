// The headless engine with sounds of every group on the null output, in frames of 50 ms.
#pragma once

#include "resource_fixture.h"
#include "vorn_sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vorn_test {

// Effects at 80, music at 60: fx plays at 40 %, amb at 30 %, theme at 60 %, theme2 at 30 %.
const char* const kSoundScript = R"(
SOUNDS = {
  fx = { "sfx\\fx.wav", 0, false, 50 },
  amb = { "music\\amb.wav", 1, true, 50 },
  theme = { "music\\theme.mod", 2, true, 100 },
  theme2 = { "music\\theme2.mod", 2, true, 50 },
  odd = { "sfx\\odd.wav", 3, false, 100 },
}
)";

class SoundFixture : public ResourceFixture {
protected:
    static constexpr int kFrameMs = 50;

    void SetUp() override {
        ResourceFixture::SetUp();
        window_->SetFrameDelta(kFrameMs / 1000.0f);
    }

    // The engine on kSoundScript, with these volumes in config.lua.
    void StartWithVolumes(int sound_volume, int music_volume) {
        std::filesystem::create_directories(UserFolder());
        std::ofstream(UserFolder() / "config.lua")
            << "CONFIG = { sound_volume = " << sound_volume << "; music_volume = " << music_volume
            << "; }\n";
        Start(kSoundScript);
    }
    void StartSounds() { StartWithVolumes(80, 60); }

    void RunMs(int ms) {
        window_->SetFrameLimit(window_->FramesRun() + ms / kFrameMs);
        vorn_engine::RunCore();
    }

    std::string ProgramPath(const std::string& file) const { return (root_ / "program" / file).string(); }

    const vorn_engine::Sound& Loaded(const std::string& name) {
        const vorn_engine::Sound* sound = vorn_engine::FindSound(name, false);
        if (!sound) ADD_FAILURE() << name << " is not loaded";
        static const vorn_engine::Sound kNone;
        return sound ? *sound : kNone;
    }

    // The level of the sound's latest playback, or of its module.
    float Level(const std::string& name) {
        const vorn_engine::Sound& sound = Loaded(name);
        return sound.music ? audio_->GetMusicVolume(sound.music) : audio_->GetVolume(sound.channel);
    }

    // What a new playback of the sample starts at.
    float SampleLevel(const std::string& name) {
        platform::SampleInfo info;
        EXPECT_TRUE(audio_->GetSampleInfo(Loaded(name).sample, &info)) << name;
        return info.volume;
    }

    int CallCount(const std::string& call) const {
        int count = 0;
        for (const std::string& made : audio_->Calls()) count += made.rfind(call, 0) == 0;
        return count;
    }
};

}  // namespace vorn_test
