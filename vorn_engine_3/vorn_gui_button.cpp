/*
 * Builds a button from two node trees, one for the normal and one for the pressed look, and shows
 * one at a time. The constructor fills both and ends in the rest look; after that Element::Input
 * drives the button through the cover, uncover, down and up hooks, then DoInput. The hooks share
 * two flags: not_pressed_ is 0 from a press until the release or until the mouse leaves, and
 * uncover_pending_ holds the uncover effects back for DoInput.
 */
#include "vorn_gui_button.h"

#include "vorn_gui_capture.h"
#include "vorn_gui_pieces.h"
#include "vorn_node_factory.h"

namespace vorn_engine::Gui {

namespace {

const int kPlainNodeType = 0;

// Keys of the eight effects, in the order of Button::fx_names_.
const char* const kFxKeys[] = {
    "fx_normal_cover",   "fx_txt_normal_cover",   "fx_cover_cover",   "fx_txt_cover_cover",
    "fx_normal_uncover", "fx_txt_normal_uncover", "fx_cover_uncover", "fx_txt_cover_uncover",
};

}  // namespace

Button::Button(const StackValue& descriptor) : Element(descriptor) {
    normal_root_ = MakePlainNode();
    pressed_root_ = MakePlainNode();
    // Drawn back to front: normal visual, cover visual, normal text, cover text.
    const float layer_z[LAYER_COUNT] = {0.0f, 0.02f, 0.01f, 0.03f};
    for (int i = 0; i < LAYER_COUNT; ++i) {
        layers_[i] = CreateNodeByType(kPlainNodeType);
        layers_[i]->SetZ(layer_z[i]);
        normal_root_->AddChild(layers_[i]);
    }

    const std::string constant = ReadEntryText(descriptor, "constant_node");
    // Hangs on the button itself and not on normal_root_, so switching to the pressed look does
    // not hide it.
    if (!constant.empty()) AddChild(GetNodeByName(constant));
    layers_[NORMAL_VISUAL]->AddChild(GetNodeByName(ReadEntryText(descriptor, "normal_visual")));
    layers_[COVER_VISUAL]->AddChild(GetNodeByName(ReadEntryText(descriptor, "cover_visual")));
    normal_text_ = GetTextNode(ReadEntryText(descriptor, "normal_text"));
    layers_[NORMAL_TEXT]->AddChild(normal_text_);
    cover_text_ = GetTextNode(ReadEntryText(descriptor, "cover_text"));
    layers_[COVER_TEXT]->AddChild(cover_text_);

    const NodePtr pressed_visual = GetNodeByName(ReadEntryText(descriptor, "pressed_visual"));
    pressed_visual->SetZ(0.04f);
    pressed_root_->AddChild(pressed_visual);
    pressed_text_ = GetTextNode(ReadEntryText(descriptor, "pressed_text"));
    pressed_text_->SetZ(0.05f);
    pressed_root_->AddChild(pressed_text_);

    for (size_t i = 0; i < fx_names_.size(); ++i) fx_names_[i] = ReadEntryText(descriptor, kFxKeys[i]);
    SetText(ReadEntryText(descriptor, "text"));

    AddChild(pressed_root_);
    AddChild(normal_root_);
    // Comes last because it reads the layers and the effect names filled in above.
    ResetVisual();
}

void Button::SetText(const std::string& text) {
    normal_text_->SetTextUtf8(text);
    cover_text_->SetTextUtf8(text);
    pressed_text_->SetTextUtf8(text);
}

void Button::ResetVisual() {
    for (int i = 0; i < LAYER_COUNT; ++i) {
        layers_[i]->StartFx(fx_names_[COVER_FX + i]);
        layers_[i]->GetFx()->Stop();
    }
    not_pressed_ = 1;
    uncover_pending_ = false;
    ShowPressed(false);
}

void Button::LoadLayerEffects(int first) {
    for (int i = 0; i < LAYER_COUNT; ++i)
        layers_[i]->GetFx()->LoadByName(fx_names_[first + i], kFxUnsetCoord, kFxUnsetCoord,
                                        kFxUnsetCoord, kFxUnsetCoord);
}

void Button::ShowPressed(bool pressed) {
    pressed_root_->SetVisible(pressed);
    normal_root_->SetVisible(!pressed);
}

void Button::OnCoverVisual() {
    LoadLayerEffects(COVER_FX);
    uncover_pending_ = true;
}

// Leaving cancels a press: with not_pressed_ back at 1, returning and releasing over the button is
// no click.
void Button::OnUncoverVisual() {
    if (not_pressed_ == 0) ShowPressed(false);
    not_pressed_ = 1;
}

void Button::OnDownVisual() {
    not_pressed_ = 0;
    if (on_press_) on_press_(this);
    ShowPressed(true);
}

// A press begun elsewhere leaves not_pressed_ at 1, so its release here calls no handler. The
// normal look is back before the click handler runs.
void Button::OnUpVisual() {
    if (not_pressed_ == 0) {
        ShowPressed(false);
        if (on_click_) on_click_(this);
    }
    not_pressed_ = 1;
}

void Button::DoInput() {
    // Input updates the covered state before this step, so the uncover effects load in the same
    // step in which the mouse leaves.
    if (!IsCovered() && uncover_pending_) {
        LoadLayerEffects(UNCOVER_FX);
        uncover_pending_ = false;
    }
    // Writing false when uncovered would undo the claim of another element in the same frame.
    if (IsCovered()) SetGuiInputCaptured(true);
}

}  // namespace vorn_engine::Gui
