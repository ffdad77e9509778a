/*
 * Keeps a mesh of vertices over a sprite's texture rectangle and draws it cell by cell under the
 * node's world transform. UpdateSelf lets the effect change the vertices; Render only reads them
 * and fills one reused quad. SetGrid and SetSourceRect both recompute the cell size and then reset
 * the mesh, so whatever an effect has set is lost on such a change. The effect comes from the
 * maker given to SetDistortionEffectMaker, which must be installed before LoadFields runs for the
 * grid to get one.
 */
#include "vorn_image_grid_node.h"

#include "vorn_context.h"
#include "vorn_node_factory.h"
#include "vorn_sprite.h"
#include "vorn_texture.h"
#include "vorn_timer.h"

#include <cmath>

namespace vorn_engine {

namespace {

// Built on first use, so the maker can be installed whatever the order of static initialisation.
DistortionEffectMaker& EffectMaker() {
    static DistortionEffectMaker maker;
    return maker;
}

// One byte of a packed colour times a factor, truncated; out-of-range factors clamp.
uint32_t ScaleChannel(uint32_t argb, int shift, float factor) {
    const float scaled = static_cast<float>((argb >> shift) & 0xFF) * factor;
    // Written as a negation so that a NaN factor also ends here instead of reaching the integer
    // cast.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255u << shift;
    return static_cast<uint32_t>(scaled) << shift;
}

uint32_t Tint(uint32_t argb, const NodeData& world) {
    // Each channel comes back already shifted to its own byte, so the four can be joined by OR. A
    // channel of 128 under a world factor of 0.5 becomes 64.
    return ScaleChannel(argb, 24, world.a) | ScaleChannel(argb, 16, world.r) |
           ScaleChannel(argb, 8, world.g) | ScaleChannel(argb, 0, world.b);
}

}  // namespace

void SetDistortionEffectMaker(const DistortionEffectMaker& maker) { EffectMaker() = maker; }

NodePtr ImageGridNode::CloneSelf() const {
    std::shared_ptr<ImageGridNode> copy(new ImageGridNode(*this));
    // The member-wise copy shares the effect pointer. Without its own clone, both nodes would
    // advance one effect, each by a full frame time.
    if (effect_) copy->effect_ = effect_->Clone();
    return copy;
}

void ImageGridNode::LoadFields(const StackValue& descriptor) {
    const std::string image = descriptor.GetField("image").ToString();
    // This mesh still lies over the old source rectangle; SetImage lays it again with the sprite's
    // texture and size.
    SetGrid(descriptor.GetField("rows").ToInt(), descriptor.GetField("columns").ToInt());
    SetImage(*GetSpriteByName(image, true));
    const StackValue algorithm = descriptor.GetField("algorithm");
    if (algorithm.IsTable() && EffectMaker()) effect_ = EffectMaker()(algorithm);
}

void ImageGridNode::UpdateSelf() {
    if (effect_) effect_->Apply(*this, GetTimerDelta());
}

void ImageGridNode::Render() {
    const Texture* texture = AsTexture(texture_);
    quad_.tex = texture ? texture->GetHandle() : nullptr;
    platform::Graphics* graphics = GetGraphics();
    if (rows_ < 2 || columns_ < 2 || !graphics) return;
    const NodeData& world = GetWorldData();
    const float c = std::cos(world.angle), s = std::sin(world.angle);
    for (int row = 0; row + 1 < rows_; ++row) {
        for (int column = 0; column + 1 < columns_; ++column) {
            const int top = row * columns_ + column, bottom = top + columns_;
            // Corners run round the cell from its top left. With 4 columns, the cell at row 1,
            // column 2 has top 6 and bottom 10, which gives vertices 6, 7, 11 and 10.
            const int corners[4] = {top, top + 1, bottom + 1, bottom};
            for (int i = 0; i < 4; ++i) {
                const platform::Vertex& v = vertices_[static_cast<size_t>(corners[i])];
                platform::Vertex& out = quad_.v[i];
                // Scaled first, then rotated, then moved, so the mesh turns about the node's
                // origin, where its first vertex rests.
                const float px = world.hscale * v.x, py = world.vscale * v.y;
                out.x = px * c - py * s + world.x;
                out.y = py * c + px * s + world.y;
                out.z = v.z;
                out.tx = v.tx;
                out.ty = v.ty;
                // The tint goes to the quad and not back to the vertex, or it would build up from
                // frame to frame.
                out.col = Tint(v.col, world);
            }
            graphics->Gfx_RenderQuad(quad_);
        }
    }
}

void ImageGridNode::GetGridGeometry(float* x, float* y, float* width, float* height) const {
    if (x) *x = source_x_;
    if (y) *y = source_y_;
    if (width) *width = source_width_;
    if (height) *height = source_height_;
}

platform::Vertex* ImageGridNode::Vertex(int column, int row) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &vertices_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                      static_cast<size_t>(column)];
}

