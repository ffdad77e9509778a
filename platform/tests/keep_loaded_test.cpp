// Libraries held open to the exit, also while other threads load and close libraries.
#include "keep_loaded.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

bool Loaded(const char* path) {
    void* library = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

TEST(KeepLoadedTest, AKeptLibraryStaysAfterItsLastCloseAndAnotherGoes) {
    void* kept = dlopen(KEEP_LOADED_PROBE_A, RTLD_NOW);
    void* other = dlopen(KEEP_LOADED_PROBE_B, RTLD_NOW);
    ASSERT_TRUE(kept && other);
    platform::KeepLibrariesLoaded("keep_loaded_probe_a");
    dlclose(kept);
    dlclose(other);
    EXPECT_TRUE(Loaded(KEEP_LOADED_PROBE_A));
    EXPECT_FALSE(Loaded(KEEP_LOADED_PROBE_B));
}

// Loading a library on one thread while another keeps libraries once hung both for good.
TEST(KeepLoadedTest, KeepingBesideAThreadThatLoadsAndClosesEnds) {
    std::atomic<bool> stop{false};
    std::thread loader([&stop] {
        while (!stop) {
            if (void* library = dlopen(KEEP_LOADED_PROBE_B, RTLD_NOW)) dlclose(library);
        }
    });
    auto keeping = std::async(std::launch::async, [] {
        for (int i = 0; i < 20; ++i) platform::KeepLibrariesLoaded("libc.so");
    });
    const bool ended = keeping.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "keeping libraries hung beside a thread that loads them";
    // Both threads wait on the loader's locks, and so would the exit's own clean-up.
    if (!ended) std::_Exit(1);
    stop = true;
    loader.join();
}

}  // namespace
