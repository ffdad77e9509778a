// Start-up, loading, playing, stopping and the group volumes of the sound module, through the
// whole engine on the null output.
#include "sound_fixture.h"

#include "audio.h"
#include "vorn_config.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace vorn_engine;

// A playing level is the group's volume times the sound's own, both in percent: with the start-up
// settings, "fx" gives 80% of 50% = 0.40, "amb" 60% of 50% = 0.30 and "theme" 60% of 100% = 0.60.
// The expected levels below are such products, or a point on a fade towards one.
constexpr float kTolerance = 0.001f;

class SoundTest : public vorn_test::SoundFixture {};

TEST_F(SoundTest, StartUpListsTheDevicesAndLoadsNothingYet) {
    // The device names have to be in place before StartSounds, because start-up is what reads and
    // logs them.
    audio_->SetDevices({"Speakers", "Headphones"});
    StartSounds();
    EXPECT_TRUE(audio_->Started());
    EXPECT_EQ(LogCount("| Notice    | Sound device 0: Speakers. |"), 1);
    EXPECT_EQ(LogCount("| Notice    | Sound device 1: Headphones. |"), 1);
    EXPECT_EQ(LogCount("| Notice    | Using device 0: Speakers. |"), 1);
    EXPECT_EQ(CallCount("LoadSample"), 0);
    EXPECT_EQ(CallCount("LoadMusic"), 0);
    // 80 and 60 are the settings every expected level in the later tests starts from; changing
    // them shifts those numbers.
    EXPECT_EQ(GetCoreConfig().sound_volume, 80);
    EXPECT_EQ(GetCoreConfig().music_volume, 60);
}

TEST_F(SoundTest, AnOutputThatNamesNoDeviceIsLoggedAsUnknown) {
    audio_->SetDevices({});
    StartSounds();
    EXPECT_EQ(LogCount("Sound device"), 0);
    // With an empty list, this one status line stands in for both the device list and the "Using
    // device" line, which the checks around it expect to be absent.
    EXPECT_EQ(LogCount("| Notice    | BASS_GetDevice status: -1, errorcode: . |"), 1);
    EXPECT_EQ(LogCount("Using device"), 0);
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilentAndSaysSo) {
    audio_->FailStart("no output");
    StartSounds();
    EXPECT_EQ(LogCount("| Notice    | BASS Init can not use default device. |"), 1);
    EXPECT_EQ(LogCount("| Error     | BASS was not initialized, BASS errorcode is no output. |"), 1);
    EXPECT_EQ(LogCount("| Warning   | no sound device opens, the game runs without sound. |"), 1);
    // The failed start is followed by a second one on the null output, so a "Using device" line
    // still appears after the errors.
    EXPECT_EQ(LogCount("| Notice    | Using device 0: null output. |"), 1);

    // GetAudio now returns another object than the fixture's audio_. Calls made from here on reach
    // that replacement, so they are checked through the engine's own functions and the log, not
    // through audio_.
    platform::Audio& silent = platform::GetAudio();
    EXPECT_NE(&silent, audio_.get());
    EXPECT_TRUE(silent.Started());
    PlaySoundByName("fx", -1000);
    PlayMusic("theme", -1000, -1000);
    EXPECT_TRUE(IsSoundPlaying("fx"));
    EXPECT_TRUE(IsSoundPlaying("theme"));
    EXPECT_EQ(LogCount("sound not found"), 0);
}

