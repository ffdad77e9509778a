/*
 * Draws pictures through a mesh of vertices and compares the resulting quads with positions,
 * texture coordinates and colours worked out by hand. The set-up starts the engine on a script
 * whose nodes share one position; a test fetches a node by name, changes its mesh, colour or
 * transform, and reads back its vertices or the quads it renders. Vertices are stored row by row
 * in texels relative to the node, while quads are in screen pixels with their corners running
 * clockwise from the top left. Distortion effects come from an engine-wide maker, asked while a
 * node is built, so it must be set beforehand.
 */
#include "resource_fixture.h"

#include "vorn_image_grid_node.h"
#include "vorn_image_node.h"
#include "vorn_node_factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vorn_engine::ImageGridNode;
using vorn_engine::ImageGridNodePtr;

// The picture is the rectangle (8, 4) 40x20 of a 64x32 texture.
class ImageGridNodeTest : public vorn_test::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        WritePng("pic.png", 64, 32);
        Start(R"(
            TEXTURES = { pic = { file = "pic.png" } }
            IMAGES = { pic = { tex = "pic", x = 8, y = 4, w = 40, h = 20, blend_mode = 3 } }
            local data = { x = 100, y = 50, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
            NODES = {
                grid = { type = 5, node_data = data, image = "pic", rows = 5, columns = 9 },
                quad = { type = 5, node_data = data, image = "pic", rows = 2, columns = 2 },
                waving = { type = 5, node_data = data, image = "pic", rows = 2, columns = 2,
                           algorithm = { name = "drift", step = 2 } },
                lost = { type = 5, node_data = data, image = "nope", rows = 2, columns = 2 },
                plain = { type = 1, node_data = data, image = "pic" },
            }
        )");
    }
    void TearDown() override {
        // The maker set by the distortion test refers to a local of that test, so it must not
        // outlive it. Clearing it here also covers a test that ends early on a failed assertion.
        vorn_engine::SetDistortionEffectMaker(vorn_engine::DistortionEffectMaker());
        ResourceFixture::TearDown();
    }

    ImageGridNodePtr Grid(const char* name) {
        auto grid = std::dynamic_pointer_cast<ImageGridNode>(vorn_engine::GetNodeByName(name));
        EXPECT_TRUE(grid) << name;
        return grid;
    }

    std::vector<platform::Quad> Draw(const vorn_engine::NodePtr& node) {
        // The quads take their place from the transform, so it is brought up to date after
        // whatever the test changed.
        node->UpdateTransform();
        return Drawn([&] { node->Render(); });
    }
};

TEST_F(ImageGridNodeTest, OneQuadPerCellAndNoneBelowTwoRowsOrColumns) {
    struct Case {
        int rows, columns;
        size_t quads;
    };
    // The count is (rows - 1) * (columns - 1): 5 x 9 gives 4 * 8 = 32. Both sizes need their own
    // check, since for 0 x 0 the bare product would be -1 * -1 = 1 quad.
    const Case cases[] = {{2, 2, 1}, {5, 9, 32}, {3, 2, 2}, {1, 5, 0}, {5, 1, 0}, {0, 0, 0}, {-3, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns);
        ImageGridNodePtr grid = Grid("grid");
        grid->SetGrid(c.rows, c.columns);
        // Sizes too small to draw are still reported as they were given, -3 included.
        EXPECT_EQ(grid->Rows(), c.rows);
        EXPECT_EQ(grid->Columns(), c.columns);
        EXPECT_EQ(Draw(grid).size(), c.quads);
        // Vertex operations stay inside the grid whatever its size.
        grid->SetVertexPosition(1, 1, 5, 5, 0);
        grid->SetVertexColor(0, 0, 1, 1, 1, 1);
    }
}

