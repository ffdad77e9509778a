/*
 * Pairs two buttons whose click handlers call SetChecked with the opposite state, which swaps the
 * visible button and reports the change.
 */
#include "vorn_gui_check.h"

#include "vorn_gui_pieces.h"

#include <boost/bind/bind.hpp>

namespace vorn_engine::Gui {

namespace {

void ShowIfPresent(const ButtonPtr& button, bool shown) {
    if (button) button->SetVisible(shown);
}

}  // namespace

CheckBox::CheckBox(const StackValue& descriptor) : Element(descriptor) {
    checked_button_ = GetButtonPiece(ReadPiecePair(descriptor, "button_checked"));
    unchecked_button_ = GetButtonPiece(ReadPiecePair(descriptor, "button_unchecked"));
    text_ = GetTextPiece(ReadPiecePair(descriptor, "text"));
    if (checked_button_) {
        // Binds a plain this, since shared_from_this does not work yet inside a constructor.
        checked_button_->SetOnClick(boost::bind(&CheckBox::SetChecked, this, false));
        AddChild(checked_button_);
    }
    if (unchecked_button_) {
        unchecked_button_->SetOnClick(boost::bind(&CheckBox::SetChecked, this, true));
        AddChild(unchecked_button_);
    }
    // No change handler can be set yet, so this only puts the buttons in their first state.
    SetChecked(false);
    AddChild(text_);
}

void CheckBox::SetChecked(bool checked) {
    checked_ = checked;
    ShowIfPresent(checked_button_, checked);
    ShowIfPresent(unchecked_button_, !checked);
    if (on_change_) on_change_(this, checked);
}

void CheckBox::DoInput() {
    // Picked once before the input: a click flips checked_, but the newly shown button gets no
    // input until the next step.
    const ButtonPtr shown = checked_ ? checked_button_ : unchecked_button_;
    if (shown) shown->Input();
}

}  // namespace vorn_engine::Gui
