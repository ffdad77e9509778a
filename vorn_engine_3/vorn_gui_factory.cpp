/*
 * Builds GUI elements from Lua descriptors. A lookup by name fetches the entry from the global GUI
 * table, checks its type if the caller requires one, and hands it to the singleton's Create, which
 * runs the creator stored under that type number.
 */
#include "vorn_gui_factory.h"

#include "vorn_gui_button.h"
#include "vorn_gui_check.h"
#include "vorn_gui_edit.h"
#include "vorn_gui_list.h"
#include "vorn_gui_slider.h"
#include "vorn_gui_text.h"
#include "vorn_gui_window.h"
#include "vorn_log.h"

#include <boost/format.hpp>

namespace vorn_engine {

namespace {

// Kind must offer kGuiType and a constructor from a descriptor. emplace keeps the first creator
// for a number, so a second kind with the same number would be ignored silently.
template <class Kind>
void Register(std::unordered_map<int, GuiElementCreator>& creators) {
    creators.emplace(Kind::kGuiType, Gui::ElementCreator<Kind>());
}

// GUI[name] built by its `type`; when typed, only if that is the required one.
Gui::ElementPtr CreateFromEntry(const std::string& name, int required_type, bool typed) {
    const StackValue gui = LuaState::Instance().GetGlobal("GUI");
    // If GUI is no table, the value itself goes on and fails the next test, so both cases end in
    // the same log message.
    const StackValue entry = gui.IsTable() ? gui.GetField(name) : gui;
    if (!entry.IsTable()) {
        VORN_LOGF(LOG_ERROR, boost::format("gui element [%1%] not found") % name);
        return Gui::ElementPtr();
    }
    const int type = entry.GetField("type").ToInt();
    // GetGuiElementOfKind casts statically and relies on this check to have the right class.
    if (typed && type != required_type) {
        VORN_LOGF(LOG_ERROR, boost::format("gui element [%1%] has type %2%, required type %3%") %
                                 name % type % required_type);
        return Gui::ElementPtr();
    }
    return GuiFactory::Instance().Create(type, entry);
}

}  // namespace

GuiFactory::GuiFactory() {
    creators_.reserve(100);
    Register<Gui::Button>(creators_);
    Register<Gui::List>(creators_);
    Register<Gui::Slider>(creators_);
    Register<Gui::CheckBox>(creators_);
    Register<Gui::Edit>(creators_);
    Register<Gui::Menu>(creators_);
    Register<Gui::Text>(creators_);
}

GuiFactory& GuiFactory::Instance() {
    static GuiFactory factory;
    return factory;
}

Gui::ElementPtr GuiFactory::Create(int type, const StackValue& descriptor) const {
    const auto it = creators_.find(type);
    if (it == creators_.end()) {
        VORN_LOGF(LOG_CRITICAL, boost::format("gui element with id %1% not registered in factory") % type);
        return Gui::ElementPtr();
    }
    return it->second(descriptor);
}

// The 0 is a filler that is not looked at when typed is false.
Gui::ElementPtr GetGuiElementByName(const std::string& name) { return CreateFromEntry(name, 0, false); }

Gui::ElementPtr GetGuiElementByName(const std::string& name, int required_type) {
    return CreateFromEntry(name, required_type, true);
}

// Not a template, so callers can use it with Button only forward-declared.
std::shared_ptr<Gui::Button> GetGuiElement(const std::string& name) {
    return GetGuiElementOfKind<Gui::Button>(name);
}

}  // namespace vorn_engine
