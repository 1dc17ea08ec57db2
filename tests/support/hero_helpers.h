#pragma once
// Pieces the hero's, the level objects' and the enemies' test worlds share.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/runtime.h"
#include "player/player.h"

namespace test_support {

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
