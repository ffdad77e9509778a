// The image grid's distortion effects and their registry.

#include "vorn_distortion_effects.h"

#include "vorn_random.h"

#include <boost/format.hpp>

#include <cmath>

namespace vorn_engine {

namespace {

// Fade times are offered in milliseconds, the flag's angle in degrees.
constexpr float kMilliseconds = 1000;
// Radians to degrees: an angle_ of kPi / 2 is offered as 90.
constexpr float kDegrees = 180 / kPi;

// Where a phase would divide by a velocity of 0 the vertex stays at rest, unshaded.
bool Still(float velocity) { return velocity == 0; }

}  // namespace

void GridDistortion::LoadFields(const StackValue& table) {
    amplitude_ = static_cast<float>(table.GetField("amplitude").ToNumber());
    frequency_ = static_cast<float>(table.GetField("frequency").ToNumber());
    // The pairs point at this object's own members, so the value is written straight into the
    // field. A wave table without velocity therefore gets 0 instead of the constructor's 100, and
    // its grid stays at rest.
    for (const auto& key : OwnKeys()) *key.second = static_cast<float>(table.GetField(key.first).ToNumber());
    border_ = table.GetField("border").ToInt();
    const std::pair<const char*, float*> fades[] = {
        {"fade_in_time", &fade_in_time_}, {"fade_out_start", &fade_out_start_}, {"fade_out_time", &fade_out_time_}};
    for (const auto& fade : fades) {
        const StackValue value = table.GetField(fade.first);
        // Only a real number overwrites, so an absent fade keeps its earlier value, -1 on a fresh
        // effect.
        if (value.Type() == Lua::TYPE_NUMBER) *fade.second = static_cast<float>(value.ToNumber());
    }
}

// With amplitude 10, fade-in 2, fade-out start 5 and fade-out time 2, the result is 2.5 at time
// 0.5, 10 at time 3, 5 at time 6 and 0 from time 7 on. Where the fades overlap, the fade-in wins.
float GridDistortion::Envelope() const {
    // For a clock at 0 or later this is false when fade_in_time_ is 0 or less, which also keeps
    // the division away from 0.
    if (time_ < fade_in_time_) return amplitude_ * time_ / fade_in_time_;
    if (fade_out_start_ > 0 && time_ > fade_out_start_) {
        const float out = time_ - fade_out_start_;
        // A fade-out time of 0 or less fails the comparison, as out is above 0 here, so the
        // amplitude drops to 0 at once without a division.
        return out < fade_out_time_ ? amplitude_ * (1 - out / fade_out_time_) : 0;
    }
    return amplitude_;
}

void GridDistortion::Apply(ImageGridNode& node, float dt) {
    // The clock advances before the size check, so it keeps time on a grid too small to distort.
    time_ += dt;
    const int columns = node.Columns(), rows = node.Rows();
    // A single row or column has no extent to distort.
    if (columns < 2 || rows < 2) return;
    float width = 0, height = 0;
    node.GetGridGeometry(nullptr, nullptr, &width, &height);
    const float amplitude = Envelope();
    // Must precede the vertex loop: the rect effect computes here the pulse and corner angle that
    // its MoveVertex reads.
    BeginFrame(node, amplitude);
    // A border of 1 on 5 columns visits columns 1 to 3, and one too wide for the grid visits none.
    // Skipped vertices are not written at all, so they keep the position and colour they had.
    for (int column = border_; column < columns - border_; ++column) {
        for (int row = border_; row < rows - border_; ++row) {
            // Vertices are spread evenly with the origin at the centre: column 1 of 5 on a width
            // of 100 gives 1 * 100 / 4 - 50 = -25. Both divisors are at least 1 after the size
            // check.
            Vertex vertex{column, row, static_cast<float>(column) * width / static_cast<float>(columns - 1) - width / 2,
                          static_cast<float>(row) * height / static_cast<float>(rows - 1) - height / 2, 0};
            vertex.d = std::sqrt(vertex.dx * vertex.dx + vertex.dy * vertex.dy);
            MoveVertex(node, vertex, amplitude);
        }
    }
}

float GridDistortion::Shade(float amplitude, float v, float darkness) const {
    if (amplitude <= 0) return 1;
    return 1 - darkness * (amplitude + v) / (2 * amplitude_);
}

// The slots hold pointers into this effect, so the list must not be used after the effect is gone.
std::vector<ParamSlot> GridDistortion::WithFades(std::vector<ParamSlot> slots) {
    slots.insert(slots.end(), {ParamSlot{"fade_in_time", &fade_in_time_, nullptr, kMilliseconds},
            ParamSlot{"fade_out_start", &fade_out_start_, nullptr, kMilliseconds},
            ParamSlot{"fade_out_time", &fade_out_time_, nullptr, kMilliseconds}});
    return slots;
}

std::vector<ParamSlot> WaveDistortionEffect::Slots() {
    // The slot is called dark_coef, while LoadFields and ToLua use the key darkness for the same
    // field.
    return WithFades({Slot("amplitude", &amplitude_), Slot("frequency", &frequency_), Slot("velocity", &velocity_),
                      Slot("dark_coef", &darkness_), BorderSlot()});
}

std::vector<ParamSlot> RectDistortionEffect::Slots() {
    return WithFades({Slot("amplitude", &amplitude_), Slot("frequency", &frequency_), BorderSlot()});
}

std::vector<ParamSlot> TwistDistortionEffect::Slots() {
    // Here too the names differ: the slot twist_coef is the key twist in the Lua table.
    return WithFades(
        {Slot("amplitude", &amplitude_), Slot("frequency", &frequency_), Slot("twist_coef", &twist_), BorderSlot()});
}

std::vector<ParamSlot> FlagDistortionEffect::Slots() {
    return WithFades({Slot("amplitude", &amplitude_), Slot("frequency", &frequency_), Slot("velocity", &velocity_),
                      Slot("dark_coef", &darkness_), BorderSlot(), ParamSlot{"angle", &angle_, nullptr, kDegrees}});
}

// Writes the stored values under the keys LoadFields reads, without the slots' scaling to
// milliseconds. A fade that is off is written as -1 and is off again when loaded.
std::string WaveDistortionEffect::ToLua() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3%, darkness = %4%, "
                          "border = %5%, fade_in_time = %6%, fade_out_start = %7%, fade_out_time = %8% }") %
            amplitude_ % frequency_ % velocity_ % darkness_ % border_ % fade_in_time_ % fade_out_start_ %
            fade_out_time_)
        .str();
}

