// The game's generated sounds played by name through SDL_mixer into SDL's disk driver, whose
// output file is read back.
#include "resource_fixture.h"

#include "audio.h"
#include "audio_sdl.h"
#include "vorn_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorn_engine;

// No test may reach a real device: SDL only ever sees the dummy or the disk driver.
[[maybe_unused]] const bool kNoRealDevice = [] { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

// The largest sample value the device was given, S16 stereo interleaved.
int PeakOf(const fs::path& raw) {
    // A file that cannot be opened reads as empty and gives a peak of 0, just like silence.
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The division drops an odd last byte, and the copy below takes only as many bytes as the
    // values hold.
    std::vector<int16_t> values(bytes.size() / sizeof(int16_t));
    std::copy(bytes.begin(), bytes.begin() + values.size() * sizeof(int16_t),
              reinterpret_cast<char*>(values.data()));
    int peak = 0;
    // Widened to int before abs, so -32768 gives 32768, which an int16_t could not hold.
    for (int16_t value : values) peak = std::max(peak, std::abs(static_cast<int>(value)));
    return peak;
}

class SoundOutputTest : public vorn_test::ResourceFixture {
protected:
    // The second copy overwrites generated files of the same name. The disk driver is chosen here
    // because SDL reads the variable when the output is opened, which happens later, in InitCore.
    void SetUp() override {
        ResourceFixture::SetUp();
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(QUORVANE_GENERATED_CONTENT_DIR, root_ / "program", options);
        fs::copy(QUORVANE_CONTENT_DIR, root_ / "program", options);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        platform::SetAudio(std::make_shared<platform::SdlAudio>());
    }
    // The base class finishes first, then the driver goes back to dummy so that later tests write
    // no file.
    void TearDown() override {
        ResourceFixture::TearDown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(SoundOutputTest, TheGeneratedSoundsAreHeardWhenPlayedByName) {
    struct Case {
        const char* what;
        std::function<void()> play;
        bool heard;
    };
    // The first case plays nothing and must give pure silence. That shows that a peak in the other
    // cases comes from the sound and not from opening or closing the output.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"snd_click", [] { PlaySoundByName("snd_click", -1000); }, true},
        {"mus_ambience", [] { PlayMusic("mus_ambience", -1000, 0); }, true},
        {"mus_theme", [] { PlayMusic("mus_theme", -1000, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path raw = root_ / (std::string(c.what) + ".raw");
        // The file name has to be set before InitCore opens the device. Each case starts and stops
        // the core, so each gets a file of its own.
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        ASSERT_TRUE(InitCore());
        ASSERT_TRUE(platform::GetAudio().Started()) << platform::GetAudio().LastError();
        EXPECT_NE(platform::GetAudio().CurrentDevice().find("disk"), std::string::npos);
        c.play();
        // The output is written on SDL's own thread as time passes, so closing at once could leave
        // too little sound in the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // Closing the output ends the file.
        ShutdownCore();
        const int peak = PeakOf(raw);
        if (c.heard)
            EXPECT_GT(peak, 1000);
        else
            EXPECT_EQ(peak, 0);
        // Also catches a misspelt or unloaded sound by its log message, which says more than a low
        // peak.
        EXPECT_EQ(LogCount("has not been loaded") + LogCount("sound not found"), 0)
            << ReadUserFile("game.log");
    }
}

}  // namespace
