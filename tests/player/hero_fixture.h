#pragma once
// The hero from its template on small fixtures, a stand-in game manager, and the enemies and
// level buttons he meets.
#include <string>

#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/register_level_types.h"
#include "support/hero_helpers.h"
#include "world_fixture.h"

namespace hero_test {

class HeroTest : public WorldTest {
  protected:
    // Tests put their own retry and exit in; the scene flow's come back afterwards.
    HeroTest()
        : retry_(HeroSceneFlow::RetryLevel.function()), exit_(HeroSceneFlow::ExitLevel.function()) {
        RegisterEnemyTypes();
        RegisterLevelTypes();
    }
    ~HeroTest() override {
        HeroSceneFlow::RetryLevel = retry_;
        HeroSceneFlow::ExitLevel = exit_;
    }

    // A game manager that only holds settings: its object stays inactive, so none of its
    // start-up runs.
    GameManager* MakeGameManager() {
        gm = test_support::MakeSettingsGameManager("GameManager");
        engine::DontDestroyOnLoad(&gm->gameObject());
        gm->gameplayLevel = true;
        gm->easyMode = false;  // no second chance unless a test asks for it
        return gm;
    }

    // The hero from its template, started on a level at `start`.
    Player* MakeHero(Vector2 start, float facing = 1) {
        return test_support::MakeHeroAt(start, facing);
    }

    // An enemy standing at `feet`; without a camera it never wakes, so it stays there.
    Enemy* MakeEnemy(Vector2 feet, Vector2 size = {0.5f, 0.5f}) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        go->transform().SetPosition(feet);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset({0, size.y / 2});
        Enemy* e = go->AddComponent<Enemy>();
        e->collisionMask = GroundMask();
        return e;
    }

    static Vector2 Pos(const Player& p) { return p.transform().position(); }

    // Steps until `done` holds; false after `maxFrames`.
    template <class F>
    bool StepUntil(F&& done, int maxFrames = 600) {
        return test_support::StepUntil(rt, done, maxFrames);
    }

    GameManager* gm = nullptr;

  private:
    std::function<void(bool)> retry_;
    std::function<void(bool, const std::string&, bool)> exit_;
};

}  // namespace hero_test