TEST_F(ImageGridNodeTest, UndistortedGridCoversExactlyTheSprite) {
    const auto sprite = Draw(vorn_engine::GetNodeByName("plain"));
    ASSERT_EQ(sprite.size(), 1u);
    const auto one = Draw(Grid("quad"));
    ASSERT_EQ(one.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(one[0].v[i].x, sprite[0].v[i].x);
        EXPECT_FLOAT_EQ(one[0].v[i].y, sprite[0].v[i].y);
        EXPECT_FLOAT_EQ(one[0].v[i].tx, sprite[0].v[i].tx);
        EXPECT_FLOAT_EQ(one[0].v[i].ty, sprite[0].v[i].ty);
        EXPECT_EQ(one[0].v[i].col, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(one[0].v[i].z, 0.5f);
    }
    EXPECT_EQ(one[0].tex, sprite[0].tex);
    EXPECT_NE(one[0].tex, nullptr);
    EXPECT_EQ(one[0].blend, 3);

    // 4 x 8 cells of 5 x 5 texels, row by row, each cell's texels under its own corners.
    const auto cells = Draw(Grid("grid"));
    ASSERT_EQ(cells.size(), 32u);
    for (size_t n = 0; n < cells.size(); ++n) {
        // Cell 10 is column 2 of row 1, so its top left is at (110, 55). Its texture coordinates
        // there are (10 + 8) / 64 and (5 + 4) / 32, as the picture starts at texel (8, 4).
        const float left = 100 + 5.0f * static_cast<float>(n % 8), top = 50 + 5.0f * static_cast<float>(n / 8);
        const float xs[4] = {left, left + 5, left + 5, left}, ys[4] = {top, top, top + 5, top + 5};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "cell " << n << " corner " << i);
            EXPECT_FLOAT_EQ(cells[n].v[i].x, xs[i]);
            EXPECT_FLOAT_EQ(cells[n].v[i].y, ys[i]);
            EXPECT_FLOAT_EQ(cells[n].v[i].tx, (xs[i] - 100 + 8) / 64);
            EXPECT_FLOAT_EQ(cells[n].v[i].ty, (ys[i] - 50 + 4) / 32);
        }
    }
    float x, y, w, h;
    // The geometry is the picture's rectangle in the texture, not the node's place on the screen.
    Grid("grid")->GetGridGeometry(&x, &y, &w, &h);
    EXPECT_EQ((std::vector<float>{x, y, w, h}), (std::vector<float>{8, 4, 40, 20}));
}

TEST_F(ImageGridNodeTest, VertexPositionsByReference) {
    // 3 x 3 vertices over 20 x 40 texels: cells 10 wide and 20 high.
    ImageGridNode grid;
    grid.SetGrid(3, 3);
    grid.SetSourceRect(0, 0, 20, 40);
    struct Case {
        int column, row;
        float dx, dy;
        int reference;
        float x, y;
    };
    // Vertex (2, 1) rests at (20, 20). Reference 0 adds the offset to that, so (3, -4) gives (23,
    // 16); 1 measures from the middle of the picture, (10, 20), so (1, 2) gives (11, 22); 2
    // measures from its top left corner. The unknown 5 acts like 2 here.
    const Case cases[] = {
        {2, 1, 0, 0, 0, 20, 20}, {2, 1, 3, -4, 0, 23, 16}, {2, 1, 0, 0, 1, 10, 20},
        {2, 1, 1, 2, 1, 11, 22}, {2, 1, 0, 0, 2, 0, 0},    {2, 1, 7, 8, 5, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reference " << c.reference << " d " << c.dx << "," << c.dy);
        grid.SetVertexPosition(c.column, c.row, c.dx, c.dy, c.reference);
        const platform::Vertex& v = grid.GetVertices()[static_cast<size_t>(c.row * 3 + c.column)];
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_FLOAT_EQ(v.y, c.y);
    }
    // Outside the grid nothing moves.
    const std::vector<platform::Vertex> before = grid.GetVertices();
    // Column and row are checked separately, not just the index: column 3 of row 0 would be index
    // 3, which is the existing vertex (0, 1).
    for (const auto& at : std::vector<std::pair<int, int>>{{3, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        grid.SetVertexPosition(at.first, at.second, 9, 9, 2);
        grid.SetVertexColor(at.first, at.second, 0, 0, 0, 0);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(grid.GetVertices()[i].x, before[i].x) << i;
        EXPECT_EQ(grid.GetVertices()[i].col, before[i].col) << i;
    }
    // Resetting puts every vertex back at rest.
    grid.ResetMesh();
    // Index 5 is the vertex (2, 1), which the last case left at (7, 8).
    EXPECT_FLOAT_EQ(grid.GetVertices()[5].x, 20);
    EXPECT_FLOAT_EQ(grid.GetVertices()[5].y, 20);
}

TEST_F(ImageGridNodeTest, VertexColoursAreTintedByTheNodeColour) {
    ImageGridNodePtr grid = Grid("quad");
    grid->SetVertexColor(1, 0, 1, 0.5f, 0, 1);
    grid->SetVertexColor(1, 1, 2, -1, 0.2f, 0.6f);  // out of range: clamped
    // Colours are packed as alpha, red, green, blue, and fractions are cut off: 0.5 * 255 = 127.5
    // becomes 7F. In the next line red 2 is clamped to FF and green -1 to 00, while blue 0.2 gives
    // 33 and alpha 0.6 gives 99.
    EXPECT_EQ(grid->GetVertices()[1].col, 0xFFFF7F00u);
    EXPECT_EQ(grid->GetVertices()[3].col, 0x99FF0033u);

    grid->SetColor(vorn_engine::ColorRGBA{1, 1, 0.5f, 0.5f});
    const auto quads = Draw(grid);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].col, 0x7FFFFF7Fu);
    EXPECT_EQ(quads[0].v[1].col, 0x7FFF7F00u);
    // Corner 2 is the bottom right one, which is vertex 3 in row order. Its alpha is 0.6 * 0.5 *
    // 255 = 76.5, cut to 4C, and its blue 0.2 * 0.5 * 255 = 25.5, cut to 19.
    EXPECT_EQ(quads[0].v[2].col, 0x4CFF0019u);
}

TEST_F(ImageGridNodeTest, RotatedAndScaledNodesTurnTheGridAboutTheirPosition) {
    ImageGridNodePtr grid = Grid("quad");
    vorn_engine::NodeData data = grid->GetData();
    data.angle = std::acos(-1.0f) / 2;
    data.hscale = 2;
    grid->SetData(data);
    const auto quads = Draw(grid);
    ASSERT_EQ(quads.size(), 1u);
    // Corners (0,0), (40,0), (40,20), (0,20); x doubled, then a quarter turn.
    const float xs[4] = {100, 100, 80, 80}, ys[4] = {50, 130, 130, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quads[0].v[i].x, xs[i], 1e-4) << i;
        EXPECT_NEAR(quads[0].v[i].y, ys[i], 1e-4) << i;
    }
}