void ImageGridNode::SetVertexPosition(int column, int row, float dx, float dy, int reference) {
    platform::Vertex* v = Vertex(column, row);
    if (!v) return;
    float x = 0, y = 0;
    if (reference == 0) {
        x = static_cast<float>(column) * cell_width_;
        y = static_cast<float>(row) * cell_height_;
    } else if (reference == 1) {
        // With 5 columns 25 apart the centre lies at 4 * 25 / 2 = 50, the middle of a rectangle
        // 100 wide.
        x = static_cast<float>(columns_ - 1) * cell_width_ / 2;
        y = static_cast<float>(rows_ - 1) * cell_height_ / 2;
    }
    v->x = x + dx;
    v->y = y + dy;
}

void ImageGridNode::SetVertexColor(int column, int row, float r, float g, float b, float a) {
    if (platform::Vertex* v = Vertex(column, row)) v->col = ColorToArgb(ColorRGBA{r, g, b, a});
}

void ImageGridNode::SetGrid(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    // A zero or negative size gives no vertices. Both factors are widened before they are
    // multiplied, so the product is not formed in int.
    const size_t count =
        rows > 0 && columns > 0 ? static_cast<size_t>(rows) * static_cast<size_t>(columns) : 0;
    vertices_.assign(count, platform::Vertex());
    UpdateCellSize();
    ResetMesh();
}

void ImageGridNode::SetSourceRect(float x, float y, float width, float height) {
    source_x_ = x;
    source_y_ = y;
    source_width_ = width;
    source_height_ = height;
    UpdateCellSize();
    ResetMesh();
}

void ImageGridNode::SetImage(const Sprite& sprite) {
    // Set before the rectangle, because SetSourceRect resets the mesh and that divides by this
    // texture's size.
    texture_ = sprite.GetTexture();
    SetSourceRect(sprite.GetX(), sprite.GetY(), sprite.GetWidth(), sprite.GetHeight());
    quad_.blend = sprite.GetBlendMode();
}

// The first and last vertices lie on the rectangle's edges, so 5 columns over a width of 100 are
// 100 / 4 = 25 apart.
void ImageGridNode::UpdateCellSize() {
    // A single row or column has no cells: nothing is drawn, and nothing divides by zero.
    cell_width_ = columns_ > 1 ? source_width_ / static_cast<float>(columns_ - 1) : 0;
    cell_height_ = rows_ > 1 ? source_height_ / static_cast<float>(rows_ - 1) : 0;
}

void ImageGridNode::ResetMesh() {
    const Texture* texture = AsTexture(texture_);
    const bool sized = texture && texture->GetHandle() && texture->GetTextureWidth() > 0 &&
                       texture->GetTextureHeight() > 0;
    // Without a loaded texture the source size stands in for the texture size, and 1 stands in for
    // a size that is not positive, so the divisions below hold.
    float tw = sized ? static_cast<float>(texture->GetTextureWidth()) : source_width_;
    float th = sized ? static_cast<float>(texture->GetTextureHeight()) : source_height_;
    if (!(tw > 0)) tw = 1;
    if (!(th > 0)) th = 1;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            platform::Vertex& v = *Vertex(column, row);
            v.x = static_cast<float>(column) * cell_width_;
            v.y = static_cast<float>(row) * cell_height_;
            v.z = 0.5f;
            v.col = 0xFFFFFFFF;
            // Texture coordinates are fractions of the whole texture: a source x of 64 and a
            // vertex x of 32 on a texture 256 wide give 96 / 256 = 0.375.
            v.tx = (v.x + source_x_) / tw;
            v.ty = (v.y + source_y_) / th;
        }
    }
}

NodePtr CreateImageGridNode() { return std::make_shared<ImageGridNode>(); }

void RegisterImageGridNodeType() { RegisterNodeCreator(ImageGridNode::kTypeId, &CreateImageGridNode); }

}  // namespace vorn_engine
