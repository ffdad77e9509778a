/*
 * Steps through captions read from the descriptor. The two buttons call Next and Prev, which both
 * go through Select, where the index is wrapped, the text replaced and the change handler called.
 * DoInput passes the input step on to the buttons.
 */
#include "vorn_gui_list.h"

#include "vorn_gui_pieces.h"

#include <boost/bind/bind.hpp>

namespace vorn_engine::Gui {

List::List(const StackValue& descriptor) : Element(descriptor) {
    if (descriptor.GetField("background").IsTable())
        background_ = GetNodePiece(ReadPiecePair(descriptor, "background"));
    left_button_ = GetButtonPiece(ReadPiecePair(descriptor, "button_left"));
    right_button_ = GetButtonPiece(ReadPiecePair(descriptor, "button_right"));
    text_ = GetTextPiece(ReadPiecePair(descriptor, "text"));
    if (right_button_) right_button_->SetOnClick(boost::bind(&List::Next, this));
    if (left_button_) left_button_->SetOnClick(boost::bind(&List::Prev, this));

    const StackValue captions = descriptor.GetField("caption");
    caption_count_ = captions.IsTable() ? captions.Length() : 0;
    captions_.resize(static_cast<size_t>(caption_count_));
    // Lua counts from 1, so entry 1 becomes caption 0.
    for (int i = 0; i < caption_count_; ++i) ReadLuaString(captions_[i], captions.GetAt(i + 1));
    index_ = 0;
    if (caption_count_ > 0) text_->SetTextUtf8(captions_[0]);

    if (background_) {
        background_->SetZ(-0.1f);
        AddChild(background_);
    }
    text_->SetZ(0.0f);
    AddChild(text_);
    for (const ButtonPtr& button : {left_button_, right_button_}) {
        if (!button) continue;
        button->SetZ(0.1f);
        AddChild(button);
    }
}

void List::Select(int index) {
    if (caption_count_ <= 0) return;
    // C++ keeps the sign in %, hence the added count: with 3 captions, -1 gives -1, then 2, and
    // stays 2, while 3 gives 0.
    index_ = (index % caption_count_ + caption_count_) % caption_count_;
    text_->SetTextUtf8(captions_[static_cast<size_t>(index_)]);
    // Also called when the index stays the same, as when stepping through a single caption.
    if (on_change_) on_change_(this, index_);
}

// Select wraps, so neither divides by a count of zero.
void List::Next() { Select(index_ + 1); }

void List::Prev() { Select(index_ - 1); }

void List::DoInput() {
    if (right_button_) right_button_->Input();
    if (left_button_) left_button_->Input();
}

}  // namespace vorn_engine::Gui
