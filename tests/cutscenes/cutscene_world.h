#pragma once
// A headless run of the game with every type registered, for the cutscene tests: its own data
// folder, and frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/manager_fixture.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

struct CutsceneWorld {
    CutsceneWorld() {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
    }
    // Loads a shipped scene by name; its components start with the first frame.
    bool Load(const std::string& scene) {
        std::string error;
        const bool ok = rt.scenes().LoadSceneNow(scene, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    template <class T>
    T* Find(const std::string& objectName) {
        for (T* c : engine::World::Current().FindObjectsOfType<T>(true))
            if (c->gameObject().name == objectName) return c;
        return nullptr;
    }
    std::string Scene() { return rt.scenes().GetActiveScene().name; }

    TempDataFolder data;
    engine::Runtime rt;
    engine::LogCapture log;
};
