#pragma once
// Pieces the hero's, the level objects', the enemies' and the tools' test worlds share.
#include <gtest/gtest.h>

#include <string>

#include "core/input/cheats.h"
#include "core/manager/game_manager.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"

namespace test_support {

// A game manager that only holds settings, with its cheats, as GameManager.Instance: its object
// `name` stays inactive, so none of its start-up runs. Tests put other services beside it.
inline GameManager* MakeSettingsGameManager(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    GameManager* gm = go->AddComponent<GameManager>();
    gm->cheats = go->AddComponent<Cheats>();
    GameManager::Instance = gm;
    return gm;
}

// Steps `rt` until `done` holds; false after `maxFrames`.
template <class F>
bool StepUntil(engine::Runtime& rt, F&& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
        rt.Step();
        if (done()) return true;
    }
    return false;
}

// The hero from his template, started standing at `feet`.
inline Player* MakeHeroAt(engine::Vector2 feet, float facing = 1) {
    std::string error;
    engine::GameObject* t = engine::Runtime::Current().loader().Template("Prefabs/Player", error);
    EXPECT_NE(t, nullptr) << error;
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t, engine::Vector3(feet.x, feet.y, 0));
    Player* p = go->GetComponent<Player>();
    p->levelStartPosition = feet;
    p->SetFacing(facing);
    p->StartLevel();
    return p;
}

// A solid box on the "Collide" layer from its min corner to its max corner.
inline engine::GameObject* MakeGround(engine::Vector2 min, engine::Vector2 max) {
    engine::GameObject* go = engine::GameObject::Create("Ground");
    go->SetLayer(engine::Layers::NameToLayer("Collide"));
    go->transform().SetPosition((min + max) * 0.5f);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(max - min);
    return go;
}

}  // namespace test_support