TEST_F(SoundTest, SoundsLoadOnFirstUseFromTheirDescriptors) {
    StartSounds();
    struct Case {
        const char* name;
        int group, volume;
        bool loop;
        const char* file;
    };
    const Case cases[] = {
        {"fx", 0, 50, false, "sfx/fx.wav"},
        {"amb", 1, 50, true, "music/amb.wav"},
        {"theme", 2, 100, true, "music/theme.mod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With false, FindSound only looks among the loaded sounds, which shows that nothing was
        // loaded before the play on the next line.
        EXPECT_EQ(FindSound(c.name, false), nullptr);
        PlaySoundByName(c.name, 0);
        const Sound& sound = Loaded(c.name);
        EXPECT_EQ(sound.group, c.group);
        EXPECT_EQ(sound.volume, c.volume);
        EXPECT_EQ(sound.loop, c.loop);
        EXPECT_EQ(sound.pan, 0);
        EXPECT_TRUE(sound.playing);
        // Group 2 is a module: it plays through a music handle and its channel stays 0. Groups 0
        // and 1 are samples, and each play of them gets a channel that leads back to the sample.
        if (c.group == 2) {
            EXPECT_EQ(audio_->MusicPath(sound.music), ProgramPath(c.file));
            EXPECT_EQ(sound.channel, 0);
        } else {
            EXPECT_EQ(audio_->SamplePath(sound.sample), ProgramPath(c.file));
            EXPECT_EQ(audio_->SampleOf(sound.channel), sound.sample);
        }
    }
    // "amb" belongs to a music group but is loaded as a sample, looping and with room for 3
    // playbacks at a time.
    EXPECT_THAT(audio_->Calls(), testing::Contains("LoadSample(" + ProgramPath("music/amb.wav") + ", 3, true)"));

    // Loading a sound again succeeds with a notice. The file is not read a second time, hence the
    // single LoadSample call for it.
    EXPECT_TRUE(LoadSound("fx"));
    EXPECT_EQ(LogCount("| Notice    | sound [fx] already loaded. |"), 1);
    EXPECT_EQ(CallCount("LoadSample(" + ProgramPath("sfx/fx.wav")), 1);
}

TEST_F(SoundTest, ASoundThatCannotLoadIsLoggedAndNeverRegistered) {
    struct Case {
        const char* name;
        const char* failing_file;  // empty: every file loads
        // The text between the log's level column and its closing full stop; the check below adds
        // both.
        std::string error;
    };
    const Case cases[] = {
        {"fx", "sfx/fx.wav",
         "BASS_SampleLoad failed, BASS errorcode is cannot load " + ProgramPath("sfx/fx.wav") +
             ". Sound [fx] has not been loaded"},
        {"theme", "music/theme.mod",
         "BASS_MusicLoad failed, BASS errorcode is cannot load " + ProgramPath("music/theme.mod") +
             ". Sound [theme] has not been loaded"},
        {"nope", "", "No such sound desriptor [nope]"},
        {"odd", "", "sound [odd] has unknown group 3"},
    };
    for (const Case& c : cases)
        if (*c.failing_file) audio_->FailLoad(ProgramPath(c.failing_file));
    StartSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadSound(c.name));
        EXPECT_EQ(FindSound(c.name, true), nullptr);
        // Two lines, because LoadSound and the FindSound with true each try the load and log its
        // reason. A failure is not remembered, so a later attempt goes through the load again.
        EXPECT_EQ(LogCount("| Error     | " + c.error + ". |"), 2);
        PlaySoundByName(c.name, 0);
        // The play adds its own line naming the sound, on top of the reason for the failed load.
        EXPECT_EQ(LogCount("| Error     | sound not found [" + std::string(c.name) + "]. |"), 1);
    }
    // An unknown group is refused before the sample file is opened.
    EXPECT_EQ(CallCount("LoadSample(" + ProgramPath("sfx/odd.wav")), 0);
    // None of the four failures got as far as asking the output for a channel or starting a
    // module.
    EXPECT_EQ(CallCount("GetChannel"), 0);
    EXPECT_EQ(CallCount("PlayMusic"), 0);
}

