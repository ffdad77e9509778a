// The engine on the headless backend over the program's content and generated art, with the
// background manager driven as the level drives it: update in the frame step, render in the
// render step. Drawn quads are read back as the names of their pictures.
#pragma once

#include "back_lua.h"
#include "back_manager.h"
#include "tick_30hz.h"

#include "shared_config_fixture.h"
#include "program_content.h"

#include "vorn_resource_manager.h"
#include "vorn_texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace back_test {

class BackFixture : public shell_test::SharedConfigFixture {
protected:
    void SetUp() override {
        SharedConfigFixture::SetUp();
        vorn_test::CopyAllProgramContent(root_ / "program");
        ASSERT_TRUE(vorn_engine::InitCore());
        back_manager = back_manager_state();
        back_lua_state_reset();
        tick_30hz_reset();
    }

    void TearDown() override {
        back_manager = back_manager_state();
        SharedConfigFixture::TearDown();
    }

    // The textures the start-up loader brings in, as the game has them before any level
    // (the bolts' ribbon is among them).
    void LoadStartUpGroup() { vorn_engine::LoadResourceGroup("0"); }

    // A background script of the test's own.
    void WriteBackScript(const std::string& name, const std::string& text) {
        const std::filesystem::path folder = root_ / "program" / "config_gamedata" / "g_back";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".lua"), std::ios::binary) << text;
    }

    // Frames of dt seconds as the level runs them; `each` after the update.
    void Frames(int frames, float dt, std::function<void()> each = nullptr) {
        RunFrames(frames, dt, [each] {
            tick_30hz_update();
            back_manager_update();
            if (each) each();
        }, [] { back_manager_render(); });
    }

    // The picture of each quad drawn in the last frame (img_ dropped), clouds as "clouds";
    // runs of one name count once.
    std::vector<std::string> LastFrameDrawList() const {
        std::map<platform::TextureHandle, std::string> names;
        for (const std::string& key : vorn_engine::LuaState::Instance().GetGlobal("TEXTURES").GetKeys()) {
            if (!vorn_engine::HasResource(key)) continue;
            const auto texture = dynamic_cast<vorn_engine::Texture*>(vorn_engine::FindResourceByName(key).get());
            if (texture && texture->GetHandle()) names[texture->GetHandle()] = key.substr(4);
        }
        std::vector<std::string> list;
        const int last = window_->FramesRun() - 1;
        for (const platform::RecordedQuad& q : graphics_->Quads()) {
            if (q.frame != last) continue;
            std::string name = names.count(q.quad.tex) ? names[q.quad.tex] : "?";
            if (name.rfind("gb_cloud_", 0) == 0) name = "clouds";
            if (list.empty() || list.back() != name) list.push_back(name);
        }
        return list;
    }

    bool TextureLoaded(const std::string& name) const {
        return vorn_engine::FindResourceByName(name)->IsLoaded();
    }
};

}  // namespace back_test
