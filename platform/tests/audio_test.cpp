/*
 * Checks two audio backends through the same sequence of calls: load a sample or module to get a
 * handle, take a channel from the sample, play it, then let time pass. The first half drives
 * NullAudio, whose Advance moves a simulated clock, so slides and the ends of one-shots are
 * checked to the millisecond. The second half runs SdlAudio on SDL's disk driver, with WAV and MOD
 * input generated into a temporary directory, and measures peaks in the raw file the device wrote.
 * SDL_AUDIODRIVER and the backend chosen by SetAudio belong to the whole process, so the tests
 * that change them put them back.
 */
#include "audio.h"
#include "audio_null.h"
#include "audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using platform::NullAudio;
using platform::SampleInfo;
using platform::SdlAudio;

// No test may reach a real device: SDL only ever sees the dummy or the disk driver.
[[maybe_unused]] const bool kNoRealDevice = [] { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

// A failed Play is noted with EXPECT, not ASSERT, so the handle is returned either way and the
// calling script keeps its indices into taken in step.
int TakeAndPlay(NullAudio& audio, int sample) {
    const int channel = audio.GetChannel(sample);
    EXPECT_TRUE(audio.Play(channel, false));
    return channel;
}

class NullAudioTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests below may take a started
    // backend for granted.
    void SetUp() override { ASSERT_TRUE(audio_.Start()); }
    NullAudio audio_;
};

