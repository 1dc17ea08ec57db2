// The one-job components on the shipped templates that carry them: the cannonball's puff where
// the hero runs into it, the splash pool's splashes while he wades, the butterfly's sprite that
// faces its way, and the pachinko ball thrown again every five seconds with the camera on it.
#include <set>

#include "cannons_world.h"
#include "core/camera/camera_man.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/cannons/enemy_cannonball.h"
#include "level/critters/butterfly.h"
#include "level/small/creat_particle_on_contact.h"
#include "level/small/enemy_collide_particle.h"
#include "level/small/pachinko_ball.h"

namespace level_test {
namespace {

// Each test copies a shipped template, sets a few of its public fields and runs frames, then
// judges the part by what it leaves in the world: the live objects of a given name, a sprite's
// mirroring or the camera's targets. Spawned objects outlive the case that made them, so the loops
// either put the case that expects none first or clear up before the next.
class SmallPartsTest : public CannonsWorld {};

// A body that walks into a still cannonball: the hero makes the puff, another body none.
TEST_F(SmallPartsTest, TheContactPuffReactsToTheHeroOnly) {
    Ground({-10, -1}, {20, 0});
    // The crate goes first: a puff left by the hero would end its wait at once and fail its check.
    // The two cases stand 10 units apart.
    for (bool isHero : {false, true}) {
        const float x = isHero ? 10.0f : 0.0f;
        EnemyCannonball* ball = Make<EnemyCannonball>("Prefabs/Level/Cannonball", {x + 1, 0.4f});
        // Without speed or gravity the ball hangs still, so only the body closes the gap.
        ball->shootSpeed = {0, 0};
        ball->useGravity = false;
        ASSERT_EQ(ball->GetComponent<EnemyCollideParticle>()->collideTag, "Player");
        engine::GameObject* body = nullptr;
        if (isHero) {
            body = &MakeHero({x, 0})->gameObject();
        } else {
            body = engine::GameObject::Create("Crate");
            // The crate shares the hero's layer but not his tag, so the tag alone must keep it
            // from making a puff.
            body->SetLayer(engine::Layers::NameToLayer("Player"));
            body->transform().SetPosition({x, 0.4f, 0});
            body->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
            body->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        }
        Frames(1);
        // The crate is moved by hand, 0.05 a frame, up to 3 units in all, which takes it right
        // through the ball 1 unit away. The wait ends at the first puff.
        for (int i = 0; i < 60 && Live("Player Hit").empty(); ++i) {
            if (!isHero) body->transform().SetPosition(body->transform().position() + Vector3(0.05f, 0, 0));
            Frames(1);
        }
        EXPECT_EQ(Live("Player Hit").empty(), !isHero);
        if (isHero) {
            ASSERT_FALSE(Live("Player Hit").empty());
            const float puffX = Live("Player Hit")[0]->transform().position().x;
            EXPECT_GT(puffX, body->transform().position().x);
            EXPECT_LT(puffX, x + 1) << "a quarter of the way from him to the ball";
        }
    }
}

TEST_F(SmallPartsTest, TheSplashPoolSplashesOnlyContinuouslyAndOnlyForItsLayers) {
    const struct {
        bool continuous;
        const char* mask;
        bool splashes;
    } cases[] = {{true, "Player", true}, {false, "Player", false}, {true, "Enemies", false}};
    float x = 0;
    Ground({-10, -1}, {60, 0});
    for (const auto& k : cases) {
        // Far enough apart that a hero stands in his own pool only.
        x += 15;
        Player* hero = MakeHero({x, 0});
        hero->SetEnabled(false);  // he stands in the pool
        auto* pool = Make<CreatParticleOnContact>("Prefabs/Level/Splash_Pool", {x, 0.25f});
        pool->continuous = k.continuous;
        pool->layerMask = engine::LayerMask::GetMask({k.mask});
        // 1.5 s: the first splash at once, then one every 0.4 or 0.6 s.
        std::set<int> seen;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            // A splash lives for several frames and may be gone before the end, so distinct ids
            // are collected instead of counting what is live.
            for (engine::GameObject* s : Live("Water_Splash")) seen.insert(s->GetInstanceID());
        }
        const size_t splashes = seen.size();
        if (k.splashes) {
            // At 0.4 s apart they fall at 0, 0.4, 0.8 and 1.2, which makes four; at 0.6 s apart at
            // 0, 0.6 and 1.2, which makes three.
            EXPECT_GE(splashes, 3u);
            EXPECT_LE(splashes, 4u);
        } else {
            EXPECT_EQ(splashes, 0u) << k.continuous << " " << k.mask;
            EXPECT_EQ(pool->timer, 0) << "a body that doesn't count doesn't run the timer";
        }
        // Splashes still live would be counted in the next case. The frame at the end lets the
        // removals take effect.
        for (engine::GameObject* s : Live("Water_Splash")) engine::Destroy(s);
        engine::Destroy(&hero->gameObject());
        engine::Destroy(&pool->gameObject());
        Frames(1);
    }
}

TEST_F(SmallPartsTest, TheButterflyIsMirroredMovingRightAndKeepsItsFacingStandingStill) {
    engine::GameObject* b = Make("Prefabs/Level/Butterfly", {0, 0});
    b->GetComponent<Butterfly>()->SetEnabled(false);  // the test moves it
    auto* sr = b->GetComponent<engine::SpriteRenderer>();
    Frames(1);
    // The order matters: a step of 0 expects the facing left by the step before it, once for each
    // way. The last step shows that 0.01 is enough to turn it.
    const struct {
        float dx;
        bool mirrored;
    } steps[] = {{0.1f, true}, {0, true}, {-0.1f, false}, {0, false}, {0.01f, true}};
    for (const auto& s : steps) {
        b->transform().SetPosition(b->transform().position() + Vector3(s.dx, 0, 0));
        Frames(1);
        EXPECT_EQ(sr->flipX, s.mirrored) << s.dx;
    }
}

TEST_F(SmallPartsTest, ThePachinkoBallIsThrownFromItsRestPointEveryFiveSecondsWithTheCameraOnIt) {
    CameraMan* rig = gm->gameObject().AddComponent<CameraMan>();
    gm->cameraMan = rig;
    PachinkoBall* ball = Make<PachinkoBall>("Prefabs/Level/Pachinko_Ball", {30, 30});
    // Away from where the ball was made, so that being found near (2, 3) later proves it was put
    // back there.
    ball->restPos = {2, 3};
    ball->initialVelocity = {1, 4};
    Frames(1);
    // The second pass starts from the throw that ended the first, so it shows that the throws
    // repeat.
    for (int throwNo = 0; throwNo < 2; ++throwNo) {
        Frames(60);
        EXPECT_GT(Vector2::Distance(Vector2(ball->transform().position()), {2, 3}), 0.5f)
            << "it flies off";
        ASSERT_EQ(rig->lookBetweenObjects.size(), 2u);
        EXPECT_EQ(rig->lookBetweenObjects[0].get(), &ball->gameObject());
        EXPECT_EQ(rig->lookBetweenPercent, 0);
        // Up to just before the next throw, then the throw.
        ASSERT_TRUE(FramesUntil([&] { return ball->timer > 4.9f; }, 5 * 60));
        const Vector3 p = ball->transform().position();
        // The margins leave room for a frame of flight at (1, 4): about 0.017 across and 0.067 up.
        EXPECT_NEAR(p.x, 2, 0.05f);
        EXPECT_NEAR(p.y, 3, 0.1f);
    }
}

}  // namespace
}  // namespace level_test
