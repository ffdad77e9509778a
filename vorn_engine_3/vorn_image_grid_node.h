// The image grid node (type 5): a sprite's texture rectangle laid over a mesh of rows by
// columns vertices and drawn as one quad per cell. A distortion effect named by the
// descriptor moves and tints the vertices each frame.
#pragma once

#include "graphics.h"
#include "vorn_node.h"
#include "vorn_resource_manager.h"

#include <boost/function.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine {

class ImageGridNode;
class Sprite;

// A distortion of the grid's vertices; the effects themselves live with the visual effects.
class DistortionEffect {
public:
    virtual ~DistortionEffect() = default;
    // The effect as the Lua table that would make it again.
    virtual std::string ToLua() const = 0;
    // The name it is made by.
    virtual std::string TypeName() const = 0;
    // Reads the effect's keys from the node's `algorithm` table.
    virtual void LoadFields(const StackValue& table) {}
    // Back to its first moment.
    virtual void Reset() {}
    // Advances by dt seconds and sets the node's vertices.
    virtual void Apply(ImageGridNode& node, float dt) = 0;
    // An effect runs as long as its node has it.
    virtual bool IsFinished() const { return false; }
    // Same kind, parameters and state.
    virtual std::shared_ptr<DistortionEffect> Clone() const = 0;
};

using DistortionEffectPtr = std::shared_ptr<DistortionEffect>;
// The effect an `algorithm` table names, or empty when no effect bears the name.
using DistortionEffectMaker = boost::function<DistortionEffectPtr(const StackValue& algorithm)>;
// The visual effects install their maker here; until then no grid distorts.
void SetDistortionEffectMaker(const DistortionEffectMaker& maker);

class ImageGridNode : public Node {
public:
    static constexpr int kTypeId = 5;

    ImageGridNode() = default;

    int TypeId() const override { return kTypeId; }
    NodePtr CloneSelf() const override;
    // `image`, `rows`, `columns` and `algorithm`.
    void LoadFields(const StackValue& descriptor) override;
    void UpdateSelf() override;
    void Render() override;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // The source rectangle in texels.
    void GetGridGeometry(float* x, float* y, float* width, float* height) const;
    // Reference 0: from the vertex's rest position; 1: from the grid's centre; other: from
    // the top-left corner. A row or column outside the grid does nothing.
    void SetVertexPosition(int column, int row, float dx, float dy, int reference);
    // Channels 0..1, packed as ARGB.
    void SetVertexColor(int column, int row, float r, float g, float b, float a);
    // Row by row; index row * columns + column.
    const std::vector<platform::Vertex>& GetVertices() const { return vertices_; }

    // Below 2 rows or columns nothing is drawn.
    void SetGrid(int rows, int columns);
    void SetSourceRect(float x, float y, float width, float height);
    void SetImage(const Sprite& sprite);
    // Every vertex back to rest: the undistorted rectangle, opaque white.
    void ResetMesh();

protected:
    ImageGridNode(const ImageGridNode&) = default;

private:
    platform::Vertex* Vertex(int column, int row);
    void UpdateCellSize();

    DistortionEffectPtr effect_;
    std::vector<platform::Vertex> vertices_;
    int rows_ = 0;
    int columns_ = 0;
    float cell_width_ = 100, cell_height_ = 100;
    float source_x_ = 0, source_y_ = 0;
    float source_width_ = 100, source_height_ = 100;
    platform::Quad quad_;
    ResourcePtr texture_;
};

using ImageGridNodePtr = std::shared_ptr<ImageGridNode>;

NodePtr CreateImageGridNode();
// Enters type 5 in the node factory.
void RegisterImageGridNodeType();

}  // namespace vorn_engine