// Each script plays one sample past or up to its limit and pushes every handle it takes into
// taken; survivors then names, by position, the handles that must still belong to the sample. The
// others must be dead, not just silent.
TEST_F(NullAudioTest, ASampleKeepsAtMostItsLimitOfPlaybacksAndGivesUpTheRightOne) {
    using Script = std::function<void(NullAudio&, int sample, std::vector<int>& taken)>;
    struct Case {
        const char* what;
        int max_playbacks;
        Script script;
        // Listed in the order the handles were taken. Playbacks reports in that order too, even
        // when a restart has changed which playback is the youngest.
        std::vector<size_t> survivors;  // indices into taken
    };
    const Case cases[] = {
        {"four quick plays", 3,
         [](NullAudio& a, int s, std::vector<int>& t) {
             // With a limit of 3 the fourth take has no free place, so the oldest start, index 0,
             // is given up and 1, 2 and 3 remain.
             for (int i = 0; i < 4; ++i) t.push_back(TakeAndPlay(a, s));
         },
         {1, 2, 3}},
        {"a restart makes a playback the youngest", 3,
         [](NullAudio& a, int s, std::vector<int>& t) {
             for (int i = 0; i < 3; ++i) t.push_back(TakeAndPlay(a, s));
             // The restart moves index 0 behind 1 and 2 in age, so index 1 is now the oldest and
             // is the one the fourth take displaces.
             a.Play(t[0], true);
             t.push_back(TakeAndPlay(a, s));
         },
         {0, 2, 3}},
        {"a playback never started goes before any started one", 3,
         [](NullAudio& a, int s, std::vector<int>& t) {
             t.push_back(TakeAndPlay(a, s));
             // Taken but never played. It holds one of the three places, and the fourth take gives
             // it up although index 0 is older.
             t.push_back(a.GetChannel(s));
             t.push_back(TakeAndPlay(a, s));
             t.push_back(TakeAndPlay(a, s));
         },
         {0, 2, 3}},
        {"a stopped playback frees its place", 3,
         [](NullAudio& a, int s, std::vector<int>& t) {
             for (int i = 0; i < 3; ++i) t.push_back(TakeAndPlay(a, s));
             // Only two playbacks remain after this, so the next take fits within the limit and
             // index 0, the oldest, must not be displaced.
             a.Stop(t[1]);
             t.push_back(TakeAndPlay(a, s));
         },
         {0, 2, 3}},
        {"ended one-shots free their places", 3,
         [](NullAudio& a, int s, std::vector<int>& t) {
             // Without a length there would be no moment for these one-shots to end. Indices 0 and
             // 1 start at 0 ms and index 2 at 60 ms; at 110 ms the first two are past their 100 ms
             // while index 2 has played 50, so two places are free for 3 and 4.
             a.SetSampleLength(s, 100);
             t.push_back(TakeAndPlay(a, s));
             t.push_back(TakeAndPlay(a, s));
             a.Advance(60);
             t.push_back(TakeAndPlay(a, s));
             a.Advance(50);
             t.push_back(TakeAndPlay(a, s));
             t.push_back(TakeAndPlay(a, s));
         },
         {2, 3, 4}},
        {"a single playback", 1,
         [](NullAudio& a, int s, std::vector<int>& t) {
             // At a limit of 1 each take displaces the one before it, so only the second handle
             // lives.
             t.push_back(TakeAndPlay(a, s));
             t.push_back(TakeAndPlay(a, s));
         },
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the fixture's backend, so each loads a sample under its own name;
        // playbacks left over from an earlier case belong to another sample and do not count
        // towards this limit.
        const int sample = audio_.LoadSample(std::string(c.what) + ".wav", c.max_playbacks, false);
        ASSERT_NE(sample, 0);
        std::vector<int> taken;
        c.script(audio_, sample, taken);
        std::vector<int> expected;
        // Positions can be turned into handles only now, because taken is empty until the script
        // has run.
        for (size_t i : c.survivors) expected.push_back(taken[i]);
        EXPECT_THAT(audio_.Playbacks(sample), ElementsAreArray(expected));
        for (size_t i = 0; i < taken.size(); ++i) {
            const bool survives = std::count(c.survivors.begin(), c.survivors.end(), i) > 0;
            // A taken-over handle is dead: it cannot be played again.
            EXPECT_EQ(audio_.SampleOf(taken[i]), survives ? sample : 0) << "playback " << i;
            // Asked with the restart flag set, so that not even a forced start can bring back a
            // handle whose place was given away.
            if (!survives) {
                EXPECT_FALSE(audio_.Play(taken[i], true)) << "playback " << i;
            }
        }
    }
}

TEST_F(NullAudioTest, StopSampleStopsEveryPlaybackOfThatSampleOnly) {
    const int boom = audio_.LoadSample("boom.wav");
    const int click = audio_.LoadSample("click.wav");
    // Two playbacks of one sample, so that stopping only the first or the latest of them would
    // show up below.
    const int a = TakeAndPlay(audio_, boom), b = TakeAndPlay(audio_, boom);
    const int other = TakeAndPlay(audio_, click);
    audio_.StopSample(boom);
    EXPECT_FALSE(audio_.IsPlaying(a));
    EXPECT_FALSE(audio_.IsPlaying(b));
    EXPECT_TRUE(audio_.Playbacks(boom).empty());
    EXPECT_TRUE(audio_.IsPlaying(other));
    // The sample itself stays loaded.
    EXPECT_TRUE(audio_.IsPlaying(TakeAndPlay(audio_, boom)));
}

// A playback copies its sample's volume and pan when the channel is taken. A later SetSampleInfo
// therefore changes the sample's stored values and the channels taken after it, and leaves running
// ones as they were.
TEST_F(NullAudioTest, SampleInfoIsClampedAndReachesOnlyLaterPlaybacks) {
    const int sample = audio_.LoadSample("boom.wav");
    SampleInfo info;
    ASSERT_TRUE(audio_.GetSampleInfo(sample, &info));
    EXPECT_EQ(info.volume, 1.0f);
    EXPECT_EQ(info.pan, 0.0f);
    const int before = TakeAndPlay(audio_, sample);

    ASSERT_TRUE(audio_.SetSampleInfo(sample, SampleInfo{0.4f, -0.5f}));
    const int after = TakeAndPlay(audio_, sample);
    EXPECT_EQ(audio_.GetVolume(before), 1.0f);
    EXPECT_EQ(audio_.GetPan(before), 0.0f);
    EXPECT_FLOAT_EQ(audio_.GetVolume(after), 0.4f);
    EXPECT_FLOAT_EQ(audio_.GetPan(after), -0.5f);

    // Out of range values are accepted and clamped rather than refused: the call returns true,
    // volume 7 is stored as 1 and pan -3 as -1.
    ASSERT_TRUE(audio_.SetSampleInfo(sample, SampleInfo{7.0f, -3.0f}));
    ASSERT_TRUE(audio_.GetSampleInfo(sample, &info));
    EXPECT_EQ(info.volume, 1.0f);
    EXPECT_EQ(info.pan, -1.0f);
    // before is a channel handle, and a channel is no sample, so the query fails instead of
    // answering for the sample behind it.
    EXPECT_FALSE(audio_.GetSampleInfo(before, &info));
}

TEST_F(NullAudioTest, VolumeSlidesAreLinearAndTheNewestReplacesTheOld) {
    // Loaded as looping, so the playback cannot end by itself while the slides below use up their
    // time.
    const int channel = TakeAndPlay(audio_, audio_.LoadSample("loop.wav", 3, true));
    struct Step {
        int advance_ms;
        float volume;
    };
    const auto run = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // Steps add up: each one moves the clock on from where the step before it stopped, so
            // a table row gives the extra time, not the time since the slide began.
            audio_.Advance(step.advance_ms);
            EXPECT_NEAR(audio_.GetVolume(channel), step.volume, 1e-4) << "after " << step.advance_ms;
        }
    };
    // The way from 1.0 to 0.2 is 0.8 in 400 ms, or 0.2 for each 100 ms. The step of 0 ms shows
    // that starting a slide does not itself change the level.
    audio_.SlideVolume(channel, 0.2f, 400);
    run({{0, 1.0f}, {100, 0.8f}, {100, 0.6f}});
    // From 0.6 up to 1 over 200 ms; the old slide towards 0.2 is gone.
    audio_.SlideVolume(channel, 1.0f, 200);
    // The rise is 0.1 for each 50 ms. The last step runs 400 ms past the end, where the level must
    // hold at 1.0 and not overshoot.
    run({{50, 0.7f}, {50, 0.8f}, {100, 1.0f}, {400, 1.0f}});

    // A slide to silence leaves the playback running.
    audio_.SlideVolume(channel, 0.0f, 100);
    run({{100, 0.0f}});
    EXPECT_TRUE(audio_.IsPlaying(channel));

    // Setting the volume or a slide of 0 ms cancels a running slide.
    audio_.SlideVolume(channel, 1.0f, 100);
    // Had the slide survived this call, the 100 ms that follow would have carried the level to 1.0
    // instead of leaving it at 0.3.
    audio_.SetVolume(channel, 0.3f);
    run({{100, 0.3f}});
    audio_.SlideVolume(channel, 1.0f, 100);
    // A slide of 0 ms takes effect at once, before any time passes, which the first step of 0 ms
    // checks; the second shows that the slide to 1.0 no longer runs.
    audio_.SlideVolume(channel, 0.5f, 0);
    run({{0, 0.5f}, {100, 0.5f}});
}

