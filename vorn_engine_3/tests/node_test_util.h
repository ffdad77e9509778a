// Node types and a stand-in fx module for the node, factory and scene tests.
#pragma once

#include "vorn_node.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_test {

// Writes its name into a shared list when drawn; counts its updates.
class NamedNode : public vorn_engine::Node {
public:
    NamedNode(std::string name, std::vector<std::string>* drawn) : name_(std::move(name)), drawn_(drawn) {}

    vorn_engine::NodePtr CloneSelf() const override {
        return vorn_engine::NodePtr(new NamedNode(*this));
    }
    void UpdateSelf() override { ++updates; }
    void Render() override { drawn_->push_back(name_); }

    const std::string& Name() const { return name_; }
    int updates = 0;

protected:
    NamedNode(const NamedNode&) = default;

private:
    std::string name_;
    std::vector<std::string>* drawn_;
};

inline std::shared_ptr<NamedNode> Named(const std::string& name, std::vector<std::string>* drawn,
                                        float z = 0, int layer = 0) {
    auto node = std::make_shared<NamedNode>(name, drawn);
    node->SetZ(z);
    node->SetLayer(layer);
    return node;
}

// What the stand-in fx module keeps per fx; the node sees it only as an opaque Fx.
struct FakeFx {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    vorn_engine::NodeData shown;  // what advance writes into the node
    bool finished = false;
    int advances = 0, restarts = 0, moves = 0;
};

FakeFx& AsFake(const vorn_engine::FxPtr& fx);

// Installs the stand-in module for its lifetime.
class FakeFxModule {
public:
    FakeFxModule();
    ~FakeFxModule();
    // Every fx made so far, copies included, in order of making.
    std::vector<std::shared_ptr<FakeFx>> made;
};

}  // namespace vorn_test
