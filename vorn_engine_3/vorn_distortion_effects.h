// The image grid's distortion effects "wave", "rect", "twist" and "flag", and the registry
// that makes them by the name in a grid node's `algorithm` table.
#pragma once

#include "vorn_image_grid_node.h"
#include "vorn_param_access.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorn_engine {

// What every kind shares: the clock, the amplitude's fade envelope and the border of
// vertices left alone. The three fade times are off while below 0.
class GridDistortion : public DistortionEffect, public SlotParamAccess {
public:
    // Loaded keys replace the constructor's values; absent ones read 0, absent fades stay off.
    void LoadFields(const StackValue& table) override;
    void Reset() override { time_ = 0; }
    void Apply(ImageGridNode& node, float dt) override;

    // The amplitude at the effect's present time.
    float Envelope() const;
    float GetTime() const { return time_; }

protected:
    GridDistortion(float frequency, float amplitude, int border)
        : frequency_(frequency), amplitude_(amplitude), border_(border) {}

    // Where a vertex sits in the grid, its rest offset from the grid's centre and that
    // offset's length.
    struct Vertex {
        int column, row;
        float dx, dy, d;
    };
    // The kind's own float keys, read in their order (the border and fades come after).
    virtual std::vector<std::pair<const char*, float*>> OwnKeys() = 0;
    // Before the vertices of one frame, with the frame's amplitude.
    virtual void BeginFrame(ImageGridNode& node, float amplitude) {}
    virtual void MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) = 0;
    ParamSlot Slot(const char* name, float* field) { return ParamSlot{name, field, nullptr}; }
    ParamSlot BorderSlot() { return ParamSlot{"border", nullptr, &border_}; }
    // The kind's own slots followed by the three fades, which every kind ends with.
    std::vector<ParamSlot> WithFades(std::vector<ParamSlot> slots);
    // Crest shading of the wave and flag: 1 in a trough, 1 - darkness on a crest at full
    // amplitude; 1 with no amplitude.
    float Shade(float amplitude, float v, float darkness) const;

    float time_ = 0;
    float frequency_, amplitude_;
    float fade_in_time_ = -1, fade_out_start_ = -1, fade_out_time_ = -1;
    int32_t border_;
};

// A ripple running out from the centre, darkening its crests.
class WaveDistortionEffect : public GridDistortion {
public:
    WaveDistortionEffect() : GridDistortion(5, 10, 1) {}
    std::string ToLua() const override;
    std::string TypeName() const override { return "wave"; }
    DistortionEffectPtr Clone() const override { return std::make_shared<WaveDistortionEffect>(*this); }

private:
    std::vector<std::pair<const char*, float*>> OwnKeys() override;
    std::vector<ParamSlot> Slots() override;
    void MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) override;

    float velocity_ = 100, darkness_ = 0.1f;
};

// The outline breathing in and out, most at the middle of each edge, not at the corners.
class RectDistortionEffect : public GridDistortion {
public:
    RectDistortionEffect() : GridDistortion(7, 0.4f, 0) {}
    std::string ToLua() const override;
    std::string TypeName() const override { return "rect"; }
    DistortionEffectPtr Clone() const override { return std::make_shared<RectDistortionEffect>(*this); }

private:
    std::vector<std::pair<const char*, float*>> OwnKeys() override;
    std::vector<ParamSlot> Slots() override;
    void BeginFrame(ImageGridNode& node, float amplitude) override;
    void MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) override;

    // This frame's breath and the direction of the grid's corners.
    float pulse_ = 0, corner_angle_ = 0;
};

// A swirl about the centre, turning further out more, swinging back and forth.
class TwistDistortionEffect : public GridDistortion {
public:
    TwistDistortionEffect() : GridDistortion(5, 2, 0) {}
    std::string ToLua() const override;
    std::string TypeName() const override { return "twist"; }
    DistortionEffectPtr Clone() const override { return std::make_shared<TwistDistortionEffect>(*this); }

private:
    std::vector<std::pair<const char*, float*>> OwnKeys() override;
    std::vector<ParamSlot> Slots() override;
    void MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) override;

    float twist_ = 0.003f;
};

// A wave running across the picture in the direction `angle` (radians), with shading.
class FlagDistortionEffect : public GridDistortion {
public:
    FlagDistortionEffect() : GridDistortion(5, 10, 0) {}
    std::string ToLua() const override;
    std::string TypeName() const override { return "flag"; }
    DistortionEffectPtr Clone() const override { return std::make_shared<FlagDistortionEffect>(*this); }

private:
    std::vector<std::pair<const char*, float*>> OwnKeys() override;
    std::vector<ParamSlot> Slots() override;
    void MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) override;

    float velocity_ = 200, darkness_ = 0.1f, angle_ = 0;
};

using DistortionEffectCreator = std::function<std::unique_ptr<DistortionEffect>()>;

// Name (exact text) to creator; built empty on first use.
std::unordered_map<std::string, DistortionEffectCreator>& DistortionEffectRegistry();
// False when the name is taken; the first creator stays.
bool RegisterDistortionEffect(const std::string& name, DistortionEffectCreator creator);
// The effect named by the table's `name`, with its keys read from the same table; empty,
// silently, for an unknown name. The grid nodes' maker.
DistortionEffectPtr GetDistortionEffectByName(const StackValue& algorithm);

}  // namespace vorn_engine