// Modules differ from sample playbacks here: a channel slid to 0 keeps running, while a module is
// stopped in the very millisecond its slide reaches 0.
TEST_F(NullAudioTest, AModuleSlidToSilenceStopsAtTheEndOfTheSlide) {
    const int music = audio_.LoadMusic("theme.xm");
    ASSERT_TRUE(audio_.PlayMusic(music, false));
    audio_.SlideMusicVolume(music, 0.0f, 300);
    audio_.Advance(299);
    EXPECT_TRUE(audio_.IsMusicPlaying(music));
    // After 299 of 300 ms one part in 300 of the level is left, about 0.0033, so the module is
    // still playing although it can hardly be heard.
    EXPECT_NEAR(audio_.GetMusicVolume(music), 1.0f / 300.0f, 1e-4);
    audio_.Advance(1);
    EXPECT_FALSE(audio_.IsMusicPlaying(music));
    EXPECT_EQ(audio_.PlayingMusic(), 0);
    EXPECT_EQ(audio_.GetMusicVolume(music), 0.0f);

    // A slide to a level above 0 keeps it, and a new slide replaces a fade-out.
    audio_.SetMusicVolume(music, 1.0f);
    ASSERT_TRUE(audio_.PlayMusic(music, true));
    audio_.SlideMusicVolume(music, 0.5f, 100);
    // Twice the length of the slide, so a module that was stopped at the end of any slide would be
    // found stopped here.
    audio_.Advance(200);
    EXPECT_TRUE(audio_.IsMusicPlaying(music));
    audio_.SlideMusicVolume(music, 0.0f, 300);
    // Halfway through the fade-out the level is 0.25. The next slide starts from there, and the
    // 400 ms after it pass the point where the old fade would have stopped the module.
    audio_.Advance(150);
    audio_.SlideMusicVolume(music, 1.0f, 100);
    audio_.Advance(400);
    EXPECT_TRUE(audio_.IsMusicPlaying(music));
    EXPECT_EQ(audio_.GetMusicVolume(music), 1.0f);
}

