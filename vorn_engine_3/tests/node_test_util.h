// Node types and an FX table for the node, factory and scene tests.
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

// Replaces the engine's FX table by this Lua table constructor.
void SetFxTable(const std::string& lua);

}  // namespace vorn_test
