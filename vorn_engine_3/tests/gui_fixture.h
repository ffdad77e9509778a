// The headless engine with small GUI content: a 10 px font, coloured boxes for the button
// looks, fades for the cross-fades and four sounds. Each frame runs the input step of the
// root elements, then draws them, as a screen does; handlers note what happened in one
// timeline together with the sounds played.
#pragma once

#include "resource_fixture.h"

#include "vorn_core.h"
#include "vorn_gui_element.h"
#include "vorn_gui_factory.h"
#include "vorn_node.h"
#include "vorn_sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vorn_test {

// Boxes are 40 x 20 around their position, as are the buttons' hit rectangles; colours tell
// the looks apart in the quads.
// Glyphs are 10 px cells: blank 4 wide, a b é 1 10 wide, ' 4, " 6, ! 4; space and z have none.
const char* const kGuiScript = R"(
TEXTURES = { box = { file = "box.png" }, glyphs = { file = "glyphs.png" } }
IMAGES = {
  box = { tex = "box", x = 0, y = 0, w = 40, h = 20, hot_spot = { 20, 10 } },
  glyphs = { tex = "glyphs", x = 0, y = 0, w = 10, h = 10, frames = 8, hot_spot = { 0, 0 } },
}
FONTS = { f = { num_symbols = 8, fw = 10, fh = 10, dh = 0, image = "glyphs",
                w = { 4, 10, 10, 10, 10, 4, 6, 4 }, k = { 0, 0, 0, 0, 0, 0, 0, 0 },
                char_map = { [97] = 1, [98] = 2, [233] = 3, [49] = 4, [39] = 5, [34] = 6, [33] = 7 } } }
SOUNDS = { s_cover = { "cover.wav", 0, false, 100 }, s_uncover = { "uncover.wav", 0, false, 100 },
           s_down = { "down.wav", 0, false, 100 }, s_up = { "up.wav", 0, false, 100 } }
CURSOR = { hand = { node = "red", system_icon = "hand" } }
FX = {
  show = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 100, 255, 255 } } },
  hide = { stopflags = 1, lifetime = 100, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 100, 0, 0 } } },
}
function nd(x, y) return { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function box(a, r, g, b)
  return { type = 1, image = "box", node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { a, r, g, b } } }
end
NODES = {
  red = box(255, 255, 0, 0), blue = box(255, 0, 0, 255), green = box(255, 0, 255, 0),
  txt = { type = 4, font = "f", node_data = nd(0, 0) },
  caption = { type = 4, font = "f", text = "b", node_data = nd(0, 0) },
}
function button(x, y)
  return { type = 1, node_data = nd(x, y), width = 40, height = 20,
    cover_sound = "s_cover", uncover_sound = "s_uncover", down_sound = "s_down", up_sound = "s_up",
    normal_visual = "red", cover_visual = "blue", pressed_visual = "green",
    normal_text = "txt", cover_text = "txt", pressed_text = "txt", text = "a",
    fx_normal_cover = "hide", fx_txt_normal_cover = "hide", fx_cover_cover = "show", fx_txt_cover_cover = "show",
    fx_normal_uncover = "show", fx_txt_normal_uncover = "show", fx_cover_uncover = "hide", fx_txt_cover_uncover = "hide" }
end
GUI = { btn = button(100, 100) }
)";

class GuiFixture : public ResourceFixture {
protected:
    static constexpr int kLeft = 1;

    void SetUp() override {
        ResourceFixture::SetUp();
        current_ = this;
        window_->SetFrameDelta(0.05f);
        vorn_engine::SetFrameCallback(&Frame);
        vorn_engine::SetRenderCallback(&Render);
    }

    void TearDown() override {
        // Nodes go before the resources they hold.
        roots_.clear();
        vorn_engine::SetRenderCallback(nullptr);
        ResourceFixture::TearDown();
        current_ = nullptr;
    }

    // The engine on the GUI content plus the test's own lines.
    void StartGui(const std::string& more_script = "") {
        WritePng("box.png", 40, 20, 0xFFFFFFFF);
        WritePng("glyphs.png", 80, 10, 0xFFFFFFFF);
        Start(std::string(kGuiScript) + more_script);
    }

    // GUI[name] as an element whose input runs and which is drawn every frame.
    template <class Kind = vorn_engine::Gui::Element>
    std::shared_ptr<Kind> AddRoot(const std::string& name) {
        const vorn_engine::Gui::ElementPtr element = vorn_engine::GetGuiElementByName(name);
        EXPECT_TRUE(element) << name;
        if (element) roots_.push_back(element);
        return std::dynamic_pointer_cast<Kind>(element);
    }

    // Runs this many more frames.
    void RunFrames(int count) {
        window_->SetFrameLimit(window_->FramesRun() + count);
        vorn_engine::RunCore();
    }
    int NextFrame() const { return window_->FramesRun(); }

    // Mouse button 1 down at `frame` and up at `frame + 1`.
    void Click(int frame) {
        window_->KeyDown(frame, kLeft);
        window_->KeyUp(frame + 1, kLeft);
    }

    // Appends what happened to the timeline, after the sounds played before it.
    void Note(const std::string& what) {
        NoteSounds();
        timeline_.push_back(what);
    }
    std::vector<std::string> Timeline() {
        NoteSounds();
        return timeline_;
    }
    // A handler of any kind that notes `what`.
    auto Noting(const std::string& what) {
        return [this, what](auto&&...) { Note(what); };
    }

    // Runs once a frame after the roots' input steps.
    std::function<void()> after_input_;
    std::vector<vorn_engine::Gui::ElementPtr> roots_;

private:
    static bool Frame() {
        // By index, as a screen's globals would be: a handler may empty the list.
        for (size_t i = 0; i < current_->roots_.size(); ++i) current_->roots_[i]->Input();
        if (current_->after_input_) current_->after_input_();
        return false;
    }

    static bool Render() {
        for (const vorn_engine::Gui::ElementPtr& root : current_->roots_)
            vorn_engine::UpdateAndRenderNode(root);
        return false;
    }

    // The sounds played since the last look, by name.
    void NoteSounds() {
        const std::vector<std::string>& calls = audio_->Calls();
        for (; calls_seen_ < calls.size(); ++calls_seen_) {
            for (const char* name : {"s_cover", "s_uncover", "s_down", "s_up"}) {
                const vorn_engine::Sound* sound = vorn_engine::FindSound(name, false);
                if (sound && calls[calls_seen_] == "GetChannel(" + std::to_string(sound->sample) + ")")
                    timeline_.push_back(name);
            }
        }
    }

    static inline GuiFixture* current_ = nullptr;
    std::vector<std::string> timeline_;
    size_t calls_seen_ = 0;
};

}  // namespace vorn_test