TEST_F(NullAudioTest, PlayingASecondModuleReplacesTheFirstAndDropsItsFade) {
    const int first = audio_.LoadMusic("first.mod"), second = audio_.LoadMusic("second.s3m");
    ASSERT_TRUE(audio_.PlayMusic(first, false));
    audio_.SlideMusicVolume(first, 0.0f, 300);
    // Half of the 300 ms fade has run, so the first module stands at 0.5 when the second one takes
    // over.
    audio_.Advance(150);
    ASSERT_TRUE(audio_.PlayMusic(second, false));
    EXPECT_FALSE(audio_.IsMusicPlaying(first));
    EXPECT_EQ(audio_.PlayingMusic(), second);
    // The first one's fade ended with it, so its end cannot stop the second.
    audio_.Advance(300);
    EXPECT_TRUE(audio_.IsMusicPlaying(second));
    // The dropped fade is neither finished nor undone: the first module keeps the 0.5 it had when
    // it was replaced.
    EXPECT_NEAR(audio_.GetMusicVolume(first), 0.5f, 1e-4);

    // Stopping a module that does not play leaves the playing one alone.
    audio_.StopMusic(first);
    EXPECT_TRUE(audio_.IsMusicPlaying(second));
    audio_.StopMusic(second);
    EXPECT_EQ(audio_.PlayingMusic(), 0);
}

// The sample's length and the music slide are both 100 ms and both half done at the pause. The
// 1000 ms spent paused must count for neither, so the last 50 ms after Resume end both exactly.
TEST_F(NullAudioTest, PauseHoldsSlidesAndPlayTimeUntilResume) {
    const int sample = audio_.LoadSample("boom.wav");
    audio_.SetSampleLength(sample, 100);
    const int channel = TakeAndPlay(audio_, sample);
    const int music = audio_.LoadMusic("theme.it");
    ASSERT_TRUE(audio_.PlayMusic(music, false));
    audio_.SlideMusicVolume(music, 0.0f, 100);
    audio_.Advance(50);

    audio_.Pause();
    EXPECT_TRUE(audio_.IsPaused());
    audio_.Advance(1000);
    EXPECT_TRUE(audio_.IsPlaying(channel));
    EXPECT_TRUE(audio_.IsMusicPlaying(music));
    EXPECT_NEAR(audio_.GetMusicVolume(music), 0.5f, 1e-4);

    audio_.Resume();
    EXPECT_FALSE(audio_.IsPaused());
    audio_.Advance(50);
    EXPECT_FALSE(audio_.IsPlaying(channel));
    EXPECT_FALSE(audio_.IsMusicPlaying(music));
}

TEST_F(NullAudioTest, RecordsEveryCommandReadably) {
    // The fixture has already called Start, so the list is emptied to make it begin with the
    // LoadSample below.
    audio_.ClearCalls();
    const int sample = audio_.LoadSample("sfx/boom.ogg", 2, true);
    const int channel = audio_.GetChannel(sample);
    audio_.Play(channel, true);
    audio_.SlideVolume(channel, 0.25f, 300);
    // Advance is the tests' own clock and leaves no entry, unlike Update, which is one of the
    // backend's commands; the expected list therefore goes from SlideVolume straight to Update.
    audio_.Advance(10);
    audio_.Update(16);
    audio_.Pause();
    audio_.Resume();
    // The expected text is built from the handles that were returned, so the test does not depend
    // on how handles are numbered.
    const std::string s = std::to_string(sample), c = std::to_string(channel);
    EXPECT_THAT(audio_.Calls(),
                ElementsAre("LoadSample(sfx/boom.ogg, 2, true)", "GetChannel(" + s + ")",
                            "Play(" + c + ", true)", "SlideVolume(" + c + ", 0.25, 300)",
                            "Update(16)", "Pause()", "Resume()"));
}

