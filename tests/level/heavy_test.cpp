// The heavy block, the checkpoint sign and the chili from their shipped templates.
#include <cmath>

#include "core/flow/level_coins.h"
#include "enemies/enemy.h"
#include "engine/anim/animator.h"
#include "engine/platform/log.h"
#include "level/heavy/checkpoint.h"
#include "level/heavy/chili.h"
#include "level/heavy/heavy_block.h"
#include "springs_world.h"
#include "tools/stock/tile_inventory.h"

namespace level_test {
namespace {

// Copies shipped templates into a small world, steps it frame by frame at 60 frames a second and
// checks positions, flags, sounds and log lines. The block fixture hands the game manager an audio
// manager before any block exists, because landings are judged by what plays on its channel 3.
// Except in the chili test, the hero is disabled, so he stays where he is put. Looped cases share
// one world, so each pass destroys its objects and runs a frame before the next begins.
class HeavyTest : public SpringsWorld {
  protected:
    void SetUp() override {
        SpringsWorld::SetUp();
        am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->SetupAudioManager();
        gm->am = am;
    }
    // A heavy block (one unit) with its middle at `at`.
    static HeavyBlock* MakeBlock(Vector2 at) {
        return CopyOf<HeavyBlock>("Prefabs/Level/Heavy_Block", at);
    }
    bool Landing(const HeavyBlock& b) const { return am->IsPlayingClip(b.landSound, 3); }
    AudioManager* am = nullptr;
};

TEST_F(HeavyTest, ALandingSoundsAfterTheFirstSecondAndOnlyAfterARealFall) {
    struct Case {
        const char* name;
        float wait;  // seconds on its first support
        float drop;  // how far the second support lies below the first
        bool sounds;
    };
    // The waits become 12 and 72 frames, on either side of the first second. The two late cases
    // differ in the drop alone, so the smallest fall that sounds lies above 0.1 and at or below
    // 0.25.
    const Case cases[] = {
        {"within its first second", 0.2f, 0.5f, false},
        {"a fall of 0.25", 1.2f, 0.25f, true},
        {"a fall of 0.1", 1.2f, 0.1f, false},
    };
    MakeHero({-8, 0})->SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block is one unit tall with its middle at 2.5, so it rests exactly on this top at 2.
        // The lower support's top is at 2 minus the drop, 1.75 for a drop of 0.25, and takes over
        // once the upper one is destroyed.
        engine::GameObject* high = Ground({4, 1.5f}, {6, 2});
        engine::GameObject* low = Ground({4, 1}, {6, 2 - c.drop});
        HeavyBlock* b = MakeBlock({5, 2.5f});
        ASSERT_NE(b, nullptr);
        rt.Run(static_cast<int>(c.wait * 60));
        ASSERT_FALSE(Landing(*b)) << "standing from the start";
        engine::Destroy(high);
        int sounded = 0;
        bool was = false;
        for (int i = 0; i < 60; ++i) {
            rt.Run(1);
            const bool now = Landing(*b);
            // The clip plays on for several frames, so a landing is counted where silence turns to
            // sound. A second landing sound after a gap would make the count 2.
            sounded += now && !was;
            was = now;
        }
        EXPECT_EQ(sounded, c.sounds ? 1 : 0);
        EXPECT_NEAR(b->transform().position().y, 2.5f - c.drop, 0.05f) << "landed";
        // Every block has the same clip; left playing, it would fail the next case's check for
        // silence before the fall.
        am->Stop(3);
        engine::Destroy(&b->gameObject());
        engine::Destroy(low);
        rt.Run(1);
    }
}

TEST_F(HeavyTest, AFallingBlockKillsTheHeroAndSquishesAnEnemy) {
    Player* hero = MakeHero({0, 0});
    hero->SetEnabled(false);
    Enemy* e = CopyOf<Enemy>("Prefabs/Walking_Enemy", {3, 0});
    ASSERT_NE(e, nullptr);
    e->activeImmediatly = true;
    e->SetEnabled(false);  // stands where it is
    engine::LogCapture log;
    HeavyBlock* over = MakeBlock({0, 3});
    HeavyBlock* overEnemy = MakeBlock({3, 3});
    ASSERT_TRUE(
        StepUntil([&] { return over->collisions.below && overEnemy->collisions.below; }, 240));
    EXPECT_TRUE(hero->dead || hero->state == "death");
    EXPECT_TRUE(log.Contains("player crushed by block: Heavy Block(Clone)"));
    EXPECT_TRUE(e->dead);
}

TEST_F(HeavyTest, ABlockSleepsFarBelowTheCameraAndHangsWhileTimeStandsStill) {
    MakeHero({-8, 0})->SetEnabled(false);
    const float camY = cam->transform().position().y;
    HeavyBlock* asleep = MakeBlock({5, camY - 6.1f});
    HeavyBlock* awake = MakeBlock({-5, camY - 5.9f});
    HeavyBlock* frozen = MakeBlock({0, 3});
    rt.Run(1);  // the start step moves every block once
    const float asleepY = asleep->transform().position().y;
    engine::Time::timeScale = 0;
    const float hung = frozen->transform().position().y;
    rt.Run(30);
    EXPECT_FLOAT_EQ(frozen->transform().position().y, hung) << "time stopped";
    engine::Time::timeScale = 1;
    rt.Run(30);
    EXPECT_FLOAT_EQ(asleep->transform().position().y, asleepY);
    // It started at 5.9 below, so passing 6 proves that it fell at least 0.1.
    EXPECT_LT(awake->transform().position().y, camY - 6.0f);
    EXPECT_LT(frozen->transform().position().y, 2.9f);
}

class CheckpointTest : public SpringsWorld {
  protected:
    Checkpoint* MakeSign(Vector2 at) { return CopyOf<Checkpoint>("Prefabs/Level/Checkpoint", at); }
};

TEST_F(CheckpointTest, TheSignGrantsTheChancesOfTheModeAndEmptiesTheStockIfThereIsOne) {
    struct Case {
        const char* name;
        bool veryEasy, tempEasy, stock;
        bool third;
    };
    const Case cases[] = {
        {"normal mode", false, false, true, false},
        {"very easy", true, false, true, true},
        {"temporary easy", false, true, true, true},
        {"no stock", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->veryEasyMode = c.veryEasy;
        gm->tempEasyMode = c.tempEasy;
        TileInventory* stock = nullptr;
        if (c.stock) {
            stock = engine::GameObject::Create("Stock")->AddComponent<TileInventory>();
            // One entry is enough to tell an emptied stock from an untouched one.
            stock->tileTotals = {3};
            gm->inventory = stock;
        } else {
            // The previous case's stock has been destroyed, so the manager must not keep pointing
            // at it.
            gm->inventory = nullptr;
        }
        Player* hero = MakeHero({-3, 0});
        hero->SetEnabled(false);
        rt.Run(1);
        // Cleared after the hero's first frame and before the sign exists, so a chance found later
        // was granted by the sign.
        hero->seccondChance = hero->thirdChance = false;
        Checkpoint* sign = MakeSign({2, 0});
        rt.Run(1);
        engine::LogCapture log;
        hero->transform().SetPosition({2, 0, 0});
        rt.Run(2);
        EXPECT_TRUE(sign->activated);
        EXPECT_TRUE(hero->seccondChance);
        EXPECT_EQ(hero->thirdChance, c.third);
        // Sign and hero both stand at (2, 0), so the spawn point lies a quarter unit left of them
        // and three units up.
        EXPECT_EQ(hero->checkpointSpawnPoint.x, 1.75f);
        EXPECT_EQ(hero->checkpointSpawnPoint.y, 3);
        // Expected in the case without a stock too: the message does not depend on there being
        // something to clear.
        EXPECT_TRUE(log.Contains("inventory cleared"));
        if (stock) {
            EXPECT_TRUE(stock->tileTotals.empty());
        }
        engine::Destroy(&sign->gameObject());
        engine::Destroy(&hero->gameObject());
        if (stock) engine::Destroy(&stock->gameObject());
        rt.Run(1);
    }
}

TEST_F(CheckpointTest, TheFlipSlowsByItsDecayDownToExactlyAFifthAndStopsWhenThatFlipEnds) {
    Player* hero = MakeHero({-3, 0});
    hero->SetEnabled(false);
    Checkpoint* sign = MakeSign({0, 0});
    rt.Run(1);
    engine::LogCapture log;
    sign->Activete();
    EXPECT_NEAR(sign->anim->normalizedTime(), 0.5f, 1e-4f) << "from half-way";
    float last = sign->spinSpeed;
    bool reachedFloor = false;
    int frames = 0;
    while (sign->spinning && frames < 2000) {
        rt.Run(1);
        ++frames;
        // The frame that ends the spin sets the speed to 0, which would fail the decay check
        // below.
        if (!sign->spinning) break;
        const float dt = engine::Time::deltaTime;
        // At 60 frames a second a speed of 1 drops to about 0.942 in one frame. From 0.21 the
        // decay alone would give about 0.198, so the floor of 0.2 takes over.
        const float expected = std::max(0.2f, last - dt * last * 3.5f);
        EXPECT_FLOAT_EQ(sign->spinSpeed, expected);
        if (sign->spinSpeed == 0.2f) reachedFloor = true;
        last = sign->spinSpeed;
    }
    EXPECT_TRUE(reachedFloor) << "held at exactly 0.2 while the last flip plays";
    EXPECT_FALSE(sign->spinning);
    EXPECT_EQ(sign->spinSpeed, 0);
    EXPECT_TRUE(log.Contains("stopped"));
}

TEST_F(CheckpointTest, TheHeroEatsAChiliHeTouches) {
    // Left enabled, since he has to walk the one unit to the chili himself.
    Player* hero = MakeHero({-1, 0});
    CopyOf<Chili>("Prefabs/Level/Chili", {0, 0.25f});
    ASSERT_TRUE(StepUntil([&] { return hero->chiliToEat; }, 120));
    EXPECT_EQ(hero->chiliToEat->name, "Chili(Clone)");
}

}  // namespace
}  // namespace level_test
