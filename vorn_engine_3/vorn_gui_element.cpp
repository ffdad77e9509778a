/*
 * Turns mouse position and left button state into element events. Input compares the hit test with
 * covered_ to find entering and leaving, and passes presses and releases on only while covered.
 * Each private event method plays its sound first and calls the kind's virtual hook last; DoInput
 * closes the step.
 */
#include "vorn_gui_element.h"

#include "vorn_cursor.h"
#include "input.h"
#include "vorn_input.h"
#include "vorn_node_factory.h"
#include "vorn_sound.h"

namespace vorn_engine::Gui {

namespace {

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) PlaySoundByName(sound, kDefaultFade);
}

}  // namespace

Element::Element(const StackValue& descriptor) {
    LoadNodeDescriptor(*this, descriptor);
    width_ = static_cast<float>(descriptor.GetField("width").ToNumber());
    height_ = static_cast<float>(descriptor.GetField("height").ToNumber());
    ReadLuaString(cover_sound_, descriptor.GetField("cover_sound"));
    ReadLuaString(uncover_sound_, descriptor.GetField("uncover_sound"));
    ReadLuaString(down_sound_, descriptor.GetField("down_sound"));
    ReadLuaString(up_sound_, descriptor.GetField("up_sound"));
    ReadLuaString(cover_cursor_, descriptor.GetField("cover_cursor"));
    ReadLuaString(name_, descriptor.GetField("name"));
}

void Element::Input() {
    // A handler may drop the last owner of this element (a click that closes its window);
    // the step still has to finish on a live object.
    const ElementPtr keep_alive = weak_from_this().lock();

    float x = 0, y = 0;
    GetMousePos(&x, &y);
    // The right and bottom edges are outside: at world x 200 with width 100, x 150 hits and x 250
    // does not.
    const bool inside = x >= rect_.x1 && x < rect_.x2 && y >= rect_.y1 && y < rect_.y2;
    if (inside) {
        // covered_ changes after the event, so a cover handler still sees IsCovered() as false and
        // an uncover handler sees true.
        if (!covered_) OnCover();
        covered_ = true;
    } else {
        if (covered_) OnUncover();
        covered_ = false;
    }
    if (covered_) {
        // Down goes before up, so a press and release reported in one step still arrive in that
        // order.
        if (IsKeyPressed(platform::HGEK_LBUTTON)) OnDown();
        if (IsKeyReleased(platform::HGEK_LBUTTON)) OnUp();
    }

    const NodeData& world = GetWorldData();
    rect_.x1 = world.x - width_ * 0.5f;
    rect_.x2 = world.x + width_ * 0.5f;
    rect_.y1 = world.y - height_ * 0.5f;
    rect_.y2 = world.y + height_ * 0.5f;
    DoInput();
}

void Element::OnCover() {
    PlayIfNamed(cover_sound_);
    if (!cover_cursor_.empty()) PushCursor(cover_cursor_);
    if (on_cover_) on_cover_(this);
    OnCoverVisual();
}

void Element::OnUncover() {
    PlayIfNamed(uncover_sound_);
    // Tests the same name as OnCover, which nothing changes after construction, so each pop
    // matches a push.
    if (!cover_cursor_.empty()) PopCursor();
    if (on_uncover_) on_uncover_(this);
    OnUncoverVisual();
}

void Element::OnDown() {
    PlayIfNamed(down_sound_);
    OnDownVisual();
}

void Element::OnUp() {
    PlayIfNamed(up_sound_);
    OnUpVisual();
}

}  // namespace vorn_engine::Gui
