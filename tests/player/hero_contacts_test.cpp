// Contacts: stomping and being hit by enemies, zones, death and its retry, the win and its
// exit, the second chance.
#include "engine/render/sprite_renderer.h"
#include "hero_fixture.h"
#include "level/buttons/easy_bubble_button.h"

namespace hero_test {
namespace {

// Each test puts a hero, and where needed an enemy, a trigger zone or a settings-only game
// manager, on one flat ground, then steps frames or calls Death and Win directly and reads the
// hero's state, flags and velocity. Timed results are bracketed: one run ends just short of the
// moment and a second passes it, at 60 frames a second. Tests that reach a retry or an exit first
// put a counting function into HeroSceneFlow, and the fixture puts the real one back.
class ContactTest : public HeroTest {
  protected:
    // The ground's top lies at y = 0, so a start or a pair of feet at y = 0 stands on it.
    void SetUp() override { Box("Ground", {-5, -1}, {20, 0}); }
};

TEST_F(ContactTest, AnEnemyLandedOnFromAboveIsStomped) {
    Enemy* e = MakeEnemy({2, 0});
    Player* p = MakeHero({2, 0});
    // The enemy is 0.5 high, so the hero starts a full unit above its head. State, velocity and
    // the ground flag are set by hand before the first step, so that he is already falling.
    p->transform().SetPosition({2.05f, 1.5f, 0});
    p->state = "jump";
    p->velocity = {0, -1};
    p->collisions.below = false;
    ASSERT_TRUE(StepUntil([&] { return e->dead; }, 120));
    EXPECT_EQ(p->state, "jump");
    // With the default tuning's jump velocity of about 7.07 the bounce must leave more than 4.95
    // upwards.
    EXPECT_GT(p->velocity.y, p->jumpVelocity * 0.7f);
    EXPECT_FALSE(p->dead);
    // Bounced on at least the stomp speed, facing on.
    EXPECT_NEAR(p->velocity.x, p->_walkSpeed * 1.5f, 1e-4);
}

TEST_F(ContactTest, AnEnemyMetFromTheSideKills) {
    Enemy* e = MakeEnemy({2, 0});
    Player* p = MakeHero({0, 0});
    // The capture has to exist before the steps that log the kill.
    engine::LogCapture log;
    ASSERT_TRUE(StepUntil([&] { return p->dead; }, 300));
    EXPECT_EQ(p->state, "death");
    EXPECT_FALSE(e->dead);
    EXPECT_TRUE(log.Contains("player killed by enemy: Enemy"));
    EXPECT_EQ(p->sr->sortingLayerName, "Front");
    EXPECT_FALSE(p->collider2d->enabled());
}

TEST_F(ContactTest, ASlidingHeroRunsAnEnemyOver) {
    Enemy* e = MakeEnemy({1, 0});
    Player* p = MakeHero({0, 0});
    rt.Step();
    // Enemy and hero start 0.5 apart, edge to edge, and the speed carries him towards it.
    p->velocity = {4, 0};
    p->EnterSlide();
    ASSERT_TRUE(StepUntil(
        [&] {
            p->EnterSlide();  // the ice under the hero reports it every frame
            return e->dead;
        },
        60));
    EXPECT_EQ(p->state, "slide");
    EXPECT_FALSE(p->dead);
}

TEST_F(ContactTest, AnEnemyThatDoesNotHurtIsIgnored) {
    Enemy* e = MakeEnemy({2, 0});
    e->hurtsPlayer = false;
    Player* p = MakeHero({0, 0});
    rt.Run(120);
    EXPECT_FALSE(p->dead);
    // The enemy's box ends at x = 2.25 and the hero is 0.25 wide to each side, so beyond 2.5 he
    // has walked right through it.
    EXPECT_GT(Pos(*p).x, 2.5f);
}

TEST_F(ContactTest, WithTheGodCheatTheEnemyIsSquishedAndTheHeroLives) {
    MakeGameManager()->cheats->god = true;
    Enemy* e = MakeEnemy({2, 0});
    Player* p = MakeHero({0, 0});
    ASSERT_TRUE(StepUntil([&] { return e->dead; }, 300));
    EXPECT_FALSE(p->dead);
}

TEST_F(ContactTest, DeathWaitsTwoSecondsThenStopsTimeAndRetriesWithAFade) {
    Player* p = MakeHero({0, 0});
    int retries = 0;
    bool fade = false;
    // Counts the calls instead of reloading a level, so the test can also see that the retry comes
    // only once.
    HeroSceneFlow::RetryLevel = [&](bool fadeOut) {
        ++retries;
        fade = fadeOut;
    };
    rt.Step();
    p->Death(true, {0, 0});
    EXPECT_EQ(p->state, "death");
    EXPECT_TRUE(p->dead);
    EXPECT_TRUE(p->noCollisions);
    // 115 frames are 1.92 seconds; the 10 that follow bring it to 2.08, past the two-second wait.
    rt.Run(115);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
    rt.Run(10);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(fade);
    EXPECT_EQ(engine::Time::timeScale, 0);
    // A pit death flies up and off with collisions off, through the ground.
    EXPECT_LT(Pos(*p).y, 0);
}

TEST_F(ContactTest, AHitDeathShakesBeforeItsDeathJump) {
    Player* p = MakeHero({0, 0});
    rt.Step();
    p->Death(false, {1, 0});
    EXPECT_FLOAT_EQ(p->deathHitTimer, 0.65f);
    // The 0.65 second shake lasts 39 frames: after 30 he still hangs without vertical speed, after
    // 40 the death jump has begun.
    rt.Run(30);
    EXPECT_EQ(p->velocity.y, 0);
    rt.Run(10);
    EXPECT_LE(p->deathHitTimer, 0);
    EXPECT_GT(p->velocity.y, 0);
}

TEST_F(ContactTest, DeathsAndWinsHappenOnce) {
    Player* p = MakeHero({0, 0});
    p->Win();
    // A pit death is the stronger test here, since it also gets through the invincible cheat.
    p->Death(true, {0, 0});
    EXPECT_EQ(p->state, "win");
    EXPECT_FALSE(p->dead);
}

TEST_F(ContactTest, InvincibilityCheatsSpareHitsButNotPits) {
    MakeGameManager()->cheats->invincible = true;
    Player* p = MakeHero({0, 0});
    // The same hero takes both deaths, so the first must leave him alive for the second to count.
    p->Death(false, {0, 0});
    EXPECT_FALSE(p->dead);
    p->Death(true, {0, 0});
    EXPECT_TRUE(p->dead);
}

TEST_F(ContactTest, WinningLeavesTheLevelForTheWorldMapThreeSecondsLater) {
    GameManager* g = MakeGameManager();
    Player* p = MakeHero({0, 0});
    int exits = 0;
    HeroSceneFlow::ExitLevel = [&](bool won, const std::string& to, bool pixelate) {
        ++exits;
        EXPECT_TRUE(won);
        EXPECT_EQ(to, "World Select");
        EXPECT_FALSE(pixelate);
    };
    // He has to be moving first, or the zero speed after the win would prove nothing.
    rt.Run(20);  // walking
    ASSERT_GT(p->velocity.x, 0);
    p->Win();
    EXPECT_EQ(p->state, "win");
    EXPECT_TRUE(p->winning);
    EXPECT_EQ(p->velocity.x, 0);
    const float stoppedAt = Pos(*p).x;
    // 175 frames are 2.92 seconds and 185 are 3.08. The level counts as gameplay until the exit
    // itself.
    rt.Run(175);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(g->gameplayLevel);
    rt.Run(10);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(g->gameplayLevel);
    EXPECT_NEAR(Pos(*p).x, stoppedAt, 1e-4) << "the winner stands where he won";
}

TEST_F(ContactTest, ZonesKillAndWinByTheirTags) {
    struct Case {
        const char* tag;
        bool dies, wins;
    };
    // The untagged zone is the control: touching a trigger alone must neither kill nor win.
    const Case cases[] = {{"Death Zone", true, false},
                          {"Invincible Blocked Death Zone", true, false},
                          {"Win Zone", false, true},
                          {"Untagged", false, false}};
    for (const Case& c : cases) {
        // Clears the last round's hero and zone, and the ground with them, which is why it is laid
        // again.
        engine::World::Current().DestroyAll();
        Box("Ground", {-5, -1}, {20, 0});
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        zone->tag = c.tag;
        // The zone covers x from 2 to 3 and y from 0 to 1, right in the path of a hero who walks
        // past 2.5 within 120 frames.
        zone->transform().SetPosition({2.5f, 0.5f, 0});
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->isTrigger = true;
        Player* p = MakeHero({0, 0});
        rt.Run(120);
        EXPECT_EQ(p->dead, c.dies) << c.tag;
        EXPECT_EQ(p->state == "win", c.wins) << c.tag;
    }
}

TEST_F(ContactTest, EasyModeTurnsTheFirstDeathIntoTheBubble) {
    GameManager* g = MakeGameManager();
    g->easyMode = true;
    // Starts facing left so that the bubble's turn to the right shows.
    Player* p = MakeHero({0, 0}, -1);
    p->Death(false, {0, 0});
    EXPECT_EQ(p->state, "easyBubble");
    EXPECT_FALSE(p->dead);
    EXPECT_FALSE(p->seccondChance);
    EXPECT_EQ(p->facing, 1);
    EasyBubbleButton* b = engine::FindObjectOfType<EasyBubbleButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bubble, p->easyBubble);
    EXPECT_FLOAT_EQ(b->playAfter, 0.65f);