TEST(NullAudioStartTest, FailuresLeaveTheirReasonAndLoadNothing) {
    NullAudio audio;
    EXPECT_EQ(audio.LoadSample("boom.wav"), 0);
    EXPECT_THAT(audio.LastError(), HasSubstr("not started"));

    audio.FailStart("no device");
    EXPECT_FALSE(audio.Start());
    EXPECT_FALSE(audio.Started());
    EXPECT_EQ(audio.LastError(), "no device");
    EXPECT_EQ(audio.CurrentDevice(), "");
    // Pausing a backend that did not start has no effect, so a later Start does not begin in a
    // paused state.
    audio.Pause();
    EXPECT_FALSE(audio.IsPaused());

    // After this call Start succeeds again, which shows that one failed start does not spoil the
    // object.
    audio.FailStart("");
    audio.FailLoad("missing.wav");
    ASSERT_TRUE(audio.Start());
    EXPECT_EQ(audio.CurrentDevice(), "null output");
    EXPECT_EQ(audio.LoadSample("missing.wav"), 0);
    EXPECT_THAT(audio.LastError(), HasSubstr("missing.wav"));
    // The scripted failure goes by file name and not by kind, so the same name fails as music too.
    EXPECT_EQ(audio.LoadMusic("missing.wav"), 0);
}

// Samples, channels and modules are all plain ints, so a handle must be checked for its kind as
// well as its existence. Passing the wrong kind gives false or 0, the same answers as for an
// unknown handle.
TEST(NullAudioStartTest, HandlesOfAnotherKindOrFromBeforeAShutdownDoNothing) {
    NullAudio audio;
    ASSERT_TRUE(audio.Start());
    const int sample = audio.LoadSample("boom.wav");
    const int music = audio.LoadMusic("theme.mod");
    const int channel = TakeAndPlay(audio, sample);
    EXPECT_FALSE(audio.Play(sample, false));
    EXPECT_EQ(audio.GetChannel(channel), 0);
    EXPECT_FALSE(audio.PlayMusic(channel, false));
    EXPECT_FALSE(audio.IsMusicPlaying(0));

    audio.Shutdown();
    ASSERT_TRUE(audio.Start());
    EXPECT_FALSE(audio.IsPlaying(channel));
    EXPECT_FALSE(audio.PlayMusic(music, false));
    // The same file loaded after a restart gets a number that no earlier sample or channel had;
    // otherwise an int kept from before the Shutdown would quietly refer to the new sample.
    const int again = audio.LoadSample("boom.wav");
    EXPECT_NE(again, sample);
    EXPECT_NE(again, channel);
    EXPECT_EQ(audio.GetChannel(sample), 0);
}

TEST(AudioSelectionTest, DefaultsToSdlMixerAndTakesAnotherBackend) {
    platform::SetAudio(nullptr);
    EXPECT_NE(dynamic_cast<SdlAudio*>(&platform::GetAudio()), nullptr);
    auto null = std::make_shared<NullAudio>();
    platform::SetAudio(null);
    EXPECT_EQ(&platform::GetAudio(), null.get());
    // Besides checking the way back, this leaves the process-wide choice at the default for the
    // tests that run afterwards.
    platform::SetAudio(nullptr);
    EXPECT_NE(dynamic_cast<SdlAudio*>(&platform::GetAudio()), nullptr);
}

// ---- SDL_mixer backend, writing to SDL's disk driver -------------------------------------

constexpr int kRate = 44100;
// Just under half of the 16-bit maximum of 32767, so two playbacks at full level still add up
// without clipping, and peak fractions up to about 2 can be measured.
constexpr int kAmplitude = 16000;

// Low byte first, as WAV wants it: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 16-bit mono PCM WAV of a 441 Hz sine (an exact 100 frames a period, so it loops cleanly).
void WriteSineWav(const std::filesystem::path& path, int frames) {
    std::vector<uint8_t> wav;
    // Copies exactly four characters and not the terminating zero, which is why the chunk name
    // "fmt " needs its trailing space.
    const auto tag = [&](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data header make 36, plus 2 bytes for each mono frame.
    PutLe(wav, 36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // PCM
    PutLe(wav, 1, 2);  // mono
    PutLe(wav, kRate, 4);
    // Bytes a second, then bytes a frame, then bits a sample; with one 16-bit channel a frame is 2
    // bytes.
    PutLe(wav, kRate * 2, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    tag("data");
    PutLe(wav, frames * 2, 4);
    for (int i = 0; i < frames; ++i) {
        const double value = kAmplitude * std::sin(2.0 * M_PI * i / 100.0);
        // Going through int16_t and then uint16_t keeps the two's complement bits: -16000 becomes
        // 0xC180 and is written as 80 C1.
        PutLe(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value))), 2);
    }
    WriteFile(path, wav);
}

