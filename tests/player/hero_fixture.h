#pragma once
// The hero from its template on small fixtures, a stand-in game manager, and an enemy double.
#include <string>

#include "core/cheats.h"
#include "core/game_manager.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero_links.h"
#include "world_fixture.h"

namespace hero_test {

// An enemy as the hero meets it; remembers how it was killed.
class TestEnemy : public engine::Component, public HeroEnemy {
  public:
    TestEnemy() = default;
    TestEnemy(const TestEnemy&) = default;
    bool hurtsPlayer = true, squishable = true, doesNotHurtPlayer = false,
         squishTriggeredOnTouch = false;
    float addedJumpOnVelocity = 0, addedJumpOnXVelocity = 0;
    int squished = 0, smashed = 0, slid = 0;

    bool HurtsPlayer() const override { return hurtsPlayer; }
    bool Squishable() const override { return squishable; }
    bool DoesNotHurtPlayer() const override { return doesNotHurtPlayer; }
    bool SquishTriggeredOnTouch() const override { return squishTriggeredOnTouch; }
    float AddedJumpOnVelocity() const override { return addedJumpOnVelocity; }
    float AddedJumpOnXVelocity() const override { return addedJumpOnXVelocity; }
    Vector2 SquishParticleOffset() const override { return {}; }
    void Squish(engine::Transform*) override { ++squished; }
    void SmashInto(float) override { ++smashed; }
    void SlopeSlideDeath() override { ++slid; }
};

class HeroTest : public WorldTest {
  protected:
    // Tests put their own retry and exit in; the scene flow's come back afterwards.
    HeroTest() : retry_(HeroSceneFlow::RetryLevel), exit_(HeroSceneFlow::ExitLevel) {}
    ~HeroTest() override {
        HeroSceneFlow::RetryLevel = retry_;
        HeroSceneFlow::ExitLevel = exit_;
    }

    // A game manager that only holds settings: its object stays inactive, so none of its
    // start-up runs.
    GameManager* MakeGameManager() {
        engine::GameObject* go = engine::GameObject::Create("GameManager");
        go->SetActive(false);
        engine::DontDestroyOnLoad(go);
        gm = go->AddComponent<GameManager>();
        gm->cheats = go->AddComponent<Cheats>();
        gm->gameplayLevel = true;
        gm->easyMode = false;  // no second chance unless a test asks for it
        GameManager::Instance = gm;
        return gm;
    }

    // The hero from its template, started on a level at `start`.
    Player* MakeHero(Vector2 start, float facing = 1) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Player", error);
        EXPECT_NE(t, nullptr) << error;
        engine::GameObject* go = engine::Instantiate(*t, engine::Vector3(start.x, start.y, 0));
        Player* p = go->GetComponent<Player>();
        p->levelStartPosition = start;
        p->SetFacing(facing);
        p->StartLevel();
        return p;
    }

    TestEnemy* MakeEnemy(Vector2 feet, Vector2 size = {0.5f, 0.5f}) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->tag = "Enemy";
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        go->transform().SetPosition(feet);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset({0, size.y / 2});
        return go->AddComponent<TestEnemy>();
    }

    static Vector2 Pos(const Player& p) { return p.transform().position(); }

    // Steps until `done` holds; false after `maxFrames`.
    template <class F>
    bool StepUntil(F&& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            rt.Step();
            if (done()) return true;
        }
        return false;
    }

    GameManager* gm = nullptr;

  private:
    std::function<void(bool)> retry_;
    std::function<void(bool, const std::string&, bool)> exit_;
};

}  // namespace hero_test
