// The headless engine started on an engine script of the test's own, with small PNGs made
// in the program folder and the engine log read back.
#pragma once

#include "engine_fixture.h"
#include "image_decode.h"
#include "vorn_core.h"
#include "vorn_fnt.h"
#include "vorn_resource_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vorn_test {

class ResourceFixture : public EngineFixture {
protected:
    // Starts the engine with this engine script.
    void Start(const std::string& engine_script) {
        WriteProgramFile("vorn_engine.lua", engine_script);
        ASSERT_TRUE(vorn_engine::InitCore());
    }

    // A PNG of one colour; the path may name sub-folders, which are created.
    void WritePng(const std::string& path, int width, int height, uint32_t argb = 0xFF808080) {
        const std::filesystem::path file = root_ / "program" / path;
        std::filesystem::create_directories(file.parent_path());
        const std::vector<uint32_t> texels(static_cast<size_t>(width) * height, argb);
        ASSERT_TRUE(platform::WritePng(file.string(), width, height, texels.data()));
    }

    // Script lines for a one-colour sheet: texture `name` on name.png and an IMAGES entry of
    // the same name whose frames are square cells along the top row.
    std::string Sheet(const std::string& name, int width, int height, int cell, int frames) {
        WritePng(name + ".png", width, height);
        return "TEXTURES = { " + name + " = { file = '" + name + ".png' } }\n" +
               "IMAGES = { " + name + " = { tex = '" + name + "', x = 0, y = 0, w = " +
               std::to_string(cell) + ", h = " + std::to_string(cell) +
               ", frames = " + std::to_string(frames) + ", hot_spot = { 0, 0 } } }\n";
    }

    // Engine log lines holding the text.
    int LogCount(const std::string& text) const {
        const std::string log = ReadUserFile("game.log");
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    // Draws inside a scene so that the headless backend records the quads: those drawn, not the
    // pictures of still layers that show them.
    template <typename Draw>
    std::vector<platform::Quad> Drawn(Draw draw) {
        graphics_->ClearQuads();
        graphics_->Gfx_BeginScene();
        draw();
        graphics_->Gfx_EndScene();
        std::vector<platform::Quad> quads;
        for (const platform::RecordedQuad& recorded : graphics_->Quads())
            if (!recorded.target_part) quads.push_back(recorded.quad);
        return quads;
    }
};

}  // namespace vorn_test
