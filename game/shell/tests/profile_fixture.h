// The engine started headless with a scratch per-user folder, and the options, profile list,
// profile and services records, with the rest of the game, back at their start values.
#pragma once

#include "options_file.h"
#include "player_progress.h"
#include "profile_list.h"
#include "profile_services.h"
#include "save_notice.h"

#include "engine_fixture.h"
#include "game_state_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace shell_test {

class ProfileFixture : public vorn_test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteProgramFile("vorn_engine.lua", "texts = { a16_player_add = { player_default = 'Player ' } }");
        ASSERT_TRUE(vorn_engine::InitCore());
        std::filesystem::create_directories(UserFolder());
        reset_game_state();
    }

    void TearDown() override {
        // A write that failed raised the notice on this engine's clock, which the next start
        // winds back: it would show through the tests after.
        save_notice_release();
        // The loaded player's progress would steer the levels of the fixtures after.
        reset_game_state();
        EngineFixture::TearDown();
    }

    void WriteUserFile(const std::string& name, const std::string& bytes) {
        std::ofstream(UserFolder() / name, std::ios::binary) << bytes;
    }

    bool UserFileExists(const std::string& name) const {
        return std::filesystem::exists(UserFolder() / name);
    }

    // A file of game/shell/tests/fixtures.
    static std::string Fixture(const std::string& name) {
        std::ifstream in(std::filesystem::path(QUORVANE_SHELL_FIXTURES) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A path that planted code would create if it ever ran.
    std::string Marker() const { return (root_ / "planted_code_ran").string(); }
    bool MarkerExists() const { return std::filesystem::exists(Marker()); }
    std::string PlantedExecute() const { return "os.execute('touch " + Marker() + "')\n"; }

    // Live slots with names and file numbers, the rest empty.
    void SetSlots(std::initializer_list<std::pair<const char*, int>> live, int active) {
        profile_slots_reset();
        int i = 0;
        for (const auto& [name, number] : live) {
            profile_slots.is_live[i] = true;
            profile_slots.name[i] = name;
            profile_slots.slot[i] = number;
            ++i;
        }
        profile_slots.active_num = active;
    }
};

// Replaces the one occurrence of from in text; fails the test when there is not exactly one.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace shell_test
