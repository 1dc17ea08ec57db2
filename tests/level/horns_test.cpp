// Horn blasts and the loudspeaker from their shipped templates: how far ahead of the hero each
// blast kind looks, the hero scared once per blast, enemies stunned whenever their stun has run
// out, spores made to puff or burst harmlessly, and the speaker's interval in view.
#include <set>
#include <string>

#include "enemies/enemy.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "level/horns/horn_blast.h"
#include "level/horns/speeker.h"
#include "level/springs/spore.h"
#include "springs_world.h"
#include "text/destroy_after_timer.h"

namespace level_test {
namespace {

constexpr const char* kHorn = "Prefabs/Horns/Horn_Blast";
constexpr const char* kHornV2 = "Prefabs/Horns/Horn_Blast_V2";
constexpr const char* kHornV3 = "Prefabs/Horns/Horn_Blast_V3";

class HornsTest : public SpringsWorld {
  protected:
    // A blast that stays until the test is done with it.
    static engine::GameObject* Blast(const char* path, Vector2 at) {
        engine::GameObject* go = Copy(path, at);
        if (go)
            if (auto* t = go->GetComponent<DestroyAfterTimer>()) t->destroyTimer = 100;
        return go;
    }
    // The hero standing still at `feet`, facing right, doing nothing by himself.
    Player* StillHero(Vector2 feet) {
        Player* hero = MakeHero(feet);
        hero->SetEnabled(false);
        hero->state = "walk";
        hero->collisions.below = true;
        return hero;
    }
};

TEST_F(HornsTest, EachBlastKindLooksForTheHerosFrontItsOwnDistanceAhead) {
    // The hero at x = 0 facing right; the blast's x decides ahead (he turns away) or behind.
    struct Case {
        const char* path;
        float blastX;
        bool ahead;
        const char* state;
    };
    const Case cases[] = {
        {kHorn, 0.17f, false, "horn-jump"},  {kHorn, 0.19f, true, "horn-jump"},
        {kHornV3, 0.29f, false, "horn-jump"}, {kHornV3, 0.31f, true, "horn-jump"},
        {kHornV2, 0.44f, false, "horn-jump2"}, {kHornV2, 0.46f, true, "horn-jump2"},
    };
    Player* hero = StillHero({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.blastX));
        hero->transform().SetPosition({0, 0, 0});
        hero->SetFacing(1);
        hero->state = "walk";
        engine::GameObject* b = Blast(c.path, {c.blastX, 0.4f});
        rt.Run(1);
        EXPECT_EQ(hero->facing, c.ahead ? -1 : 1);
        EXPECT_EQ(hero->state, c.state);
        engine::Destroy(b);
        rt.Run(1);
    }
}

TEST_F(HornsTest, TheFirstHornFreaksOutAHeroInTheAirAndTheSecondSparesADeadOne) {
    Player* hero = StillHero({0, 0});
    hero->transform().SetPosition({0, 2, 0});  // nothing under him
    engine::GameObject* b = Blast(kHorn, {-0.5f, 2.4f});
    rt.Run(1);
    EXPECT_EQ(hero->state, "freakedout");
    engine::Destroy(b);
    hero->transform().SetPosition({0, 0, 0});
    hero->state = "death";
    Blast(kHornV2, {-0.5f, 0.4f});
    rt.Run(1);
    EXPECT_EQ(hero->state, "death");
}

TEST_F(HornsTest, ABlastScaresTheHeroOnceAndStunsAnEnemyAgainOnlyAfterItsStunRanOut) {
    Player* hero = StillHero({0, 0});
    Enemy* e = CopyOf<Enemy>("Prefabs/Walking_Enemy", {0.5f, 0});
    ASSERT_NE(e, nullptr);
    e->activeImmediatly = true;
    rt.Run(2);
    Blast(kHorn, {0.25f, 0.3f});
    rt.Run(1);
    EXPECT_EQ(hero->state, "horn-jump");
    EXPECT_FLOAT_EQ(e->stunTimer, 3);
    ASSERT_EQ(e->transform().childCount(), 1) << "the stun stars sit on the enemy";
    EXPECT_NEAR(e->transform().GetChild(0)->position().y, e->transform().position().y + 0.4f,
                1e-4f);
    hero->state = "walk";
    rt.Run(60);
    EXPECT_EQ(hero->state, "walk") << "one fright per blast";
    EXPECT_LT(e->stunTimer, 2.1f) << "not stunned anew while stunned";
    rt.Run(125);  // the stun runs out and the lingering blast stuns it again
    EXPECT_GT(e->stunTimer, 2.5f);
}

TEST_F(HornsTest, OnlyTheSecondBlastKindMakesSporesPuffOrBurstHarmlessly) {
    struct Case {
        const char* blast;
        const char* spore;
        bool puffs, pops;
    };
    const Case cases[] = {
        {kHornV2, "Prefabs/Springs/Spore", true, false},
        {kHornV2, "Prefabs/Springs/Exploding_Spore", false, true},
        {kHorn, "Prefabs/Springs/Spore", false, false},
        {kHornV3, "Prefabs/Springs/Exploding_Spore", false, false},
    };
    StillHero({-8, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.blast) + " on " + c.spore);
        Spore* s = CopyOf<Spore>(c.spore, {0, 2});
        ASSERT_NE(s, nullptr);
        rt.Run(2);
        s->triggeredTimer = -1;  // the touch cooldown has run out
        engine::GameObject* b = Blast(c.blast, {0.3f, 2});
        rt.Run(1);
        engine::Animator* a = s->GetComponent<engine::Animator>();
        EXPECT_EQ(a->IsPlaying(s->floatAnim->name), c.puffs);
        EXPECT_EQ(s->popping, c.pops);
        EXPECT_EQ(s->noDamageExplode, c.pops);
        engine::Destroy(b);
        engine::Destroy(&s->gameObject());
        rt.Run(1);
    }
}

TEST_F(HornsTest, TheSpeakerBlowsASecondAfterItsCreationThenEveryHalfSecondOnlyInView) {
    struct Case {
        const char* name;
        Vector2 at;
        bool alwaysActive;
        int blasts;  // in 2 s: at 1, 1.5 and 2 s
    };
    const Case cases[] = {
        {"in view", {2, 0}, false, 3},
        {"out of view", {30, 0}, false, 0},
        {"out of view, always on", {30, 0}, true, 3},
    };
    StillHero({-8, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Speeker* s = CopyOf<Speeker>("Prefabs/Horns/Speeker", c.at);
        ASSERT_NE(s, nullptr);
        s->alwaysActive = c.alwaysActive;
        std::set<int> seen;
        int firstFrame = -1;
        for (int i = 0; i < 121; ++i) {
            rt.Run(1);
            for (HornV3* b : engine::World::Current().FindObjectsOfType<HornV3>()) {
                if (seen.insert(b->GetInstanceID()).second && firstFrame < 0) firstFrame = i;
                EXPECT_EQ(b->transform().parent(), &s->transform());
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.blasts);
        if (c.blasts > 0) {
            EXPECT_NEAR(firstFrame, 60, 1);
        }
        engine::Destroy(&s->gameObject());
        rt.Run(30);
    }
}

}  // namespace
}  // namespace level_test