// A 4-channel ProTracker module: one looping square-wave sample, one pattern whose first row
// plays it on channel 1.
void WriteSquareMod(const std::filesystem::path& path) {
    // The title field has a fixed 20 bytes and is padded with zeros. The copy leaves out the
    // string's terminator.
    std::vector<uint8_t> mod(20, 0);
    const char title[] = "quorvane test";
    std::memcpy(mod.data(), title, sizeof title - 1);
    constexpr int kSampleWords = 16;
    // The format has room for exactly 31 sample headers of 30 bytes, used or not; leaving out the
    // empty ones would shift everything after them.
    for (int i = 0; i < 31; ++i) {
        std::vector<uint8_t> header(30, 0);
        if (i == 0) {
            header[22] = 0, header[23] = kSampleWords;  // length in words, big-endian
            header[25] = 64;                           // volume
            header[28] = 0, header[29] = kSampleWords;  // loop the whole sample
        } else {
            header[29] = 1;  // no loop
        }
        mod.insert(mod.end(), header.begin(), header.end());
    }
    mod.push_back(1);    // song length
    mod.push_back(127);  // restart position
    // The order table of 128 bytes stays all 0, so the one song position plays pattern 0. It also
    // brings the tag to offset 1080 (20 + 31 * 30 + 2 + 128), where loaders look for it.
    mod.resize(mod.size() + 128, 0);
    const char tag[] = "M.K.";
    mod.insert(mod.end(), tag, tag + 4);

    // 64 rows of 4 channels with 4 bytes a cell, 1024 bytes in all; cells left at 0 start no note.
    std::vector<uint8_t> pattern(64 * 4 * 4, 0);
    constexpr int kPeriod = 428;  // C in ProTracker's middle octave
    // A cell splits the sample number around the 12-bit period: its high half sits in byte 0 and
    // its low half at the top of byte 2. For sample 1 and period 428 (0x1AC) the bytes are 01 AC
    // 10.
    pattern[0] = (1 & 0xF0) | (kPeriod >> 8);
    pattern[1] = kPeriod & 0xFF;
    pattern[2] = (1 & 0x0F) << 4;
    mod.insert(mod.end(), pattern.begin(), pattern.end());
    // Module samples are signed bytes, so 156 reads as -100. Sixteen bytes up and sixteen down
    // make one full wave in the looped 32 bytes.
    for (int i = 0; i < kSampleWords * 2; ++i) mod.push_back(i < kSampleWords ? 100 : 156);  // +-100
    WriteFile(path, mod);
}

// Laid directly over the raw output bytes, so its size and the order of its members must match
// interleaved 16-bit stereo.
struct Frame {
    int16_t left, right;
};

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/quorvane_audio_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // SDL reads both variables when the device is opened, so they must be set before a test
        // calls Start.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str(), 1);
        WriteSineWav(dir_ / "sine.wav", kRate / 2);
        WriteSquareMod(dir_ / "square.mod");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        // Back to the dummy driver, so that a test run later in the same process does not write to
        // a file in the removed directory.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    // Everything the device wrote; its format is what the backend asks for, S16 stereo.
    std::vector<Frame> Output() const {
        std::ifstream in(dir_ / "out.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The division drops an incomplete frame at the end of the file, and the copy below is
        // sized by whole frames to match.
        std::vector<Frame> frames(bytes.size() / sizeof(Frame));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
        return frames;
    }

    // Waits until the device has written `frames` more frames: a busy machine slows the mixing
    // thread, so the output is measured in frames mixed, not in time passed.
    void MixFrames(size_t frames) const {
        // Until the device has created the file, asking for its size is an error; that counts as
        // no frames yet.
        const auto written = [&] {
            std::error_code error;
            const auto size = std::filesystem::file_size(dir_ / "out.raw", error);
            return error ? size_t(0) : size_t(size / sizeof(Frame));
        };
        // Measured from what is already written, so calls in a row add up. The loop gives up after
        // about 20 seconds of waiting, which turns a stuck device into a failed check instead of a
        // test that hangs.
        const size_t target = written() + frames;
        for (int waited = 0; written() < target && waited < 20000; waited += 10) SDL_Delay(10);
    }

    std::filesystem::path dir_;
};

// Peak levels of the frames from `first` on, as fractions of the test sine's amplitude.
std::pair<double, double> PeakFractions(const std::vector<Frame>& frames, size_t first = 0) {
    int left = 0, right = 0;
    for (size_t i = first; i < frames.size(); ++i) {
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
        left = std::max(left, std::abs(int(frames[i].left)));
        right = std::max(right, std::abs(int(frames[i].right)));
    }
    return {double(left) / kAmplitude, double(right) / kAmplitude};
}

