#include "vorn_gui_window.h"

#include "vorn_gui_factory.h"

namespace vorn_engine::Gui {

Menu::Menu(const StackValue& descriptor) : Element(descriptor) {
    const int count = descriptor.Length();
    for (int i = 1; i <= count; ++i) {
        std::string name;
        ReadLuaString(name, descriptor.GetAt(i));
        const ElementPtr child = GetGuiElementByName(name);
        if (!child) continue;
        elements_.push_back(child);
        AddChild(child);
    }
}

ElementPtr Menu::GetChild(const std::string& name) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if ((*it)->GetName() == name) return *it;
    return ElementPtr();
}

void Menu::DoInput() {
    // Each child is held for its step: a handler may close the screen that owns this window.
    for (size_t i = 0; i < elements_.size(); ++i) {
        const ElementPtr child = elements_[i];
        child->Input();
    }
}

}  // namespace vorn_engine::Gui