    p->LeaveSeccondChangeBubble();
    EXPECT_EQ(p->state, "jump");
    EXPECT_FLOAT_EQ(p->velocity.x, p->_walkSpeed * 0.5f);
    EXPECT_FLOAT_EQ(p->velocity.y, 2.25f);
    EXPECT_TRUE(p->postBubbleInv);
    // 125 frames are just over two seconds. The sprite must also end up visible once the
    // protection is over.
    rt.Run(125);
    EXPECT_FALSE(p->postBubbleInv);
    EXPECT_TRUE(p->sr->enabled());

    // The chance is used up: the next death is real, and a forced one always is.
    p->Death(true, {0, 0});
    EXPECT_TRUE(p->dead);
}

TEST_F(ContactTest, VeryEasyModeGivesTwoBubblesAndTheFallOutLineNone) {
    const struct {
        bool easy, veryEasy;
        // Very easy mode only adds a second bubble to easy mode's one; without easy mode it gives
        // none.
        int bubbles;
    } cases[] = {{true, true, 2}, {true, false, 1}, {false, true, 0}};
    for (const auto& c : cases) {
        engine::World::Current().DestroyAll();
        Box("Ground", {-5, -1}, {20, 0});
        GameManager* g = MakeGameManager();
        // Set after MakeGameManager, which switches easyMode off.
        g->easyMode = c.easy;
        g->veryEasyMode = c.veryEasy;
        Player* p = MakeHero({0, 0});
        for (int death = 1; death <= c.bubbles; ++death) {
            // A pit death uses up a bubble just as a hit does, as long as the third argument is
            // left out.
            p->Death(true, {0, 0});
            EXPECT_EQ(p->state, "easyBubble") << "death " << death;
            EXPECT_FALSE(p->dead);
            p->LeaveSeccondChangeBubble();
            rt.Run(130);  // past the blinking
        }
        p->Death(true, {0, 0});
        EXPECT_TRUE(p->dead) << "death " << c.bubbles + 1 << " is real";
    }

    // The fall out of the level is real even with both chances left.
    engine::World::Current().DestroyAll();
    GameManager* g = MakeGameManager();
    g->easyMode = g->veryEasyMode = true;
    Player* p = MakeHero({0, 0});
    // The third argument marks the fall out of the level. With the same two flags, the first case
    // above got a bubble from this call without it.
    p->Death(true, {0, 0}, true);
    EXPECT_TRUE(p->dead);
}

}  // namespace
}  // namespace hero_test