// Panning lowers only the side turned away from and leaves the other at the playback's volume:
// volume 0.5 with pan 0.5 gives 0.5 on the right and 0.5 * 0.5 = 0.25 on the left.
TEST_F(SdlAudioTest, APlaybackSoundsAtItsVolumeAndPan) {
    struct Case {
        float volume, pan;
        bool through_sample_info;
        double left, right;
    };
    const Case cases[] = {
        {1.0f, 0.0f, true, 1.0, 1.0},
        {0.25f, 0.0f, true, 0.25, 0.25},
        {1.0f, -1.0f, false, 1.0, 0.0},
        {0.5f, 0.5f, false, 0.25, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " pan " << c.pan);
        SdlAudio audio;
        ASSERT_TRUE(audio.Start()) << audio.LastError();
        EXPECT_THAT(audio.CurrentDevice(), HasSubstr("disk"));
        const int sample = audio.LoadSample(Path("sine.wav"), 3, true);
        ASSERT_NE(sample, 0) << audio.LastError();
        // Must come before GetChannel, since a sample's info reaches only playbacks taken after it
        // is set; the other route below sets the channel itself.
        if (c.through_sample_info) audio.SetSampleInfo(sample, SampleInfo{c.volume, c.pan});
        const int channel = audio.GetChannel(sample);
        if (!c.through_sample_info) {
            audio.SetVolume(channel, c.volume);
            audio.SetPan(channel, c.pan);
        }
        ASSERT_TRUE(audio.Play(channel, false)) << audio.LastError();
        MixFrames(kRate / 4);
        EXPECT_TRUE(audio.IsPlaying(channel));
        // Closing the device ends the writing before the file is read. Each Start begins the file
        // anew, or the second case would still find the full-level peak of the first.
        audio.Shutdown();
        const auto [left, right] = PeakFractions(Output());
        EXPECT_NEAR(left, c.left, 0.03);
        EXPECT_NEAR(right, c.right, 0.03);
    }
}

// Effects that name one file share its sound: each still plays at its own level and pan, and
// the shared sound is freed once.
TEST_F(SdlAudioTest, SamplesOfOneFileSoundTogetherAtTheirOwnLevels) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Start()) << audio.LastError();
    const int left = audio.LoadSample(Path("sine.wav"), 3, true);
    const int right = audio.LoadSample(Path("sine.wav"), 3, true);
    ASSERT_NE(left, 0) << audio.LastError();
    ASSERT_NE(right, 0) << audio.LastError();
    EXPECT_NE(left, right);
    // One sample hard left and the other hard right, so each side of the output carries a single
    // playback and its peak shows that playback's level alone.
    audio.SetSampleInfo(left, SampleInfo{1.0f, -1.0f});
    audio.SetSampleInfo(right, SampleInfo{0.5f, 1.0f});
    ASSERT_TRUE(audio.Play(audio.GetChannel(left), false)) << audio.LastError();
    ASSERT_TRUE(audio.Play(audio.GetChannel(right), false)) << audio.LastError();
    MixFrames(kRate / 4);
    audio.Shutdown();
    const auto [left_peak, right_peak] = PeakFractions(Output());
    EXPECT_NEAR(left_peak, 1.0, 0.03);
    EXPECT_NEAR(right_peak, 0.5, 0.03);
}

