// The GUI slider (type 3): an integer value between a minimum and a maximum, set by dragging
// a button along a track; a foreground image is cut to the value's fraction.
#pragma once

#include "vorn_gui_button.h"
#include "vorn_gui_element.h"
#include "vorn_image_node.h"

#include <boost/function.hpp>

#include <memory>

namespace vorn_engine::Gui {

class Slider;
using SliderPtr = std::shared_ptr<Slider>;
using SliderHandler = boost::function<void(Slider*, int)>;

class Slider : public Element {
public:
    static constexpr int kGuiType = 3;

    // Starts at the minimum. A button GUI lacks is left out: the value is then set only by
    // SetValue.
    explicit Slider(const StackValue& descriptor);

    // Clamps to the bounds, moves the button, cuts the foreground and calls the change
    // handler, also when the value does not change.
    void SetValue(int value);
    int GetValue() const { return value_; }
    void SetOnChange(const SliderHandler& handler) { on_change_ = handler; }

protected:
    // While dragging, the value follows the mouse and the button takes no input.
    void DoInput() override;

private:
    void StartDrag() { dragging_ = true; }
    void FollowPointer();

    ImageNodePtr background_, foreground_;
    LuaRect foreground_rect_;
    ButtonPtr button_;
    int min_value_ = 0, max_value_ = 0, value_ = 0;
    float track_width_ = 0;
    bool dragging_ = false;
    SliderHandler on_change_;
};

}  // namespace vorn_engine::Gui