TEST_F(SoundTest, AMissingNameIsReportedByPlaysTestsAndSwitchesOnly) {
    StartSounds();
    struct Case {
        const char* what;
        std::function<void()> call;
        // How many "sound not found" lines the call adds. Stop, duck and volume calls leave a
        // missing name without a line.
        int reports;
    };
    const Case cases[] = {
        {"play", [] { PlaySoundByName("nope", -1000); }, 1},
        {"playing test", [] { EXPECT_FALSE(IsSoundPlaying("nope")); }, 1},
        {"music switch", [] { PlayMusic("nope", -1000, -1000); }, 1},
        {"stop", [] { StopSound("nope", 0); }, 0},
        {"duck", [] { DuckSound("nope", 50, 300, 1000); }, 0},
        {"volume", [] { ApplySoundVolume("nope", 50); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows through the whole test, so each case is judged by the difference from the
        // count before its call.
        const int before = LogCount("| Error     | sound not found [nope]. |");
        c.call();
        EXPECT_EQ(LogCount("| Error     | sound not found [nope]. |") - before, c.reports);
    }
    // The stop, duck and volume calls on a missing name must not start a slide on the output
    // either.
    EXPECT_THAT(audio_->Calls(), Not(testing::Contains(HasSubstr("Slide"))));
}

TEST_F(SoundTest, APlayStartsAtItsLevelOrFadesInFromSilence) {
    StartSounds();
    struct Case {
        const char* name;
        int fade, default_fade_in;
        int fade_ms;  // what the fade-in takes
        float level;
    };
    // A fade of -1000 asks for the default fade-in and 0 asks for none. "amb" and "theme" follow
    // the default, so -1000 with a default of 1500 takes 1500 ms; "fx" ignores it and starts at
    // full level.
    const Case cases[] = {
        // An effect fades in only over a fade it is given.
        {"fx", -1000, 5000, 0, 0.40f},
        {"fx", 0, 5000, 0, 0.40f},
        {"fx", 400, 5000, 400, 0.40f},
        {"amb", -1000, 5000, 5000, 0.30f},
        {"amb", -1000, 1500, 1500, 0.30f},
        {"amb", 0, 1500, 0, 0.30f},
        {"amb", 400, 1500, 400, 0.30f},
        {"theme", -1000, 5000, 5000, 0.60f},
        {"theme", -1000, 1500, 1500, 0.60f},
        {"theme", 0, 1500, 0, 0.60f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " fade " << c.fade << " default " << c.default_fade_in);
        SetDefaultFadeIn(c.default_fade_in);
        // Forgetting earlier calls limits the SetVolume check below to what this one play does.
        audio_->ClearCalls();
        PlaySoundByName(c.name, c.fade);
        EXPECT_TRUE(IsSoundPlaying(c.name));
        // A fading play has to start from exactly nothing, a direct one at its full level before
        // any time has passed.
        EXPECT_THAT(Level(c.name), FloatNear(c.fade_ms ? 0.0f : c.level, kTolerance));
        // Not even for a moment silenced: a device that mixes between two calls would lose
        // the sound's beginning.
        if (!c.fade_ms) EXPECT_THAT(audio_->Calls(), Not(testing::Contains(HasSubstr("SetVolume("))));
        // The fade is linear: "amb" over 5000 ms stands at 0.15 after 2500 ms and at 0.30 after
        // the other 2500.
        if (c.fade_ms) {
            RunMs(c.fade_ms / 2);
            EXPECT_THAT(Level(c.name), FloatNear(c.level / 2, kTolerance));
            RunMs(c.fade_ms / 2);
        }
        EXPECT_THAT(Level(c.name), FloatNear(c.level, kTolerance));
    }
}

TEST_F(SoundTest, AFourthQuickPlayTakesOverTheOldestOfThree) {
    StartSounds();
    std::vector<int> channels;
    for (int i = 0; i < 4; ++i) {
        PlaySoundByName("fx", -1000);
        // The sound keeps just the channel of its latest play, so each one is noted down before
        // the next play replaces it.
        channels.push_back(Loaded("fx").channel);
        // A frame between the plays gives them different ages, without which there would be no
        // oldest one to take over.
        RunMs(kFrameMs);
    }
    EXPECT_THAT(audio_->Playbacks(Loaded("fx").sample), ElementsAre(channels[1], channels[2], channels[3]));
    // The first channel number is no longer playing: the fourth play runs under a number of its
    // own, and code holding the old one cannot reach it by mistake.
    EXPECT_FALSE(audio_->IsPlaying(channels[0]));
}

TEST_F(SoundTest, AStopWithoutFadeEndsEveryPlaybackOfTheSampleAtOnce) {
    StartSounds();
    // Three plays overlap while the sound remembers one channel, so the stop has to work on the
    // sample to end them all.
    for (int i = 0; i < 3; ++i) PlaySoundByName("fx", 0);
    PlaySoundByName("amb", 0);
    StopSound("fx", 0);
    EXPECT_THAT(audio_->Playbacks(Loaded("fx").sample), IsEmpty());
    EXPECT_FALSE(Loaded("fx").playing);
    EXPECT_FALSE(IsSoundPlaying("fx"));
    EXPECT_TRUE(IsSoundPlaying("amb"));
}

TEST_F(SoundTest, AFadedStopSilencesThePlaybackAndALaterStopLeavesItAlone) {
    StartSounds();
    PlaySoundByName("amb", 0);
    const int channel = Loaded("amb").channel;
    SetDefaultFadeOut(1000);
    // -1000 takes the default fade-out set on the line before, here 1000 ms.
    StopSound("amb", -1000);
    // The flag is cleared when the fade begins, not when it ends, although the sound can still be
    // heard for a second.
    EXPECT_FALSE(Loaded("amb").playing);
    RunMs(500);
    EXPECT_THAT(Level("amb"), FloatNear(0.15f, kTolerance));
    RunMs(500);
    EXPECT_THAT(Level("amb"), FloatNear(0.0f, kTolerance));
    // The flag is clear, so a stop does nothing although the playback still runs.
    StopSound("amb", 0);
    // A sample faded out goes on running at level 0 and is not stopped on the output, unlike a
    // module.
    EXPECT_TRUE(audio_->IsPlaying(channel));
    EXPECT_EQ(CallCount("StopSample"), 0);
}

TEST_F(SoundTest, AModuleFadedOutStopsAtTheEndOfItsFade) {
    StartSounds();
    PlaySoundByName("theme", 0);
    StopSound("theme", 400);
    RunMs(200);
    // Halfway through the 400 ms the level has dropped from 0.60 to 0.30, and the module still
    // counts as playing.
    EXPECT_THAT(Level("theme"), FloatNear(0.30f, kTolerance));
    EXPECT_TRUE(IsSoundPlaying("theme"));
    RunMs(200);
    EXPECT_FALSE(IsSoundPlaying("theme"));
    EXPECT_EQ(audio_->PlayingMusic(), 0);
}

TEST_F(SoundTest, IsSoundPlayingAsksTheOutputNotTheFlag) {
    StartSounds();
    // Loaded ahead of the play, since the length can only be set on a sample that has a handle.
    LoadSound("fx");
    audio_->SetSampleLength(Loaded("fx").sample, 100);
    PlaySoundByName("fx", 0);
    EXPECT_TRUE(IsSoundPlaying("fx"));
    RunMs(150);
    EXPECT_FALSE(IsSoundPlaying("fx"));
    // Running out does not clear the flag: 150 ms is past the sample's 100, yet playing stays
    // true. The flag therefore cannot tell whether a sound is heard.
    EXPECT_TRUE(Loaded("fx").playing);
}

TEST_F(SoundTest, MusicGroupsShareOneLevelAndTheSettingsFollow) {
    StartSounds();
    PlaySoundByName("fx", 0);
    PlaySoundByName("amb", 0);
    PlaySoundByName("theme2", 0);

    // Setting 40 gives "amb" and "theme2" 40% of 50% = 0.20, while the effects keep their own
    // level.
    SetSoundGroupVolume(1, 40);
    EXPECT_EQ(GetCoreConfig().music_volume, 40);
    EXPECT_EQ(GetCoreConfig().sound_volume, 80);
    EXPECT_THAT(Level("amb"), FloatNear(0.20f, kTolerance));
    // SampleLevel is the level a new playback of the sample will start with, Level that of the
    // running one. Music changes both; an effect changes just the first.
    EXPECT_THAT(SampleLevel("amb"), FloatNear(0.20f, kTolerance));
    EXPECT_THAT(Level("theme2"), FloatNear(0.20f, kTolerance));
    EXPECT_THAT(Level("fx"), FloatNear(0.40f, kTolerance));
    EXPECT_THAT(SampleLevel("fx"), FloatNear(0.40f, kTolerance));

    // Group 2 acts as group 1; levels are clamped.
    SetSoundGroupVolume(2, 250);
    EXPECT_EQ(GetCoreConfig().music_volume, 100);
    EXPECT_THAT(Level("amb"), FloatNear(0.50f, kTolerance));
    EXPECT_THAT(Level("theme2"), FloatNear(0.50f, kTolerance));

    // An effect's level reaches only the playbacks that start afterwards.
    SetSoundGroupVolume(0, -5);
    EXPECT_EQ(GetCoreConfig().sound_volume, 0);
    EXPECT_THAT(SampleLevel("fx"), FloatNear(0.0f, kTolerance));
    EXPECT_THAT(Level("fx"), FloatNear(0.40f, kTolerance));

    // An unknown group is logged and leaves the settings as they were.
    SetSoundGroupVolume(3, 10);
    EXPECT_EQ(LogCount("| Error     | unknown sound group 3. |"), 1);
    EXPECT_EQ(GetCoreConfig().music_volume, 100);

    ShutdownCore();
    // The clamped values are what reaches the user's file, 0 and 100 rather than -5 and 250.
    EXPECT_THAT(ReadUserFile("config.lua"), HasSubstr("sound_volume = 0;\nmusic_volume = 100;\n"));
}

TEST_F(SoundTest, AModuleFadingOutKeepsItsFadeWhenTheMusicVolumeChanges) {
    StartSounds();
    PlaySoundByName("theme", 0);
    StopSound("theme", 400);
    RunMs(200);
    // The change comes in the middle of the fade. Applying it to the module would lift the level
    // again and spoil the stop, so it must wait for the next play.
    SetSoundGroupVolume(1, 100);
    RunMs(200);
    EXPECT_FALSE(IsSoundPlaying("theme"));
    // Its next play takes the new level.
    PlaySoundByName("theme", 0);
    EXPECT_THAT(Level("theme"), FloatNear(1.0f, kTolerance));
}

TEST_F(SoundTest, AfterShutdownNothingPlaysAndTheOutputIsClosed) {
    StartSounds();
    PlaySoundByName("fx", 0);
    ShutdownCore();
    EXPECT_FALSE(audio_->Started());
    EXPECT_EQ(FindSound("fx", true), nullptr);
    PlaySoundByName("fx", 0);
    UpdateVolumeSlides();
    // The one load is from the play before shutdown. The lookup, the play and the slide update
    // afterwards must neither load anything nor fail.
    EXPECT_EQ(CallCount("LoadSample"), 1);
}

}  // namespace
