// Music switching, ducking and pausing on focus loss, through the whole engine on the null
// output.
#include "sound_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using namespace vorn_engine;

// Levels run from 0 to 1, so this allows a tenth of a percentage point of rounding in the fades.
constexpr float kSoundMusicTolerance = 0.001f;

class MusicTest : public vorn_test::SoundFixture {
protected:
    // The commands since the mark that begin with one of the names.
    std::vector<std::string> CallsSince(size_t mark, const std::vector<std::string>& names) const {
        // A mark is the number of calls logged so far, so reading starts at the first call after
        // it. The added bracket makes the whole name match, not just its beginning. Results keep
        // the order of the log, whatever the order of the names.
        std::vector<std::string> picked;
        for (size_t i = mark; i < audio_->Calls().size(); ++i)
            for (const std::string& name : names)
                if (audio_->Calls()[i].rfind(name + "(", 0) == 0) picked.push_back(audio_->Calls()[i]);
        return picked;
    }
};

TEST_F(MusicTest, SwitchingFadesTheOldMusicOutAndTheNewOneIn) {
    StartSounds();
    PlayMusic("amb", 0, 0);
    // Kept because the old playback goes on fading on this channel after amb has stopped being the
    // current music.
    const int amb_channel = Loaded("amb").channel;
    EXPECT_THAT(Level("amb"), FloatNear(0.30f, kSoundMusicTolerance));

    // The old music fades out over 1000 ms and the new one in over 500 ms. After 500 ms amb is
    // halfway down, 0.30 / 2 = 0.15, and theme has reached its full 0.60.
    PlayMusic("theme", 1000, 500);
    // The playing flag changes at once, while the old sound can still be heard fading.
    EXPECT_FALSE(Loaded("amb").playing);
    EXPECT_TRUE(Loaded("theme").playing);
    RunMs(500);
    EXPECT_THAT(Level("amb"), FloatNear(0.15f, kSoundMusicTolerance));
    EXPECT_THAT(Level("theme"), FloatNear(0.60f, kSoundMusicTolerance));
    RunMs(500);
    EXPECT_THAT(audio_->GetVolume(amb_channel), FloatNear(0.0f, kSoundMusicTolerance));

    // One module sounds at a time: the one that played is cut at once, without its fade.
    PlayMusic("theme2", 400, 0);
    EXPECT_FALSE(Loaded("theme").playing);
    EXPECT_FALSE(IsSoundPlaying("theme"));
    EXPECT_TRUE(IsSoundPlaying("theme2"));
    EXPECT_THAT(Level("theme2"), FloatNear(0.30f, kSoundMusicTolerance));

    StopMusic(200);
    RunMs(200);
    EXPECT_FALSE(IsSoundPlaying("theme2"));
    // With no music playing, a second stop must send the output nothing at all.
    const size_t mark = audio_->Calls().size();
    StopMusic(200);
    EXPECT_TRUE(CallsSince(mark, {"SlideVolume", "SlideMusicVolume", "StopSample", "StopMusic"}).empty());
}

TEST_F(MusicTest, PlayingTheMusicThatPlaysRestartsItOnlyWhenSoSet) {
    struct Case {
        const char* name;
        bool restart;
    };
    // One sample and one module, each without and with restart, because the two kinds are stopped
    // and started by different calls.
    const Case cases[] = {{"amb", false}, {"amb", true}, {"theme", false}, {"theme", true}};
    StartSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " restart " << c.restart);
        SetRestartMusicIfPlaying(c.restart);
        // The fade in takes 1000 ms, so after 500 ms the music stands at half its level. That
        // tells a playback left alone from one started anew.
        PlayMusic(c.name, 0, 1000);
        RunMs(500);
        const int channel = Loaded(c.name).channel;
        // A sound has either a sample or a module and the other handle is 0, so the sum is the one
        // in use.
        const int handle = Loaded(c.name).sample + Loaded(c.name).music;
        const size_t mark = audio_->Calls().size();

        PlayMusic(c.name, 300, 1000);
        EXPECT_TRUE(IsSoundPlaying(c.name));
        const float full = Loaded(c.name).music ? 0.60f : 0.30f;
        // Without restart the second call changes nothing: the channel stays and the level is
        // still half, 0.15 for amb and 0.30 for theme.
        if (!c.restart) {
            EXPECT_TRUE(CallsSince(mark, {"GetChannel", "PlayMusic", "StopSample", "StopMusic"}).empty());
            EXPECT_EQ(Loaded(c.name).channel, channel);
            EXPECT_THAT(Level(c.name), FloatNear(full / 2, kSoundMusicTolerance));
        } else if (Loaded(c.name).music) {
            // A stopped module starts again from its beginning, here at its level at once.
            EXPECT_THAT(CallsSince(mark, {"StopMusic", "PlayMusic"}),
                        ElementsAre("StopMusic(" + std::to_string(handle) + ")",
                                    "PlayMusic(" + std::to_string(handle) + ", true)"));
            EXPECT_THAT(Level(c.name), FloatNear(full, kSoundMusicTolerance));
        } else {
            // The old playback is cut without its 300 ms fade, and the new one gets another
            // channel at full level.
            EXPECT_THAT(CallsSince(mark, {"StopSample"}), ElementsAre("StopSample(" + std::to_string(handle) + ")"));
            EXPECT_FALSE(audio_->IsPlaying(channel));
            EXPECT_NE(Loaded(c.name).channel, channel);
            EXPECT_THAT(Level(c.name), FloatNear(full, kSoundMusicTolerance));
        }
        // Ends the music at once, so the next case starts with none playing.
        StopMusic(0);
    }
}

