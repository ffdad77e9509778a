// The players' windows in the whole program: per-user folders with players written before
// the start, the gameplay log switched on, and the name entry typed into.
#pragma once

#include "screen_kit.h"

#include "player_name_window.h"

#include "vorn_gui_edit.h"

#include <boost/algorithm/string/replace.hpp>

#include <initializer_list>

namespace screen_test {

struct fixture_player {
    std::string name;
    int file_number;
    int uin;
};

class PlayerKit : public ScreenKit {
public:
    // Frames for a dialog to come up or to fade out.
    static constexpr int dialog_time = 30;

protected:
    void SetUp() override {
        ScreenKit::SetUp();
        AppendToScript("vorn_game.lua", "debug.is_gamelog = true");
    }

    // The profile list in slot order, each player's file from the new-profile fixture with
    // its own uin.
    void WritePlayers(std::initializer_list<fixture_player> players, int active, int next_uin) {
        std::string names, live, numbers;
        size_t i = 0;
        for (const fixture_player& p : players) {
            WriteGameUserFile("profile_" + std::to_string(p.file_number) + ".lua", ProfileWithUin(p.uin));
            names += vorn_engine::WriteLuaString(p.name) + ", ";
            live += "1, ";
            numbers += std::to_string(p.file_number) + ", ";
            ++i;
        }
        for (; i < static_cast<size_t>(profile_slot_count); ++i) {
            names += "\"\", ";
            live += "0, ";
            numbers += std::to_string(i) + ", ";
        }
        WriteGameUserFile("profile_list.lua", "next_uin = " + std::to_string(next_uin) + ";\nactive_num = " +
                                                  std::to_string(active) + ";\nis_live = { " + live +
                                                  "};\nname = { " + names + "};\nslot = { " + numbers + "};");
    }

    static std::string ProfileWithUin(int uin) {
        std::ifstream in(std::filesystem::path(QUORVANE_SHELL_FIXTURES) / "new_profile.lua", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        boost::algorithm::replace_first(text, "uin = 1;", "uin = " + std::to_string(uin) + ";");
        return text;
    }

    // One more run in the same test, with the gameplay log started anew.
    void ResetRun() {
        ResetBackend();
        std::filesystem::remove(GameUserFolder() / "gameplay.log");
    }

    std::string GameLog() const { return ReadGameUserFile("gameplay.log"); }

    // Lines of the gameplay log that contain the text.
    int GameLogLinesWith(const std::string& text) const {
        int n = 0;
        size_t at = 0;
        const std::string log = GameLog();
        while ((at = log.find(text, at)) != std::string::npos) {
            ++n;
            at += text.size();
        }
        return n;
    }

    // A placeholder in slot 2 (file 1) is the active player and waits for its name in the
    // name window, opened at open_frame.
    void OpenNameWindowForPlaceholder() {
        StartOn(open_frame, [] {
            profile_slots.is_live[2] = true;
            profile_slots.name[2] = placeholder_profile_name;
            profile_slots.slot[2] = 1;
            profile_slots.active_num = 2;
            A16_Open(0);
        });
    }

    // Each character typed in a frame of its own, from the frame on.
    void Type(int frame, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i)
            window_->TypeChar(frame + static_cast<int>(i), static_cast<unsigned char>(text[i]));
    }

    // The name entry's text at the frame.
    void EntryTextAt(int frame, std::string* text) {
        At(frame, [text] {
            const auto edit = std::dynamic_pointer_cast<vorn_engine::Gui::Edit>(gui_live_element("a16_name"));
            *text = edit ? edit->GetText() : "<no entry>";
        });
    }

    // Puts the text into the name entry at the frame, past its character filter.
    void SetEntryText(int frame, const std::string& text) {
        At(frame, [text] {
            const auto edit = std::dynamic_pointer_cast<vorn_engine::Gui::Edit>(gui_live_element("a16_name"));
            ASSERT_TRUE(edit);
            edit->SetText(text);
        });
    }

};

}  // namespace screen_test
