/*
 * Finds GUI elements by name and notes each non-empty result in one map of weak pointers. The
 * getters share that recording step and the two live functions read the map back, so being
 * remembered never keeps an element alive.
 */
#include "menu_gui.h"

#include "vorn_gui_factory.h"

#include <map>
#include <memory>

namespace {

std::map<std::string, std::weak_ptr<vorn_engine::Gui::Element>> live_elements;

template <class Ptr>
Ptr remembered(const std::string& name, const Ptr& element) {
    // An empty result leaves the earlier entry of that name alone; a newer element replaces it.
    if (element) live_elements[name] = element;
    return element;
}

}  // namespace

vorn_engine::Gui::MenuPtr gui_window_get(const std::string& name) {
    return remembered(name, vorn_engine::GetGuiElementOfKind<vorn_engine::Gui::Menu>(name));
}

vorn_engine::Gui::ElementPtr gui_child_get(const vorn_engine::Gui::MenuPtr& window, const std::string& name) {
    return window ? remembered(name, window->GetChild(name)) : vorn_engine::Gui::ElementPtr();
}

vorn_engine::Gui::ButtonPtr gui_button_get(const std::string& name) {
    return remembered(name, vorn_engine::GetGuiElementOfKind<vorn_engine::Gui::Button>(name));
}

vorn_engine::Gui::ButtonPtr gui_child_button(const vorn_engine::Gui::MenuPtr& window, const std::string& name) {
    return std::dynamic_pointer_cast<vorn_engine::Gui::Button>(gui_child_get(window, name));
}

vorn_engine::Gui::ElementPtr gui_live_element(const std::string& name) {
    // Uses find, since the index operator would add an entry for an unknown name.
    const auto found = live_elements.find(name);
    return found == live_elements.end() ? vorn_engine::Gui::ElementPtr() : found->second.lock();
}

std::vector<std::pair<std::string, vorn_engine::Gui::ElementPtr>> gui_live_elements() {
    std::vector<std::pair<std::string, vorn_engine::Gui::ElementPtr>> live;
    // Entries of dead elements stay in the map and are skipped here.
    for (const auto& [name, element] : live_elements)
        if (vorn_engine::Gui::ElementPtr e = element.lock()) live.emplace_back(name, e);
    return live;
}
