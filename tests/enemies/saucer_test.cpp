// The saucer cat's entrance at a low frame rate, its block smashing and its beam's length.
#include "enemies/saucer/saucer.h"
#include "enemy_world.h"
#include "engine/render/line_renderer.h"
#include "tools/removers/breakable_object.h"

namespace enemy_test {
namespace {

class SaucerTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
    }
    EnemySaucerCat* Saucer(Vector2 at) {
        auto* s = MakeEnemy<EnemySaucerCat>(at, {0.9f, 0.6f});
        s->activeImmediatly = true;
        s->useGravity = false;
        s->leaveX = 1000;
        s->collisionMask = engine::LayerMask::GetMask({"Collide"});
        return s;
    }
};

// The entrance's mark is passed on the way down, so a long frame that carries the saucer past it
// still ends the step.
TEST_F(SaucerTest, TheEntranceEndsAtLowFrameRates) {
    for (float fps : {20.0f, 6.0f}) {
        SCOPED_TRACE(fps);
        engine::World::Current().DestroyAll();
        SetUp();
        Player* hero = MakeHero({0, 0});
        hero->state = "fullstopped";
        EnemySaucerCat* s = Saucer({0, 3});
        int frames = 0;
        while (s->state != "normal" && frames < 200) {
            rt.Step(1.0f / fps);
            ++frames;
        }
        EXPECT_EQ(s->state, "normal");
    }
}

TEST_F(SaucerTest, ABlockMetByEveryRayBreaksOnceAndBouncesTheSaucerOnce) {
    Player* hero = MakeHero({-10, 0});
    hero->state = "fullstopped";
    EnemySaucerCat* s = Saucer({0, 1});
    rt.Step();
    s->state = "exitC";
    ASSERT_GE(s->horizontalRayCount, 5);
    engine::GameObject* block = engine::GameObject::Create("Block");
    block->tag = "Placed Object";
    block->SetLayer(engine::Layers::NameToLayer("Collide"));
    block->transform().SetPosition({0.75f, 1.2f, 0});
    block->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 2});
    block->AddComponent<BreakableObject>();
    s->velocity.x = 2;
    s->speed = 2;
    s->HitSideObjects();
    EXPECT_TRUE(block->destroyRequested());
    EXPECT_FLOAT_EQ(s->velocity.x, -0.5f);
    EXPECT_FLOAT_EQ(s->speed, -0.5f);
    EXPECT_EQ(s->shakeTime, 1);
}

TEST_F(SaucerTest, TheBeamStopsAtTheNearerOfItsTwoRays) {
    Ground({-0.3f, -4}, {-0.05f, 2});  // under the left ray: 3 below the saucer
    Ground({0.05f, -4}, {0.3f, 0});    // under the right ray: 5 below
    engine::GameObject* go = engine::GameObject::Create("Beam");
    go->AddComponent<engine::LineRenderer>();
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* beam = go->AddComponent<SauserBeam>();
    beam->layerMask = engine::LayerMask::GetMask({"Collide"});
    go->transform().SetPosition({0, 5, 0});
    rt.Step();
    beam->PositionBeam();
    EXPECT_NEAR(beam->length, 3, 1e-4);
    EXPECT_NEAR(go->transform().position().y, 2, 1e-4);
    EXPECT_NEAR(beam->boxCollider2D->size().y, 3, 1e-4);
}

}  // namespace
}  // namespace enemy_test
