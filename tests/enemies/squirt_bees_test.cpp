// The squirt fish's switch-off grace, its spray and its stream's far end, and the bee swarm's
// chase speed.
#include "enemies/bees/bees.h"
#include "enemies/squirt_fish/squirt_fish.h"
#include "enemy_world.h"
#include "core/helpers/register_core_helper_types.h"
#include "level/buttons/squirt_fish_button.h"

namespace enemy_test {
namespace {

// Exercises a fish that spits a stream of droplets when its button is pressed, and a bee swarm
// that chases the hero. MakeFish builds the fish from three components on one object: the enemy
// body that can be stomped, the part that holds the droplets, and the button that switches the
// stream. Tests press the button, step frames and look at the droplet list, whose front is the far
// end. The hero stands far off in the fish tests, out of the stream's way.
class SquirtBeeTest : public EnemyWorld {
  protected:
    void SetUp() override {
        RegisterCoreHelperTypes();  // the droplet's splash cleans itself up
        StartServices();
        Ground({-30, -1}, {30, 0});
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }
    // Plain pointers to three components of the same object; they hold only until the world is
    // cleared.
    struct Fish {
        EnemySquirtFish* fish;
        SquirtFishButton* button;
        SquirtFishEnemyClass* body;
    };
    Fish MakeFish(Vector2 at) {
        auto* body = MakeEnemy<SquirtFishEnemyClass>(at);
        body->activeImmediatly = true;
        body->doesNotHurtPlayer = true;
        engine::GameObject& go = body->gameObject();
        auto* fish = go.AddComponent<EnemySquirtFish>();
        std::string error;
        fish->squirt = engine::Runtime::Current().loader().Template("Prefabs/Enemies/Squirt_Fish_Drop", error);
        EXPECT_TRUE(fish->squirt) << error;
        auto* button = go.AddComponent<SquirtFishButton>();
        return {fish, button, body};
    }
};

// A bounce late in the wobble switches the stream off, unless it was switched on under
// 1.25 s before.
TEST_F(SquirtBeeTest, ALateBounceEndsTheStreamOnlyAfterTheGrace) {
    struct Row {
        float onFor;
        bool stillOn;
    };
    for (Row row : {Row{0.5f, true}, Row{2.0f, false}}) {
        SCOPED_TRACE(row.onFor);
        engine::World::Current().DestroyAll();
        SetUp();
        Player* hero = MakeHero({-10, 0});
        hero->state = "fullstopped";
        Fish f = MakeFish({0, 0});
        Steps(2);
        f.button->Press();
        // For 2 s this waits 120 - 48 = 72 frames before the bounce. For 0.5 s it is 30 - 48 =
        // -18, and Steps does nothing for a negative count, so the bounce starts at once. Its last
        // part begins 42 frames in, which is 0.7 s after the press in that row, inside the grace,
        // and 1.9 s in the other.
        Steps(static_cast<int>(row.onFor * 60) - 48);
        f.body->Squish(nullptr);
        Steps(48);  // into the last 30 % of the 1 s bounce
        EXPECT_EQ(f.button->spitting, row.stillOn);
    }
}

TEST_F(SquirtBeeTest, DropletsPushOtherEnemiesButNeverTheirOwnFish) {
    Player* hero = MakeHero({-10, 0});
    hero->state = "fullstopped";
    Fish f = MakeFish({0, 0});
    auto* other = MakeEnemy<CountingEnemy>({-3, 0});
    other->facing = 1;
    Steps(2);
    f.button->Press();
    Steps(10);
    // An empty list has no last element to read, so the test stops here if nothing was spat.
    ASSERT_FALSE(f.fish->squirts.empty());
    auto* drop = f.fish->squirts.back()->GetComponent<EnemySquirt>();
    // Starting from rest, any push on the fish by its own droplet would show.
    f.body->velocity = {0, 0};
    drop->OnTriggerEnter2D(*f.body->collider2d);
    EXPECT_EQ(f.body->velocity, Vector2(0, 0));
    drop->OnTriggerEnter2D(*other->collider2d);
    EXPECT_LT(other->velocity.x, 0);
    EXPECT_EQ(other->facing, -1);
}

TEST_F(SquirtBeeTest, ASwitchedOffStreamShrinksFromItsFarEnd) {
    Player* hero = MakeHero({-10, 0});
    hero->state = "fullstopped";
    Fish f = MakeFish({0, 0});
    Steps(2);
    f.button->Press();
    Steps(90);
    ASSERT_TRUE(f.fish->squirting);
    f.button->Press();
    float lastFar = -100;
    int frames = 0;
    while (f.fish->squirting && frames < 60) {
        rt.Step();
        ++frames;
        // The list can run empty while the stream is ending, and the front may not be read then.
        if (f.fish->squirts.empty()) break;
        float far = f.fish->squirts.front()->transform().position().x;
        EXPECT_GE(far, lastFar);  // the far end comes back toward the mouth
        lastFar = far;
    }
    Steps(5);
    EXPECT_FALSE(f.fish->squirting);
    EXPECT_EQ(f.fish->squirtLife, 0);
}

TEST_F(SquirtBeeTest, TheSwarmCrawlsInTheBubbleAndNeverPassesTheHero) {
    Player* hero = MakeHero({3, 0});
    hero->state = "easyBubble";
    engine::GameObject* swarm = engine::GameObject::Create("Swarm");
    swarm->transform().SetPosition({0, 1, 0});
    auto* chaser = swarm->AddComponent<BeeHiveChaser>();
    chaser->timer = 0;
    Steps(2);
    // Ends the swarm's opening advance; the position is then set back to x 0 so that only the slow
    // chase is measured.
    chaser->initalAdvance = false;
    swarm->transform().SetPosition({0, 1, 0});
    Steps(60);
    // Sixty frames at the bubble's crawl of 0.2 units per second.
    EXPECT_NEAR(swarm->transform().position().x, 0.2f, 1e-3);

    hero->state = "fullstopped";
    hero->transform().SetPosition({0.5f, 0, 0});
    Steps(120);
    // The swarm starts behind the hero and may overshoot him by one frame's travel at most, 2.5 /
    // 60 or about 0.04 units.
    EXPECT_LE(swarm->transform().position().x, 0.5f + 2.5f / 60);
}

}  // namespace
}  // namespace enemy_test
