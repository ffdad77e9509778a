// The GUI button (type 1): a normal look of four layers (normal and cover visual and text)
// whose effects cross-fade between the uncovered and the covered appearance, a pressed look,
// and press and click handlers. A click is a release over the button after a press on it.
#pragma once

#include "vorn_gui_element.h"
#include "vorn_text_node.h"

#include <boost/function.hpp>

#include <array>
#include <memory>
#include <string>

namespace vorn_engine::Gui {

class Button;
using ButtonPtr = std::shared_ptr<Button>;
using ButtonHandler = boost::function<void(Button*)>;

class Button : public Element {
public:
    static constexpr int kGuiType = 1;

    explicit Button(const StackValue& descriptor);

    // Into the normal, cover and pressed text, in that order.
    void SetText(const std::string& text);
    void SetOnPress(const ButtonHandler& handler) { on_press_ = handler; }
    void SetOnClick(const ButtonHandler& handler) { on_click_ = handler; }

protected:
    void DoInput() override;
    void OnCoverVisual() override;
    void OnUncoverVisual() override;
    void OnDownVisual() override;
    void OnUpVisual() override;

private:
    enum Layer { NORMAL_VISUAL, NORMAL_TEXT, COVER_VISUAL, COVER_TEXT, LAYER_COUNT };
    // The effect names, first the four cover effects in layer order, then the four uncover ones.
    enum { COVER_FX = 0, UNCOVER_FX = LAYER_COUNT };

    // The rest look: each layer stands still at the start of its cover effect.
    void ResetVisual();
    // Loads the four effects from `first` on onto the layers, in layer order.
    void LoadLayerEffects(int first);
    void ShowPressed(bool pressed);

    int not_pressed_ = 1;
    bool uncover_pending_ = false;
    NodePtr normal_root_, pressed_root_;
    std::array<NodePtr, LAYER_COUNT> layers_;
    TextNodePtr normal_text_, cover_text_, pressed_text_;
    std::array<std::string, 2 * LAYER_COUNT> fx_names_;
    ButtonHandler on_press_, on_click_;
};

}  // namespace vorn_engine::Gui
