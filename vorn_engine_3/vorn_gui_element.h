// The base of the GUI elements: a node that turns the mouse into cover, uncover, down and up
// events, plays their sounds, shows a cursor while covered and calls the element's handlers.
// The kinds (button, list, slider, check box, edit field, window, text) fill in the virtual
// steps. Elements are made by the GUI factory and held by shared pointers.
#pragma once

#include "vorn_lua.h"
#include "vorn_node.h"

#include <boost/function.hpp>

#include <memory>
#include <string>

namespace vorn_engine::Gui {

class Element;
using ElementPtr = std::shared_ptr<Element>;
using ElementHandler = boost::function<void(Element*)>;

class Element : public Node, public std::enable_shared_from_this<Element> {
public:
    // Reads the node descriptor, then the keys every element has.
    explicit Element(const StackValue& descriptor);

    // Once per frame while the element should react: hit test against the rectangle of the
    // previous step, the events, a new rectangle from the world position, then DoInput.
    void Input();

    const std::string& GetName() const { return name_; }
    bool IsCovered() const { return covered_; }
    // The screen rectangle the mouse is tested against, as the last input step left it.
    const LuaRect& GetRect() const { return rect_; }
    void SetOnCover(const ElementHandler& handler) { on_cover_ = handler; }
    void SetOnUncover(const ElementHandler& handler) { on_uncover_ = handler; }

protected:
    // The kind's own work at the end of each input step.
    virtual void DoInput() {}
    virtual void OnCoverVisual() {}
    virtual void OnUncoverVisual() {}
    virtual void OnDownVisual() {}
    virtual void OnUpVisual() {}

private:
    void OnCover();
    void OnUncover();
    void OnDown();
    void OnUp();

    bool covered_ = false;
    float width_ = 0, height_ = 0;
    LuaRect rect_;
    std::string cover_sound_, uncover_sound_, down_sound_, up_sound_;
    std::string cover_cursor_;
    ElementHandler on_cover_, on_uncover_;
    std::string name_;
};

// The factory's creator of one kind.
template <class Kind>
struct ElementCreator {
    ElementPtr operator()(const StackValue& descriptor) const {
        return std::make_shared<Kind>(descriptor);
    }
};

}  // namespace vorn_engine::Gui
