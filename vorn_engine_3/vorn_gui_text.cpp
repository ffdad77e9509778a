/*
 * Wraps a text node in a GUI element, replacing the node's text when the entry gives a non-empty
 * one.
 */
#include "vorn_gui_text.h"

#include "vorn_gui_pieces.h"

namespace vorn_engine::Gui {

Text::Text(const StackValue& descriptor) : Element(descriptor) {
    const std::string text = ReadEntryText(descriptor, "text");
    text_ = vorn_engine::GetTextNode(ReadEntryText(descriptor, "text_node"));
    if (!text.empty()) text_->SetTextUtf8(text);
    AddChild(text_);
}

}  // namespace vorn_engine::Gui
