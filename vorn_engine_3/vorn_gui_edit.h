// The GUI edit field (type 5): a one-line text entry fed by the character typed each frame.
// Backspace removes the last character, Enter reports the text, and any other character is
// appended when the filter mask and the font allow it and the text still fits its width.
// It has no focus of its own: every field whose input step runs takes the typed character.
#pragma once

#include "vorn_gui_element.h"
#include "vorn_text_node.h"

#include <boost/function.hpp>

#include <memory>
#include <string>

namespace vorn_engine::Gui {

class Edit;
using EditPtr = std::shared_ptr<Edit>;
using EditEnterHandler = boost::function<void(Edit*, std::string)>;
// Gets the text so far and the low 8 bits of the typed character; false refuses it.
using EditCharHandler = boost::function<bool(Edit*, std::string, char)>;

class Edit : public Element {
public:
    static constexpr int kGuiType = 5;

    // Filter mask bits: the character classes that may be typed.
    enum CharFilter {
        FILTER_LETTERS = 1,
        FILTER_DIGITS = 2,
        // Punctuation without the apostrophe and the double quote...
        FILTER_PUNCTUATION = 4,
        FILTER_SPACE = 8,
        // ...which this adds to it.
        FILTER_QUOTES = 16,
    };

    explicit Edit(const StackValue& descriptor);

    // Neither the mask nor the width limit applies.
    void SetText(const std::string& text);
    std::string GetText() const;
    void SetCharFilter(int mask) { filter_mask_ = mask; }
    void SetOnEnter(const EditEnterHandler& handler) { on_enter_ = handler; }
    void SetOnChar(const EditCharHandler& handler) { on_char_ = handler; }

protected:
    void DoInput() override;

private:
    void Append(wchar_t c);
    // Shows the text and puts the cursor at its right end.
    void Refresh(const std::wstring& text);

    NodePtr background_;
    NodePtr cursor_;
    TextNodePtr text_node_;
    std::wstring text_;
    float max_width_ = 0;
    int filter_mask_ = FILTER_LETTERS | FILTER_DIGITS | FILTER_PUNCTUATION | FILTER_SPACE;
    EditEnterHandler on_enter_;
    EditCharHandler on_char_;
};

}  // namespace vorn_engine::Gui
