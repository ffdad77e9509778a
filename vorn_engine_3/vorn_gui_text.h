// The GUI text (type 7): a text node, optionally given a fixed text by the entry.
#pragma once

#include "vorn_gui_element.h"
#include "vorn_text_node.h"

#include <memory>
#include <string>

namespace vorn_engine::Gui {

class Text;
using TextPtr = std::shared_ptr<Text>;

class Text : public Element {
public:
    static constexpr int kGuiType = 7;

    // Without `text` the text node keeps its own.
    explicit Text(const StackValue& descriptor);

    void SetText(const std::string& text) { text_->SetTextUtf8(text); }
    const TextNodePtr& GetTextNode() const { return text_; }

private:
    TextNodePtr text_;
};

}  // namespace vorn_engine::Gui
