// The GUI list (type 2): one caption out of a fixed list, stepped with a left and a right
// button; both directions wrap around.
#pragma once

#include "vorn_gui_button.h"
#include "vorn_gui_element.h"
#include "vorn_text_node.h"

#include <boost/function.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine::Gui {

class List;
using ListPtr = std::shared_ptr<List>;
using ListHandler = boost::function<void(List*, int)>;

class List : public Element {
public:
    static constexpr int kGuiType = 2;

    // Shows caption 0. A button GUI lacks is left out, and with it that direction.
    explicit List(const StackValue& descriptor);

    // The index wraps into the captions, negative ones too; without captions nothing happens.
    void Select(int index);
    void Next();
    void Prev();
    int GetIndex() const { return index_; }
    void SetOnChange(const ListHandler& handler) { on_change_ = handler; }

protected:
    void DoInput() override;

private:
    ButtonPtr right_button_, left_button_;
    NodePtr background_;
    TextNodePtr text_;
    std::vector<std::string> captions_;
    int caption_count_ = 0;
    int index_ = 0;
    ListHandler on_change_;
};

}  // namespace vorn_engine::Gui