TEST_F(MusicTest, AnEffectIsNeverPlayedAsMusic) {
    StartSounds();
    PlayMusic("amb", 0, 0);
    const size_t mark = audio_->Calls().size();
    // The effect has to be turned down before the current music is touched, or amb would already
    // be fading or stopped.
    PlayMusic("fx", 0, 0);
    EXPECT_FALSE(Loaded("fx").playing);
    EXPECT_TRUE(Loaded("amb").playing);
    EXPECT_TRUE(CallsSince(mark, {"GetChannel", "SlideVolume", "StopSample"}).empty());
}

TEST_F(MusicTest, ADuckedSoundGoesDownHoldsAndComesBack) {
    StartSounds();
    PlayMusic("amb", 0, 0);
    // The ducked level is a share of the sound's own volume, without the group's.
    DuckSound("amb", 20, 300, 2000);
    // Down over 300 ms, held until 2300 ms, back over 300 ms, then left alone.
    const struct {
        int at_ms;
        // The ducked level is 20 % of the sound's own 50 %, which is 0.10. At 150 and 2450 ms the
        // slide is halfway between 0.30 and 0.10. The last step shows that nothing moves the level
        // afterwards.
        float level;
    } steps[] = {{150, 0.20f}, {300, 0.10f}, {2300, 0.10f}, {2450, 0.20f}, {2600, 0.30f}, {3600, 0.30f}};
    int now = 0;
    for (const auto& step : steps) {
        // RunMs takes a duration, so each step runs only the time since the one before. The
        // differences are multiples of the 50 ms frame, as RunMs rounds down to whole frames.
        RunMs(step.at_ms - now);
        now = step.at_ms;
        EXPECT_THAT(Level("amb"), FloatNear(step.level, kSoundMusicTolerance)) << "at " << now << " ms";
    }
}

TEST_F(MusicTest, StoppingADuckedSoundCancelsItsWayBack) {
    StartSounds();
    PlayMusic("amb", 0, 0);
    DuckSound("amb", 20, 300, 2000);
    // At 500 ms the sound is being held at 0.10. The return would start at 2300 ms and end at 2600
    // ms, so running on to 3500 ms would show 0.30 if the stop had not cancelled it.
    RunMs(500);
    StopSound("amb", 500);
    RunMs(3000);
    EXPECT_THAT(Level("amb"), FloatNear(0.0f, kSoundMusicTolerance));
}

TEST_F(MusicTest, FocusLossPausesAllOutputAndHoldsItsFades) {
    StartSounds();
    PlayMusic("amb", 0, 1000);
    // Starts at a level that cannot occur, so the test fails if the action at frame 8 never runs.
    float level_while_away = -1;
    bool paused_while_away = false;
    // Four frames of 50 ms pass before the loss, so the 1000 ms fade is held at 0.30 * 0.2 = 0.06.
    // Four more run after focus returns at frame 10, which gives 0.30 * 0.4 = 0.12.
    window_->FocusLost(4);
    window_->At(8, [&] {
        level_while_away = Level("amb");
        paused_while_away = audio_->IsPaused();
    });
    window_->FocusGained(10);
    RunMs(14 * kFrameMs);
    EXPECT_TRUE(paused_while_away);
    EXPECT_THAT(level_while_away, FloatNear(0.06f, kSoundMusicTolerance));
    EXPECT_FALSE(audio_->IsPaused());
    EXPECT_THAT(Level("amb"), FloatNear(0.12f, kSoundMusicTolerance));
    EXPECT_THAT(CallsSince(0, {"Pause", "Resume"}), ElementsAre("Pause()", "Resume()"));
}

}  // namespace
