// The space cat's shot and action list, and the swooping head's swoop and its two lives.
#include "enemies/space_cat/space_cat.h"
#include "enemies/swooping_head/swooping_head.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Runs the cat and the head over a floor whose top is at y = 0, with a hero that stays where it is
// put. The cat's random waiting and walking times are replaced by fixed ones where timing matters,
// so shots and turns can be predicted in frames. Some tests let the enemy come to a state by
// itself, others write the state or call Squish directly and watch what follows. Enemies made in a
// loop are destroyed and a frame is run before the next case.
class CatHeadTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
    }
    Player* StillHero(Vector2 feet) {
        Player* p = MakeHero(feet);
        p->state = "fullstopped";
        return p;
    }
    // A cat standing still, idling and walking for fixed times.
    EnemySpaceCat* StillCat(Vector2 feet) {
        auto* c = MakeEnemy<EnemySpaceCat>(feet);
        c->speed = 0;
        c->forceRandomWait = 1;
        c->forceRandomWalkTime = 1;
        c->activeImmediatly = true;
        return c;
    }
};

TEST_F(CatHeadTest, TheCatShootsOnlyAtAHeroOnItsLeftAndThenWaitsItsRate) {
    for (float heroX : {4.0f, -4.0f}) {
        SCOPED_TRACE(heroX);
        StillHero({heroX, 0});
        EnemySpaceCat* cat = StillCat({0, 0});
        std::vector<int> shots;
        // Seven seconds are enough for the first shot near frame 90 and the second near frame 330;
        // a third, near 570, falls outside.
        for (int i = 0; i < 60 * 7; ++i) {
            rt.Step();
            // Notes each frame spent in the state, not each shot. The gap below is four seconds
            // only because "shoot" is seen for a single frame per shot; a state lasting two frames
            // would give a gap of 1.
            if (cat->state == "shoot") shots.push_back(i);
        }
        if (heroX > 0) {
            EXPECT_TRUE(shots.empty());
        } else {
            ASSERT_GE(shots.size(), 2u);
            EXPECT_NEAR(shots[0] / 60.0f, 1.5f, 0.1f);
            EXPECT_NEAR((shots[1] - shots[0]) / 60.0f, 4, 0.1f);
        }
        engine::Destroy(&cat->gameObject());
        // The hero goes as well, since the next pass makes a new one on the other side; the step
        // carries out both removals.
        engine::Destroy(&Player::Instance->gameObject());
        rt.Step();
    }
}

TEST_F(CatHeadTest, TheActionListDecidesAtTheFirstWall) {
    StillHero({-20, 0});
    Ground({2, 0}, {3, 2});
    Ground({-3, 0}, {-2, 2});
    auto* cat = MakeEnemy<EnemySpaceCat>({1.5f, 0});
    cat->facing = 1;
    // A walk of 100 s can't run out within the 240 frames watched, so a wall is what ends it.
    cat->forceRandomWalkTime = 100;
    cat->activeImmediatly = true;
    cat->actionList = {"jump", "turn"};
    // Left to itself the cat would turn at its first wall; the list makes it jump there.
    int frames = FramesUntil([&] { return cat->state == "crouch" || cat->facing < 0; }, 240);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(cat->state, "crouch");
    EXPECT_GT(cat->facing, 0);
    // The action taken is removed from the front of the list, leaving the next one for the next
    // decision.
    EXPECT_EQ(cat->actionList, std::vector<std::string>{"turn"});
    EXPECT_FALSE(cat->actionA);  // the list's action leaves the default's turn as it was
}

TEST_F(CatHeadTest, ACatThatNeverLandsIsRemovedTwelveSecondsIntoItsJump) {
    StillHero({-20, 0});
    auto* cat = MakeEnemy<EnemySpaceCat>({0, 5});
    cat->activeImmediatly = true;
    cat->useGravity = false;  // it never comes down
    rt.Step();
    // Writing the state skips the walk to a wall; the next step turns the crouch into the jump,
    // where the twelve seconds start.
    cat->state = "crouch";
    rt.Step();
    ASSERT_EQ(cat->state, "jump");
    // The reference becomes empty when the object is deleted, so it can be asked after the removal
    // where a plain pointer could not.
    engine::Ref<engine::GameObject> go = &cat->gameObject();
    // Twelve seconds are 720 frames: the cat must still be there after 710 and be gone, or marked
    // for removal, after 730.
    rt.Run(60 * 12 - 10);
    EXPECT_TRUE(go && !go->destroyRequested());
    rt.Run(20);
    EXPECT_TRUE(!go || go->destroyRequested());
}

TEST_F(CatHeadTest, TheHeadSwoopsAtAHeroJustInsideItsRangeAndNotFromTooHigh) {
    const struct {
        // The hero is at x = 0. A sideways distance of 2.9 is inside the range and exactly 3 is
        // outside; the last head is near enough sideways but too high at 6.3.
        Vector2 at;
        bool swoops;
    } cases[] = {{{2.9f, 2}, true}, {{3, 2}, false}, {{2, 6.3f}, false}};
    StillHero({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y);
        auto* head = MakeEnemy<EnemyAztecHead>(c.at);
        // Without speed the head keeps the distance the case gives it.
        head->speed = 0;
        head->activeImmediatly = true;
        bool swooped = false;
        for (int i = 0; i < 60; ++i) {
            rt.Step();
            // Remembers a swoop seen at any time, as the head may have left that state by the last
            // frame.
            swooped = swooped || head->state == "swoop";
        }
        EXPECT_EQ(swooped, c.swoops);
        engine::Destroy(&head->gameObject());
        rt.Step();
    }
}

TEST_F(CatHeadTest, TheFirstStompTakesTheHeadsFeathersTheSecondKillsIt) {
    Player* hero = StillHero({-5, 0});
    engine::GameObject* feathers = Effect("Feathers");
    auto* head = MakeEnemy<EnemyAztecHead>({2, 1});
    head->squishParticle = feathers;
    head->activeImmediatly = true;
    rt.Run(3);
    head->Squish(&hero->transform());
    EXPECT_FALSE(head->dead);
    EXPECT_FALSE(head->flyMode);
    EXPECT_NE(FindLive("Feathers(Clone)"), nullptr);
    // The lowest height is kept because the head hops after landing, so its height on the last
    // frame could be anywhere within a hop.
    float lowest = 1;
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        lowest = std::min(lowest, head->transform().position().y);
    }
    EXPECT_NEAR(lowest, 0, 0.05f);  // dropped to the ground at once, and hops from there
    head->Squish(&hero->transform());
    EXPECT_TRUE(head->dead);
}

}  // namespace
}  // namespace enemy_test
