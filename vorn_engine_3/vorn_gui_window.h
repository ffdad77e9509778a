// The GUI window (type 6): the child elements named in the array part of its entry. Its input
// step runs theirs; screens find their buttons in it by name.
#pragma once

#include "vorn_gui_element.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine::Gui {

class Menu;
using MenuPtr = std::shared_ptr<Menu>;

class Menu : public Element {
public:
    static constexpr int kGuiType = 6;

    // A child GUI lacks is left out.
    explicit Menu(const StackValue& descriptor);

    using Node::GetChild;
    // The last child element of that name; empty when none has it.
    ElementPtr GetChild(const std::string& name) const;
    // GetChild cast to the kind; empty when the child is of another kind.
    template <class Kind>
    std::shared_ptr<Kind> GetChildOfKind(const std::string& name) const {
        return std::dynamic_pointer_cast<Kind>(GetChild(name));
    }

protected:
    void DoInput() override;

private:
    std::vector<ElementPtr> elements_;
};

}  // namespace vorn_engine::Gui
