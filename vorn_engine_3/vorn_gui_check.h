// The GUI check box (type 4): two buttons, one shown while checked and one while unchecked,
// and a label. A click on the shown button flips the state.
#pragma once

#include "vorn_gui_button.h"
#include "vorn_gui_element.h"
#include "vorn_text_node.h"

#include <boost/function.hpp>

#include <memory>

namespace vorn_engine::Gui {

class CheckBox;
using CheckBoxPtr = std::shared_ptr<CheckBox>;
using CheckBoxHandler = boost::function<void(CheckBox*, bool)>;

class CheckBox : public Element {
public:
    static constexpr int kGuiType = 4;

    // A button GUI lacks is left out; the box then has nothing to click in that state.
    explicit CheckBox(const StackValue& descriptor);

    // Shows the state's button and calls the change handler, also when nothing changes.
    void SetChecked(bool checked);
    bool IsChecked() const { return checked_; }
    void SetOnChange(const CheckBoxHandler& handler) { on_change_ = handler; }

protected:
    // Only the shown button takes input.
    void DoInput() override;

private:
    ButtonPtr unchecked_button_, checked_button_;
    TextNodePtr text_;
    bool checked_ = false;
    CheckBoxHandler on_change_;
};

}  // namespace vorn_engine::Gui
