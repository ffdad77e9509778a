/*
 * Runs a small window whose elements are fetched by name once and then polled. gui_sample_open
 * finds the window and its children and attaches the handlers, gui_sample_input feeds the window
 * and refreshes the status text, and gui_sample_render draws it. The button's handler and the
 * status text share the click count. With no window found, input returns false and rendering does
 * nothing.
 */
#include "standin_gui_sample.h"

#include "vorn_gui_button.h"
#include "vorn_gui_capture.h"
#include "vorn_gui_check.h"
#include "vorn_gui_edit.h"
#include "vorn_gui_factory.h"
#include "vorn_gui_slider.h"
#include "vorn_gui_text.h"
#include "vorn_gui_window.h"
#include "vorn_config.h"
#include "vorn_sound.h"

#include <boost/bind/bind.hpp>
#include <boost/format.hpp>

#include <string>

namespace {

namespace gui = vorn_engine::Gui;

gui::MenuPtr sample_window;
gui::CheckBoxPtr sample_check;
gui::SliderPtr sample_slider;
gui::EditPtr sample_edit;
gui::TextPtr sample_status;
int sample_clicks = 0;
std::string sample_status_shown;

void sample_button_click(gui::Button*) {
    vorn_engine::PlaySoundByName("snd_click", 0);
    ++sample_clicks;
}

void sample_volume_change(gui::Slider*, int volume) { vorn_engine::SetSoundGroupVolume(0, volume); }

// Shows the elements' state; the text is laid out again only when it changed.
void sample_status_update() {
    // The text reads all three controls, so if one of them was not found the status is left as it
    // is.
    if (!sample_status || !sample_check || !sample_slider || !sample_edit) return;
    const std::string status = (boost::format("Clicks %1% \xC2\xB7 Box %2% \xC2\xB7 Volume %3%\nName: %4%") %
                                sample_clicks % (sample_check->IsChecked() ? "on" : "off") %
                                sample_slider->GetValue() % sample_edit->GetText())
                                   .str();
    if (status == sample_status_shown) return;
    sample_status->SetText(status);
    sample_status_shown = status;
}

}  // namespace

void gui_sample_open() {
    sample_window = vorn_engine::GetGuiElementOfKind<gui::Menu>("gui_sample_window");
    if (!sample_window) return;
    if (const gui::ButtonPtr button = sample_window->GetChildOfKind<gui::Button>("button"))
        button->SetOnClick(boost::bind(&sample_button_click, boost::placeholders::_1));
    sample_check = sample_window->GetChildOfKind<gui::CheckBox>("check");
    sample_slider = sample_window->GetChildOfKind<gui::Slider>("slider");
    sample_edit = sample_window->GetChildOfKind<gui::Edit>("edit");
    sample_status = sample_window->GetChildOfKind<gui::Text>("status");
    if (sample_slider) {
        // The value is set before the handler is attached, so on a newly made slider the starting
        // value does not go through sample_volume_change.
        sample_slider->SetValue(vorn_engine::GetCoreConfig().sound_volume);
        sample_slider->SetOnChange(boost::bind(&sample_volume_change, boost::placeholders::_1, boost::placeholders::_2));
    }
    sample_clicks = 0;
    // The status text is never empty, so clearing the remembered one makes the first update set
    // it.
    sample_status_shown.clear();
    // The first input step then tests where the window really is.
    sample_window->UpdateTransform();
}

bool gui_sample_input() {
    if (!sample_window) return false;
    sample_window->Input();
    // Read after the window's input, so what that input changed shows in the same frame.
    sample_status_update();
    return vorn_engine::IsGuiInputCaptured();
}

void gui_sample_render() {
    if (sample_window) vorn_engine::UpdateAndRenderNode(sample_window);
}

// After this gui_sample_open must run again before the window takes input or is drawn.
void gui_sample_release() {
    sample_window.reset();
    sample_check.reset();
    sample_slider.reset();
    sample_edit.reset();
    sample_status.reset();
}