std::vector<std::pair<const char*, float*>> WaveDistortionEffect::OwnKeys() {
    return {{"velocity", &velocity_}, {"darkness", &darkness_}};
}

void WaveDistortionEffect::MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) {
    // A vertex lags the centre by d / velocity_: at velocity 100, one 50 units out moves half a
    // second later, which makes the crests travel outward.
    const float v = Still(velocity_) ? 0 : amplitude * std::sin(frequency_ * (time_ - vertex.d / velocity_));
    const float shade = Still(velocity_) ? 1 : Shade(amplitude, v, darkness_);
    // Scales the rest offset to a radial move of length v. With dx 30, dy 40, d 50 and v 5 the
    // factor is 0.1 and the move is (3, 4). A vertex exactly at the centre has no direction and
    // stays put.
    const float along = vertex.d > 0 ? v / vertex.d : 0;
    // The pair passed with the final 0 is a displacement, zero at rest. The rect and twist effects
    // pass 1 with a position that equals dx, dy at rest.
    node.SetVertexPosition(vertex.column, vertex.row, along * vertex.dx, along * vertex.dy, 0);
    node.SetVertexColor(vertex.column, vertex.row, shade, shade, shade, 1);
}

std::string RectDistortionEffect::ToLua() const {
    return (boost::format("{ name = \"rect\", amplitude = %1%, frequency = %2%, border = %3%, fade_in_time = %4%, "
                          "fade_out_start = %5%, fade_out_time = %6% }") %
            amplitude_ % frequency_ % border_ % fade_in_time_ % fade_out_start_ % fade_out_time_)
        .str();
}

std::vector<std::pair<const char*, float*>> RectDistortionEffect::OwnKeys() { return {}; }

void RectDistortionEffect::BeginFrame(ImageGridNode& node, float amplitude) {
    pulse_ = amplitude * std::cos(frequency_ * time_);
    // Columns come first, as in the atan2 of MoveVertex; the two must keep the same argument order
    // for the comparison there to hold. A grid with equal sides gives kPi / 4.
    corner_angle_ = std::atan2(static_cast<float>(node.Columns() - 1), static_cast<float>(node.Rows() - 1));
}

void RectDistortionEffect::MoveVertex(ImageGridNode& node, const Vertex& vertex, float) {
    // The angle is taken in grid steps rather than picture units, to match corner_angle_. The
    // centre vertex yields an arbitrary angle, harmless because its offset is 0.
    const float psi = std::atan2(static_cast<float>(vertex.column) - static_cast<float>(node.Columns() - 1) / 2,
                                 static_cast<float>(vertex.row) - static_cast<float>(node.Rows() - 1) / 2);
    // Folded into the first quadrant, where the corner lies at corner_angle_: 1 along an
    // axis, 0 toward the corner, linear between.
    float folded = std::fabs(psi);
    if (folded > kPi / 2) folded = kPi - folded;
    // Neither divisor can be 0: with at least two rows and columns the corner angle lies strictly
    // between 0 and kPi / 2. On a 5 by 5 grid, vertex (4, 4) gives t = 0 and vertex (4, 2) gives t
    // = 1.
    const float t = folded <= corner_angle_ ? 1 - folded / corner_angle_
                                            : (folded - corner_angle_) / (kPi / 2 - corner_angle_);
    // At t = 1 a pulse of 0.4 pulls the vertex in to 0.6 of its offset and -0.4 pushes it out to
    // 1.4; at t = 0 it stays where it was.
    const float u = 1 - std::sin(t * kPi / 2) * pulse_;
    node.SetVertexPosition(vertex.column, vertex.row, u * vertex.dx, u * vertex.dy, 1);
}

