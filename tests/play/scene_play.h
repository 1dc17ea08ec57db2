#pragma once
// The whole game played from a named scene, as a player meets it: the game's types, a headless
// renderer, a 1920x1080 window and input scripts written frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "engine/input/input_system.h"
#include "engine/object/component.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "support/hero_helpers.h"

class ScenePlay : public ::testing::Test {
  protected:
    ScenePlay() {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        Script("frame 0 window size 1920 1080\n");
        rt.Run(1);
    }

    void Script(const std::string& text) {
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(text, "play", error)) << error;
    }

    // The mouse goes to a world point a frame from now and clicks there a few frames later.
    void ClickAt(engine::Vector3 world) {
        PixelPerfectRenderer* out = PixelPerfectRenderer::Main();
        ASSERT_NE(out, nullptr);
        const engine::Vector3 at = out->WorldToScreenPoint(world);
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " mouse move " +
               std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.y)) + "\nframe " + std::to_string(f + 4) +
               " mouse down Left\nframe " + std::to_string(f + 7) + " mouse up Left\n");
        rt.Run(9);
    }
    void ClickOn(const engine::Component& c) { ClickAt(c.transform().position()); }
    void ClickOn(const engine::GameObject& go) { ClickAt(go.transform().position()); }

    // Steps until `done` holds, at most `frames` steps.
    template <class F>
    bool RunUntil(F done, int frames) {
        return done() || test_support::StepUntil(rt, done, frames);
    }

    std::string Scene() const { return engine::SceneManager::Current().GetActiveScene().name; }

    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;
};
