#include "node_test_util.h"

namespace vorn_test {

using vorn_engine::Fx;
using vorn_engine::FxPtr;

namespace {

// The node never looks inside an Fx, so a stand-in can travel under that name; the
// aliasing pointer keeps the stand-in alive.
FxPtr Wrap(const std::shared_ptr<FakeFx>& fake) {
    return FxPtr(fake, reinterpret_cast<Fx*>(fake.get()));
}

FakeFx& Unwrap(Fx& fx) { return reinterpret_cast<FakeFx&>(fx); }

void MoveStart(Fx& fx, float x, float y, bool restart) {
    FakeFx& fake = Unwrap(fx);
    fake.x0 = x, fake.y0 = y;
    fake.x1 = fake.y1 = vorn_engine::kFxUnsetCoord;
    ++fake.moves;
    if (restart) ++fake.restarts;
}

bool Advance(Fx& fx, vorn_engine::NodeData& data) {
    FakeFx& fake = Unwrap(fx);
    ++fake.advances;
    const float z = data.z;
    data = fake.shown;
    data.z = z;
    return fake.finished;
}

}  // namespace

FakeFx& AsFake(const FxPtr& fx) { return Unwrap(*fx); }

FakeFxModule::FakeFxModule() {
    vorn_engine::NodeFxOps ops;
    ops.create = [this](const std::string& name, float x0, float y0, float x1, float y1) {
        auto fake = std::make_shared<FakeFx>();
        fake->name = name;
        fake->x0 = x0, fake->y0 = y0, fake->x1 = x1, fake->y1 = y1;
        made.push_back(fake);
        return Wrap(fake);
    };
    ops.copy = [this](const Fx& fx) {
        auto fake = std::make_shared<FakeFx>(reinterpret_cast<const FakeFx&>(fx));
        made.push_back(fake);
        return Wrap(fake);
    };
    ops.move_start = &MoveStart;
    ops.advance = &Advance;
    vorn_engine::SetNodeFxOps(ops);
}

FakeFxModule::~FakeFxModule() { vorn_engine::SetNodeFxOps(vorn_engine::NodeFxOps()); }

}  // namespace vorn_test
