// The test kit of the menu screens: the real program on the headless backend, put on a
// chosen screen with a chosen player, then driven by clicks on GUI elements and hit zones
// named as the data names them, and read back by sounds, transitions, screen flags, engine
// log lines and the order of what was drawn.
#pragma once

#include "game_fixture.h"

#include "dialog_frame.h"
#include "hit_zones.h"
#include "menu_gui.h"
#include "profile_list.h"
#include "staged_loader.h"
#include "zone_centre.h"

#include "vorn_sound.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace screen_test {

// The frame a screen test opens its screen in, after start-up's first frame.
constexpr int open_frame = 2;

class ScreenKit : public shell_test::GameFixture {
protected:
    // Frames of 1/60 s: this many make one second.
    static constexpr int second = 60;

    void TearDown() override {
        hosted_.clear();
        GameFixture::TearDown();
    }

    // Lines added to a script of the program folder before the game starts.
    void AppendToScript(const std::string& script, const std::string& lines) {
        std::ofstream(root_ / "program" / script, std::ios::app) << "\n" << lines << "\n";
    }
    // The logos' textures are gone: the logos screen starts loading at once.
    void WithoutLogos() { AppendToScript("vorn_engine.lua", "TEXTURES.logo_1 = nil\nTEXTURES.logo_2 = nil"); }

    // At the frame, every screen closes, the running transition ends and `open` runs: the
    // screen it opens is the only one.
    void StartOn(int frame, std::function<void()> open) {
        window_->At(frame, [open] {
            screen_table_clear();
            transition_reset();
            open();
        });
    }

    // At the frame the active player is named and `edit` changes the profile. The player has
    // seen every name card often, so that a card passes unseen unless `edit` says otherwise.
    void WithPlayer(int frame, const std::string& name,
                    std::function<void(player_progress_record&)> edit = std::function<void(player_progress_record&)>()) {
        window_->At(frame, [name, edit] {
            profile_slots.name[static_cast<size_t>(std::max(profile_slots.active_num, 0))] = name;
            player_progress.name_mode.fill(name_card_show_limit);
            if (edit) edit(player_progress);
        });
    }

    // A release of the key: down at the frame, up at the next.
    void Release(int frame, int key) {
        window_->KeyDown(frame, key);
        window_->KeyUp(frame + 1, key);
    }

    // The mouse goes to the point in the next frame, presses in the one after and releases in
    // the third: a click lands in frame + 3.
    void ClickAt(int frame, float x, float y) {
        window_->MouseMove(frame + 1, x, y);
        Release(frame + 2, platform::HGEK_LBUTTON);
    }

    // As ClickAt, on the centre of the live GUI element of that name as it was last drawn.
    void ClickElement(int frame, const std::string& name) {
        window_->At(frame, [this, frame, name] {
            const vorn_engine::Gui::ElementPtr element = gui_live_element(name);
            ASSERT_TRUE(element) << name;
            window_->MouseMove(frame + 1, element->GetWorldData().x, element->GetWorldData().y);
        });
        Release(frame + 2, platform::HGEK_LBUTTON);
    }

    // As ClickAt, on the centre of the hit zone's first rectangle or circle.
    void ClickZone(int frame, const std::string& group, const std::string& zone) {
        // The zones are read once the game has loaded them.
        window_->At(frame, [this, frame, group, zone] {
            float x = 0, y = 0;
            ZoneCentre(group, zone, &x, &y);
            window_->MouseMove(frame + 1, x, y);
        });
        Release(frame + 2, platform::HGEK_LBUTTON);
    }

    static void ZoneCentre(const std::string& group, const std::string& zone, float* x, float* y) {
        shell_test::zone_centre(group, zone, x, y);
    }

    // Runs `check` at the frame, before its callbacks.
    void At(int frame, std::function<void()> check) { window_->At(frame, std::move(check)); }

    // Whether the sound plays at the frame (the silent backend never ends a sound by itself).
    void SoundAt(int frame, const std::string& name, bool* playing) {
        window_->At(frame, [name, playing] { *playing = vorn_engine::IsSoundPlaying(name); });
    }

    // The kind of the transition that runs at the frame, -1 when none does.
    void TransitionAt(int frame, int* kind) {
        window_->At(frame, [kind] { *kind = transition_kind(); });
    }

    // The dialog's steps run as those of the screen, a stand-in that shows nothing itself.
    void HostDialog(int screen, dialog_frame* dialog) { hosted_[screen] = dialog; }

    // Engine log lines that contain the text.
    int LogLinesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : window_->LogLines()) n += line.find(text) != std::string::npos;
        return n;
    }

    // Quads of the frame spanning exactly the rectangle from (x1, y1) to (x2, y2).
    std::vector<platform::RecordedQuad> QuadsSpanning(int frame, float x1, float y1, float x2, float y2) const {
        std::vector<platform::RecordedQuad> found;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame == frame && q.quad.v[0].x == x1 && q.quad.v[0].y == y1 && q.quad.v[2].x == x2 &&
                q.quad.v[2].y == y2)
                found.push_back(q);
        return found;
    }

    // Quads of the frame whose top left corner is (x, y).
    int QuadsAt(int frame, float x, float y) const {
        int n = 0;
        for (const platform::RecordedQuad& q : graphics_->Quads())
            n += q.frame == frame && q.quad.v[0].x == x && q.quad.v[0].y == y;
        return n;
    }

    // The first frame from `from` on with a quad whose top left corner is (x, y); -1 for none.
    int FirstFrameWithQuadAt(float x, float y, int from = 0) const {
        for (const platform::RecordedQuad& q : graphics_->Quads())
            if (q.frame >= from && q.quad.v[0].x == x && q.quad.v[0].y == y) return q.frame;
        return -1;
    }

    // Installs the hook that records calls and runs the hosted dialogs; call before Run.
    void Listen() {
        call_hook = [this](const char* call) {
            calls_.push_back({window_->FramesRun(), call});
            for (auto& [screen, dialog] : hosted_) {
                const std::string prefix = "A" + std::to_string(screen) + "_";
                const std::string name = call;
                if (name == prefix + "Input") dialog_input(*dialog);
                if (name == prefix + "Frame") dialog_frame_step(*dialog);
                if (name == prefix + "Render") dialog_render(*dialog);
            }
        };
    }

    void SetUp() override {
        GameFixture::SetUp();
        Listen();
    }

    std::map<int, dialog_frame*> hosted_;
};

}  // namespace screen_test
