/*
 * Turns a pointer drag into an integer between two bounds. A press of the button sets the dragging
 * flag through StartDrag; while it is set, each input step runs FollowPointer, which maps the
 * pointer's x to a value for SetValue. SetValue is the one place that changes the value, so the
 * button, the foreground's cut and the change handler stay in step with it.
 */
#include "vorn_gui_slider.h"

#include "vorn_gui_factory.h"
#include "vorn_gui_pieces.h"
#include "input.h"
#include "vorn_input.h"
#include "vorn_random.h"

#include <algorithm>
#include <boost/bind/bind.hpp>

namespace vorn_engine::Gui {

Slider::Slider(const StackValue& descriptor) : Element(descriptor) {
    button_ = GetGuiElement(ReadEntryText(descriptor, "button"));
    if (button_) button_->SetOnPress(boost::bind(&Slider::StartDrag, this));
    background_ = GetImageNode(ReadEntryText(descriptor, "background"));
    foreground_ = GetImageNode(ReadEntryText(descriptor, "foreground"));
    // The uncut rectangle is kept before the first SetValue narrows the sprite's own, so each
    // later cut is measured from the whole image and not from the last cut.
    const Sprite& sprite = foreground_->GetSprite();
    foreground_rect_.x1 = sprite.GetX();
    foreground_rect_.y1 = sprite.GetY();
    foreground_rect_.x2 = sprite.GetX() + sprite.GetWidth();
    foreground_rect_.y2 = sprite.GetY() + sprite.GetHeight();
    track_width_ = static_cast<float>(descriptor.GetField("width").ToNumber());
    min_value_ = descriptor.GetField("min_value").ToInt();
    max_value_ = descriptor.GetField("max_value").ToInt();

    background_->SetZ(0.0f);
    foreground_->SetZ(0.1f);
    AddChild(background_);
    AddChild(foreground_);
    if (button_) {
        button_->SetZ(0.2f);
        AddChild(button_);
    }
    // Runs last, as it needs the bounds, the track width and the uncut rectangle.
    SetValue(min_value_);
}

void Slider::SetValue(int value) {
    value_ = std::min(std::max(value, min_value_), max_value_);
    // Equal bounds have no fraction to show: the button rests at the track's left end.
    const float span = static_cast<float>(max_value_ - min_value_);
    const float offset = static_cast<float>(value_ - min_value_);
    if (button_) {
        // The track is centred on the slider's origin: with bounds 0 to 10 and a width of 200,
        // value 5 gives 5 * 200 / 10 - 100 = 0 and value 10 gives 100.
        const float x = span != 0 ? offset * track_width_ / span - track_width_ * 0.5f : -track_width_ * 0.5f;
        button_->SetPosition(x, button_->GetPosition().y, true);
        button_->UpdateTransform();
    }
    const float fraction = span != 0 ? offset / span : 0.0f;
    foreground_->GetSprite().SetTextureRect(foreground_rect_.x1, foreground_rect_.y1,
                                            fraction * (foreground_rect_.x2 - foreground_rect_.x1),
                                            foreground_rect_.y2 - foreground_rect_.y1, true);
    if (on_change_) on_change_(this, value_);
}

// The pointer's place counts in every frame of the drag, the one the button is let go in too:
// a quick hand lets go as the pointer arrives.
void Slider::DoInput() {
    if (dragging_) FollowPointer();
    if (IsKeyReleased(platform::HGEK_LBUTTON)) dragging_ = false;
    // The step that ends a drag already gives the button its input again.
    if (!dragging_ && button_) button_->Input();
}

void Slider::FollowPointer() {
    float mouse_x = 0, mouse_y = 0;
    GetMousePos(&mouse_x, &mouse_y);
    const float half = track_width_ * 0.5f;
    const float d = std::min(std::max(mouse_x - GetWorldData().x, -half), half);
    // A track without width has only its minimum.
    const float along = track_width_ > 0 ? (d + half) / track_width_ : 0.0f;
    // With a width of 200 and bounds 0 to 10, a pointer 40 right of the centre gives (40 + 100) /
    // 200 = 0.7, hence value 7.
    SetValue(min_value_ + RoundToInt(along * static_cast<float>(max_value_ - min_value_)));
}

}  // namespace vorn_engine::Gui