TEST_F(SdlAudioTest, SlidesAndPauseReachTheOutput) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Start()) << audio.LastError();
    const int channel = audio.GetChannel(audio.LoadSample(Path("sine.wav"), 3, true));
    ASSERT_TRUE(audio.Play(channel, false)) << audio.LastError();
    MixFrames(kRate / 8);
    audio.Pause();
    // The device goes on writing while paused, so the pause itself can be measured out in frames
    // and turns up in the file as silence.
    MixFrames(kRate / 4);
    audio.Resume();
    MixFrames(kRate / 8);
    audio.SlideVolume(channel, 0.25f, 100);
    // Slides move by the time handed to Update and not by what the device plays, so this one call
    // carries the whole 100 ms slide to its end.
    audio.Update(100);
    MixFrames(kRate / 4);
    audio.Shutdown();

    const std::vector<Frame> out = Output();
    ASSERT_GT(out.size(), size_t(kRate / 2));
    EXPECT_NEAR(PeakFractions(out).first, 1.0, 0.03);
    // The last mixing period of sound (1024 frames) came well after the slide ended. The sine
    // ends with the mixing asked for; a slow test thread lets the writer add silence after it.
    std::vector<Frame> sounding = out;
    while (!sounding.empty() && sounding.back().left == 0 && sounding.back().right == 0) sounding.pop_back();
    // Also keeps the subtraction in the next check from wrapping around in unsigned arithmetic.
    ASSERT_GT(sounding.size(), size_t(1024));
    EXPECT_NEAR(PeakFractions(sounding, sounding.size() - 1024).first, 0.25, 0.03);

    // The pause shows as a silence between sound before and after it; a sine is never
    // silent for more than a frame, and 50 ms leaves room for a slow mixing thread.
    size_t longest = 0, run = 0;
    bool heard = false;
    for (const Frame& f : out) {
        if (f.left != 0 || f.right != 0) {
            // A silent run is counted only when sound follows it and sound came before. Silence
            // before the first note or after the last one can therefore never pass for the pause.
            if (heard) longest = std::max(longest, run);
            heard = true;
            run = 0;
        } else {
            ++run;
        }
    }
    EXPECT_GT(longest, size_t(kRate / 20));
}

TEST_F(SdlAudioTest, ATrackerModuleLoadsAndSoundsAtTheModulesVolume) {
    // ModPlug keeps a trace of sound at master volume 0, so silence means far below full.
    struct Case {
        float volume;
        double min_peak, max_peak;
    };
    for (const Case& c : {Case{1.0f, 0.1, 2.0}, Case{0.0f, 0.0, 0.01}}) {
        SCOPED_TRACE(::testing::Message() << "music volume " << c.volume);
        SdlAudio audio;
        ASSERT_TRUE(audio.Start()) << audio.LastError();
        const int music = audio.LoadMusic(Path("square.mod"));
        ASSERT_NE(music, 0) << audio.LastError();
        audio.SetMusicVolume(music, c.volume);
        ASSERT_TRUE(audio.PlayMusic(music, false)) << audio.LastError();
        MixFrames(kRate / 4);
        EXPECT_TRUE(audio.IsMusicPlaying(music));
        // Asks SDL_mixer itself, so the answer does not rest on the backend's own record of what
        // is playing.
        EXPECT_NE(Mix_PlayingMusic(), 0);
        audio.Shutdown();
        const auto [left, right] = PeakFractions(Output());
        EXPECT_GE(std::max(left, right), c.min_peak);
        EXPECT_LE(std::max(left, right), c.max_peak);
    }
}

TEST_F(SdlAudioTest, AModuleSlidToSilenceIsHalted) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Start()) << audio.LastError();
    const int music = audio.LoadMusic(Path("square.mod"));
    ASSERT_TRUE(audio.PlayMusic(music, false)) << audio.LastError();
    // The 50 ms are spent in Update calls of 40 and 10, with no waiting on the device: after the
    // first the music must still run, after the second SDL_mixer must have halted it.
    audio.SlideMusicVolume(music, 0.0f, 50);
    audio.Update(40);
    EXPECT_NE(Mix_PlayingMusic(), 0);
    audio.Update(10);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(audio.IsMusicPlaying(music));
}

TEST_F(SdlAudioTest, FailuresReportTheirReason) {
    SdlAudio audio;
    EXPECT_EQ(audio.LoadSample(Path("sine.wav")), 0);
    // A driver name SDL does not know has to make Start fail with that name in the reason, not
    // fall back to some other device.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(audio.Start());
    EXPECT_FALSE(audio.Started());
    EXPECT_THAT(audio.LastError(), HasSubstr("no_such_driver"));

    setenv("SDL_AUDIODRIVER", "disk", 1);
    // The same object starts normally once the driver name is valid, so a failed Start leaves
    // nothing behind that blocks the next one.
    ASSERT_TRUE(audio.Start()) << audio.LastError();
    EXPECT_EQ(audio.LoadSample(Path("missing.wav")), 0);
    EXPECT_THAT(audio.LastError(), HasSubstr("missing.wav"));
    EXPECT_EQ(audio.LoadMusic(Path("missing.xm")), 0);
    EXPECT_THAT(audio.LastError(), HasSubstr("missing.xm"));
}

}  // namespace
