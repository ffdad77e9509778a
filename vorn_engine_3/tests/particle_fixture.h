// The headless engine with particle templates of the test's own: an 8x8 "dot" and a 4x4
// "default_image", both with their hot spot in the middle, the PS table loaded, and frames run
// through the engine's loop so that systems read the frame delta as in the game.
#pragma once

#include "resource_fixture.h"

#include "vorn_core.h"
#include "vorn_particle_system.h"
#include "vorn_ps_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vorn_test {

class ParticleFixture : public ResourceFixture {
protected:
    void TearDown() override {
        FrameWork() = nullptr;
        DrawWork() = nullptr;
        ResourceFixture::TearDown();
    }

    // Starts the engine with the pictures and this script, then loads PS.
    void StartWith(const std::string& script) {
        WritePng("dot.png", 8, 8, 0xFFFFFFFF);
        Start(R"(
            TEXTURES = { dot = { file = "dot.png" } }
            IMAGES = {
                dot = { tex = "dot", x = 0, y = 0, w = 8, h = 8, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true },
                default_image = { tex = "dot", x = 0, y = 0, w = 4, h = 4, hot_spot = { 0.5, 0.5 },
                                  hot_stop_relative = true },
            }
            NODES = {}
            PS = {}
            -- A point emitter table: still, long-lived, one particle a second unless told.
            function point(fields)
                local t = { type = "point", position = { 0, 0 }, duration = -1, emission_rate = 1,
                            time_to_live_min = 100, time_to_live_max = 100, velocity_min = 0, velocity_max = 0,
                            direction = 0, spread = 0, sprite = "dot", blend_mode = 2 }
                for k, v in pairs(fields or {}) do t[k] = v end
                return t
            end
        )" + script);
        vorn_engine::LoadPsTable();
    }

    // A system on the named template, fired.
    static vorn_engine::ParticleSystemPtr Fired(const std::string& name) {
        vorn_engine::ParticleSystemPtr system = vorn_engine::CreateParticleSystem(name);
        system->Fire();
        return system;
    }

    // Runs the engine's loop for that many frames of dt seconds: `frame` in each frame step,
    // `draw` in each frame's scene.
    void RunFrames(int frames, float dt, std::function<void()> frame, std::function<void()> draw = nullptr) {
        FrameWork() = std::move(frame);
        DrawWork() = std::move(draw);
        vorn_engine::SetFrameCallback(&FrameStep);
        vorn_engine::SetRenderCallback(&DrawStep);
        window_->SetFrameDelta(dt);
        window_->SetFrameLimit(window_->FramesRun() + frames);
        vorn_engine::RunCore();
    }

    // The centre, turn (radians) and side lengths of a drawn quad.
    struct QuadShape {
        float x, y, angle, width, height;
    };
    static QuadShape ShapeOf(const platform::Quad& q) {
        QuadShape s;
        s.x = (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4;
        s.y = (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4;
        s.angle = std::atan2(q.v[1].y - q.v[0].y, q.v[1].x - q.v[0].x);
        s.width = std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
        s.height = std::hypot(q.v[3].x - q.v[0].x, q.v[3].y - q.v[0].y);
        return s;
    }

private:
    static std::function<void()>& FrameWork() {
        static std::function<void()> work;
        return work;
    }
    static std::function<void()>& DrawWork() {
        static std::function<void()> work;
        return work;
    }
    static bool FrameStep() {
        if (FrameWork()) FrameWork()();
        return false;
    }
    static bool DrawStep() {
        if (DrawWork()) DrawWork()();
        return false;
    }
};

}  // namespace vorn_test
