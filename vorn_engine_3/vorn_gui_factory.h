// GUI elements by name from the table GUI: the factory maps an entry's `type` to the class
// that builds it. Every call makes a new element; nothing is cached, failures are logged and
// answered with an empty pointer.
#pragma once

#include "vorn_gui_element.h"
#include "vorn_lua.h"

#include <boost/function.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace vorn_engine {

namespace Gui {
class Button;
}

using GuiElementCreator = boost::function<Gui::ElementPtr(const StackValue&)>;

class GuiFactory {
public:
    // The one factory, with the seven kinds registered, made on first use.
    static GuiFactory& Instance();

    // Empty, and logged, for a type without creator.
    Gui::ElementPtr Create(int type, const StackValue& descriptor) const;

private:
    GuiFactory();

    std::unordered_map<int, GuiElementCreator> creators_;
};

// GUI[name] as an element of whatever kind its `type` says.
Gui::ElementPtr GetGuiElementByName(const std::string& name);
// Empty unless the entry's `type` is the required one.
Gui::ElementPtr GetGuiElementByName(const std::string& name, int required_type);

// GUI[name] as the kind, which names its type in kGuiType.
template <class Kind>
std::shared_ptr<Kind> GetGuiElementOfKind(const std::string& name) {
    return std::static_pointer_cast<Kind>(GetGuiElementByName(name, Kind::kGuiType));
}

// GUI[name] as a button.
std::shared_ptr<Gui::Button> GetGuiElement(const std::string& name);

}  // namespace vorn_engine
