/*
 * Gives each render test its own runtime, camera and sprite helpers. A test creates objects, steps
 * the runtime and then reads the null backend's records, which hold the latest frame.
 */
#pragma once
// A runtime with the render types registered, a main camera at z = -10 and helpers to add
// sprites; the Null backend records what each frame drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture() {
        RegisterRenderTypes();
        // Recording must be on, or the null backend keeps no passes or draws for the tests to
        // read.
        rt.GetSystem<RenderSystem>().RecordNullDraws(true);
        camera = MakeCamera("Main Camera", {0, 0, -10});
        // Camera::main() finds a camera by this tag.
        camera->gameObject().tag = "MainCamera";
    }

    // The size is half the view's height, so the default of 3.5 shows 7 world units from bottom to
    // top.
    Camera* MakeCamera(std::string name, Vector3 pos, float size = 3.5f) {
        GameObject* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(pos);
        Camera* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }

    SpriteRenderer* MakeSprite(std::string name, Vector3 pos, std::string layer = "Default",
                               int order = 0, std::string spritePath = "sprites/engine/checker") {
        GameObject* go = GameObject::Create(std::move(name));
        go->transform().SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::Load<Sprite>(spritePath);
        sr->sortingLayerName = std::move(layer);
        sr->sortingOrder = order;
        return sr;
    }

    // Dereferences without a check, so the runtime must be using the null backend.
    NullRenderer& null() { return *rt.GetSystem<RenderSystem>().nullRenderer(); }

    // Names come in draw order, with a repeat when one object is drawn by several cameras.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> out;
        for (const auto& d : null().draws()) out.push_back(d.objectName);
        return out;
    }

    Runtime rt;
    Camera* camera = nullptr;
};

}  // namespace engine::testing
