// The text node's letter effects "move", "zoom" and "wave": each frame every letter gets a
// fresh transform made from its index and the effect's time.
#pragma once

#include "vorn_fnt.h"
#include "vorn_node.h"
#include "vorn_param_access.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine {

// The clock and the pass over the letters that every kind shares.
class LetterEffect : public TextEffect, public SlotParamAccess {
public:
    void Reset() override { time_ = 0; }
    // The letter count is read again at every step.
    void Apply(TextNode& node, float dt) override;

    float GetTime() const { return time_; }

protected:
    // Changes letter `index`'s fresh transform for the present time.
    virtual void Shape(int index, NodeData& data) const = 0;

    float time_ = 0;
};

// Letters slide one after another from the offset (dx, dy) to their place, or with a `mode`
// other than 0 from their place out to the offset.
class MoveTextEffect : public LetterEffect {
public:
    std::string ToLua() const override;
    std::string TypeName() const override { return "move"; }
    // `dx` and `dy`, each falling back to `delta_x` and `delta_y`.
    void LoadFields(const StackValue& table) override;
    TextEffectPtr Clone() const override { return std::make_shared<MoveTextEffect>(*this); }

private:
    void Shape(int index, NodeData& data) const override;
    std::vector<ParamSlot> Slots() override;

    float dx_ = 0, dy_ = -300, delay_ = 0.2f, velocity_ = 200;
    int32_t mode_ = 0;
};

// Each letter swells once to `scale` and back, one after another.
class ZoomTextEffect : public LetterEffect {
public:
    std::string ToLua() const override;
    std::string TypeName() const override { return "zoom"; }
    void LoadFields(const StackValue& table) override;
    TextEffectPtr Clone() const override { return std::make_shared<ZoomTextEffect>(*this); }

private:
    void Shape(int index, NodeData& data) const override;
    std::vector<ParamSlot> Slots() override;

    float scale_ = 3, delay_ = 0.5f, velocity_ = 1;
};

// The letters bob up and down on an endless sine wave.
class WaveTextEffect : public LetterEffect {
public:
    std::string ToLua() const override;
    std::string TypeName() const override { return "wave"; }
    void LoadFields(const StackValue& table) override;
    TextEffectPtr Clone() const override { return std::make_shared<WaveTextEffect>(*this); }

private:
    void Shape(int index, NodeData& data) const override;
    std::vector<ParamSlot> Slots() override;

    float frequency_ = 5, amplitude_ = 10, velocity_ = 200;
};

}  // namespace vorn_engine