TEST_F(ImageGridNodeTest, MissingImageDrawsUntextured) {
    const auto quads = Draw(Grid("lost"));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].tex, nullptr);
    // With no picture to give a size, the mesh is 1 unit wide.
    EXPECT_FLOAT_EQ(quads[0].v[2].x - quads[0].v[0].x, 1);
}

// Moves vertex (0, 0) right by its step each frame.
class Drift : public vorn_engine::DistortionEffect {
public:
    explicit Drift(float step) : step_(step) {}
    std::string ToLua() const override { return "{ name = \"drift\" }"; }
    std::string TypeName() const override { return "drift"; }
    void Apply(ImageGridNode& node, float) override {
        moved_ += step_;
        // Reference 0 counts from the rest position, not from where the last call left the vertex,
        // so the effect has to keep the running total itself. The step is per call and takes no
        // account of the time passed in.
        node.SetVertexPosition(0, 0, moved_, 0, 0);
    }
    // The copy takes over the distance moved so far as well as the step, and the two go on
    // separately from there.
    vorn_engine::DistortionEffectPtr Clone() const override { return std::make_shared<Drift>(*this); }

private:
    float step_;
    float moved_ = 0;
};

TEST_F(ImageGridNodeTest, DistortionEffectsMoveVerticesAndAClonesOnlyItsOwn) {
    // A name the engine's effects do not know leaves the grid still.
    ImageGridNodePtr still = Grid("waving");
    still->Update();
    EXPECT_FLOAT_EQ(still->GetVertices()[0].x, 0);

    std::vector<std::string> asked;
    // An empty pointer for other names means a node without an effect.
    vorn_engine::SetDistortionEffectMaker([&asked](const vorn_engine::StackValue& algorithm) {
        asked.push_back(algorithm.GetField("name").ToString());
        return algorithm.GetField("name").ToString() == "drift"
                   ? std::make_shared<Drift>(static_cast<float>(algorithm.GetField("step").ToNumber()))
                   : vorn_engine::DistortionEffectPtr();
    });
    ImageGridNodePtr grid = Grid("waving");
    EXPECT_EQ(asked, std::vector<std::string>{"drift"});
    Grid("quad");
    EXPECT_EQ(asked.size(), 1u) << "no algorithm table, no effect asked for";

    grid->Update();
    EXPECT_FLOAT_EQ(grid->GetVertices()[0].x, 2);
    auto copy = std::dynamic_pointer_cast<ImageGridNode>(grid->Clone());
    ASSERT_TRUE(copy);
    copy->Update();
    copy->Update();
    // The clone starts from the 2 already moved and adds two steps of 2, while the original stays
    // at 2 until its own next update.
    EXPECT_FLOAT_EQ(copy->GetVertices()[0].x, 6);
    EXPECT_FLOAT_EQ(grid->GetVertices()[0].x, 2);
    grid->Update();
    EXPECT_FLOAT_EQ(grid->GetVertices()[0].x, 4);
    // Drawing does not advance the effect: node position 100 plus the 6 from before.
    EXPECT_EQ(Draw(copy)[0].v[0].x, 106);
}

}  // namespace