std::string TwistDistortionEffect::ToLua() const {
    return (boost::format("{ name = \"twist\", amplitude = %1%, frequency = %2%, twist = %3%, border = %4%, "
                          "fade_in_time = %5%, fade_out_start = %6%, fade_out_time = %7% }") %
            amplitude_ % frequency_ % twist_ % border_ % fade_in_time_ % fade_out_start_ % fade_out_time_)
        .str();
}

std::vector<std::pair<const char*, float*>> TwistDistortionEffect::OwnKeys() { return {{"twist", &twist_}}; }

void TwistDistortionEffect::MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) {
    // An angle in radians that grows with distance: d 100, amplitude 2 and twist 0.003 give 0.6 at
    // the peak of the swing. The rotation below keeps each vertex at its distance from the centre.
    const float t = vertex.d * std::sin(frequency_ * time_) * amplitude * twist_;
    const float c = std::cos(t), s = std::sin(t);
    node.SetVertexPosition(vertex.column, vertex.row, vertex.dx * c - vertex.dy * s, vertex.dx * s + vertex.dy * c, 1);
}

std::string FlagDistortionEffect::ToLua() const {
    return (boost::format("{ name = \"flag\", amplitude = %1%, frequency = %2%, velocity = %3%, darkness = %4%, "
                          "border = %5%, angle = %6%, fade_in_time = %7%, fade_out_start = %8%, fade_out_time = %9% }") %
            amplitude_ % frequency_ % velocity_ % darkness_ % border_ % angle_ % fade_in_time_ % fade_out_start_ %
            fade_out_time_)
        .str();
}

std::vector<std::pair<const char*, float*>> FlagDistortionEffect::OwnKeys() {
    return {{"velocity", &velocity_}, {"darkness", &darkness_}, {"angle", &angle_}};
}

void FlagDistortionEffect::MoveVertex(ImageGridNode& node, const Vertex& vertex, float amplitude) {
    float width = 0, height = 0;
    node.GetGridGeometry(nullptr, nullptr, &width, &height);
    // Measured over the vertex counts, not the cell counts.
    const float sx = static_cast<float>(vertex.column) * width / static_cast<float>(node.Columns());
    const float sy = static_cast<float>(vertex.row) * height / static_cast<float>(node.Rows());
    // Projects the vertex, measured from the grid's first corner, onto the direction angle_; for
    // an angle of 0 this is just sx.
    const float along = std::sqrt(sx * sx + sy * sy) * std::cos(angle_ - std::atan2(sy, sx));
    // The plus sign puts vertices further along ahead in phase, by half a second for 100 units at
    // velocity 200, where the wave's minus sign makes distant ones lag.
    const float v = Still(velocity_) ? 0 : amplitude * std::sin(frequency_ * (time_ + along / velocity_));
    const float shade = Still(velocity_) ? 1 : Shade(amplitude, v, darkness_);
    // The movement keeps this fixed slant whatever angle_ is; the angle only decides how the phase
    // is spread over the grid.
    node.SetVertexPosition(vertex.column, vertex.row, v / 2, v, 0);
    node.SetVertexColor(vertex.column, vertex.row, shade, shade, shade, 1);
}

std::unordered_map<std::string, DistortionEffectCreator>& DistortionEffectRegistry() {
    // Built on first use, so registration from another file's static initialiser works. The 100 is
    // a starting bucket count, not a limit.
    static std::unordered_map<std::string, DistortionEffectCreator> registry(100);
    return registry;
}

bool RegisterDistortionEffect(const std::string& name, DistortionEffectCreator creator) {
    return DistortionEffectRegistry().emplace(name, std::move(creator)).second;
}

DistortionEffectPtr GetDistortionEffectByName(const StackValue& algorithm) {
    std::string name;
    ReadLuaString(name, algorithm.GetField("name"));
    auto creator = DistortionEffectRegistry().find(name);
    // A name registered with an empty creator is treated like an unknown one, since calling it
    // would throw.
    if (creator == DistortionEffectRegistry().end() || !creator->second) return DistortionEffectPtr();
    DistortionEffectPtr effect(creator->second());
    // Loading comes after construction, so the table's values win over the constructor's.
    if (effect) effect->LoadFields(algorithm);
    return effect;
}

}  // namespace vorn_engine
