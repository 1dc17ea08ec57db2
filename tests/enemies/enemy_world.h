#pragma once
// A headless runtime for enemies: a game manager that only holds settings, the game camera as a
// plain component whose view the test sets, ground, the hero from his template, and enemies
// one unit square (their sprite) with a body box standing on their origin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/camera/game_camera.h"
#include "core/camera/register_core_camera_types.h"
#include "core/input/cheats.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "support/hero_helpers.h"
#include "level/register_level_types.h"

namespace enemy_test {

using engine::Vector2;
using engine::Vector3;

// An enemy kind that counts its state steps.
class CountingEnemy : public Enemy {
  public:
    int states = 0;
    void States() override { ++states; }
};

// Stands in for the tools' breakable part.
class TestBreakable : public engine::Component {
  public:
    bool breakable = false;
};

class EnemyWorld : public ::testing::Test {
  protected:
    EnemyWorld() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterCoreManagerTypes();
        RegisterCoreCameraTypes();
        RegisterEnemyTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
        engine::TypeRegistry::Get()
            .Register<TestBreakable>("BreakableObject")
            .Field("breakable", &TestBreakable::breakable);
    }

    void StartServices() {
        gm = test_support::MakeSettingsGameManager("Services");
        gm->gameplayLevel = true;
        gm->easyMode = false;
        cam = gm->gameObject().AddComponent<GameCamera>();
        gm->cam = cam;
        // The camera sees 10 x 6 units around the origin.
        cam->cameraBounds = {{0, 0, 0}, {5, 3, 0}};
    }

    Player* MakeHero(Vector2 feet, float facing = 1) {
        return test_support::MakeHeroAt(feet, facing);
    }

    static engine::GameObject* Ground(Vector2 min, Vector2 max) {
        return test_support::MakeGround(min, max);
    }

    template <class T = CountingEnemy>
    T* MakeEnemy(Vector2 feet, Vector2 size = {0.5f, 0.5f}) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        go->transform().SetPosition({feet.x, feet.y, 0});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 32, 32},
                                                      Vector2{0.5f, 0}, 32.0f, "enemy");
        auto* body = go->AddComponent<engine::BoxCollider2D>();
        body->SetSize(size);
        body->SetOffset({0, size.y / 2});
        go->AddComponent<TestBreakable>();
        T* e = go->AddComponent<T>();
        e->collisionMask = engine::LayerMask::GetMask({"Collide", "Slopes"});
        return e;
    }

    // A template object for effects; its copies are named "<name>(Clone)".
    static engine::GameObject* Effect(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    static engine::GameObject* FindLive(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == name && !go->destroyRequested()) return go;
        return nullptr;
    }

    template <class F>
    int FramesUntil(F&& done, int maxFrames = 600) {
        for (int i = 1; i <= maxFrames; ++i) {
            rt.Step();
            if (done()) return i;
        }
        return -1;
    }

    engine::Runtime rt;
    GameManager* gm = nullptr;
    GameCamera* cam = nullptr;
};

}  // namespace enemy_test
