// What the hero's touch does to an enemy and the enemy to the hero, rule by rule: ignored,
// smashed by the chili, run over by a slide, stomped from above, harmless, or deadly.
#include "enemies/walkers/walkers.h"
#include "enemy_world.h"
#include "engine/platform/log.h"

namespace enemy_test {
namespace {

// Each test puts the hero in a chosen state against an enemy and reads the result from what both
// are left with. The rule table calls the trigger handler directly, so no physics overlap is
// needed, and sorts the aftermath into one of these outcomes. Two further tests measure a stomp's
// bounce and sideways speed, and the last lets the collision engine find the overlap itself. One
// hero serves a whole test, so StartLevel must run before each new meeting to undo an earlier
// death, and each enemy is created afresh.
enum class Outcome { Nothing, HeroDies, Stomp, Smash, SlideKill, GodSquish };

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::Nothing:
            return "nothing";
        case Outcome::HeroDies:
            return "hero dies";
        case Outcome::Stomp:
            return "stomp";
        case Outcome::Smash:
            return "smash";
        case Outcome::SlideKill:
            return "slide kill";
        case Outcome::GodSquish:
            return "god squish";
    }
    return "?";
}

// The defaults describe a hero walking on the ground into a hurtful, squishable enemy, which is
// deadly. A row changes just the fields its rule depends on.
struct Situation {
    const char* name;
    // The hero: his feet above the enemy's, in the air or not, falling or rising.
    float heightAbove = 0;
    bool airborne = false;
    float vy = 0;
    float vx = 1.5f;
    const char* state = "walk";
    // The god flag goes to the game manager's cheats and the other three to the hero. All four are
    // written for each row, so a false also clears what the previous row set.
    bool chili = false, postBubbleInv = false, invincible = false, god = false;
    // The enemy.
    bool hurtsPlayer = true, squishable = true, doesNotHurtPlayer = false,
         squishTriggeredOnTouch = false, frozen = false, noEnemy = false;
    Outcome expected = Outcome::Nothing;
};

class ContactTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        // The ground's top is at y = 0, so a height of 0 puts the hero's feet level with the
        // enemy's origin.
        Ground({-10, -1}, {10, 0});
        hero = MakeHero({-5, 0});
        rt.Step();
    }

    // Runs one row and works out its outcome from the hero's and enemy's fields, since the handler
    // itself reports nothing back here.
    Outcome Touch(const Situation& s) {
        hero->StartLevel();
        gm->cheats->god = s.god;
        CountingEnemy* e = MakeEnemy({0, 0});
        e->hurtsPlayer = s.hurtsPlayer;
        e->squishable = s.squishable;
        e->doesNotHurtPlayer = s.doesNotHurtPlayer;
        e->squishTriggeredOnTouch = s.squishTriggeredOnTouch;
        // Taken while the component still exists: in a projectile row the Enemy is destroyed next,
        // and the object and its box must be reached without it.
        engine::GameObject* go = &e->gameObject();
        if (s.noEnemy) engine::Destroy(e);
        // This frame lets the enemy start and the requested destruction take effect. The hero is
        // set up after it, so no frame can alter his speed or state before the touch.
        rt.Step();
        if (s.frozen) e->Freeze(false);

        hero->transform().SetPosition({0, s.heightAbove, 0});
        hero->state = s.state;
        hero->velocity = {s.vx, s.vy};
        hero->collisions.below = !s.airborne;
        hero->chili = s.chili;
        hero->postBubbleInv = s.postBubbleInv;
        hero->invincible = s.invincible;
        engine::Collider2D& touched = *go->GetComponent<engine::BoxCollider2D>();
        hero->OnTriggerEnter2D(touched);

        // The order of the checks matters, because several outcomes leave the enemy dead. A smash
        // is told by the state "none", a slide kill by the flipped sprite, and a stomp by a hero
        // who is now in "jump" and rising although he touched while falling. A dead enemy with
        // none of these signs counts as a god squish. The noEnemy test comes first each time so
        // that a destroyed component is not read.
        Outcome o = Outcome::Nothing;
        if (hero->dead)
            o = Outcome::HeroDies;
        else if (!s.noEnemy && e->state == "none")
            o = Outcome::Smash;
        else if (!s.noEnemy && e->dead && e->sr->flipY)
            o = Outcome::SlideKill;
        else if (!s.noEnemy && e->dead && hero->state == "jump" && hero->velocity.y > 0)
            o = Outcome::Stomp;
        else if (!s.noEnemy && e->dead)
            o = Outcome::GodSquish;
        engine::Destroy(go);
        return o;
    }

    Player* hero = nullptr;
};

TEST_F(ContactTest, TheRulesInTheirOrder) {
    std::vector<Situation> rows;
    // The returned reference points into the vector and may dangle once the next row is added, so
    // each row is finished before the next call.
    auto row = [&](const char* name, Outcome expected) -> Situation& {
        Situation& s = rows.emplace_back();
        s.name = name;
        s.expected = expected;
        return s;
    };
    row("from the side", Outcome::HeroDies);
    row("an enemy that never hurts", Outcome::Nothing).hurtsPlayer = false;
    row("the chili smashes", Outcome::Smash).chili = true;
    {
        // Speed 3 is enough for a slide kill, while the slide row below keeps the default 1.5 and
        // ends in death.
        Situation& s = row("a fast slide runs it over", Outcome::SlideKill);
        s.state = "slide";
        s.vx = 3;
    }
    row("a slow slide on flat ground does not", Outcome::HeroDies).state = "slide";
    {
        Situation& s = row("from above", Outcome::Stomp);
        // The body is 0.5 high, so a third of it is about 0.167: 0.4 counts as above, and the 0.1
        // used further down does not.
        s.heightAbove = 0.4f;
        s.airborne = true;
        s.vy = -1;
    }
    {
        Situation& s = row("from above, not squishable", Outcome::HeroDies);
        s.heightAbove = 0.4f;
        s.airborne = true;
        s.vy = -1;
        s.squishable = false;
    }
    {
        Situation& s = row("in the air below a third of its height", Outcome::HeroDies);
        s.heightAbove = 0.1f;
        s.airborne = true;
        s.vy = -1;
    }
    row("harmless from the side", Outcome::Nothing).doesNotHurtPlayer = true;
    {
        // The height stays 0 and the enemy is not squishable, so the stomp here comes from falling
        // and the touch flag alone.
        Situation& s = row("harmless, stomped by a falling touch", Outcome::Stomp);
        s.doesNotHurtPlayer = s.squishTriggeredOnTouch = true;
        s.squishable = false;
        s.airborne = true;
        s.vy = -1;
    }
    {
        Situation& s = row("harmless, a rising touch does nothing", Outcome::Nothing);
        s.doesNotHurtPlayer = s.squishTriggeredOnTouch = true;
        s.airborne = true;
        s.vy = 1;
    }
    row("just out of the bubble", Outcome::Nothing).postBubbleInv = true;
    // The object keeps its tag and box but has no Enemy component, which is how the hero meets a
    // projectile.
    row("a projectile", Outcome::HeroDies).noEnemy = true;
    {
        Situation& s = row("a projectile just out of the bubble", Outcome::Nothing);
        s.noEnemy = true;
        s.postBubbleInv = true;
    }
    row("the god cheat squishes it", Outcome::GodSquish).god = true;
    row("floating in the bubble", Outcome::Nothing).state = "easyBubble";
    row("the mirror's invincibility", Outcome::Nothing).invincible = true;
    row("a frozen block", Outcome::Nothing).frozen = true;

    for (const Situation& s : rows) {
        // A new capture for each row keeps an earlier death's message from satisfying this row's
        // check.
        engine::LogCapture log;
        Outcome o = Touch(s);
        EXPECT_EQ(o, s.expected) << s.name << ": got " << Name(o);
        if (s.expected == Outcome::HeroDies && !s.noEnemy) {
            EXPECT_TRUE(log.Contains("player killed by enemy: Enemy")) << s.name;
        }
        // Completes the removal of this row's enemy before the next one is made at the same spot.
        rt.Step();
    }
}

TEST_F(ContactTest, AStompBouncesTheHeroUpAndPutsHimOnTopOfTheEnemy) {
    CountingEnemy* e = MakeEnemy({0, 0});
    e->addedJumpOnVelocity = 1;
    rt.Step();
    hero->transform().SetPosition({0, 0.1f, 0});
    hero->state = "jump";
    hero->velocity = {0, -1};
    hero->collisions.below = false;
    hero->OnTriggerEnter2D(*e->enemyTrigger);
    EXPECT_FALSE(e->dead);  // below a third of its height: the hero dies instead
    EXPECT_TRUE(hero->dead);

    hero->StartLevel();
    // Placed two units away because the first enemy survived and still stands at the origin.
    CountingEnemy* f = MakeEnemy({2, 0});
    f->addedJumpOnVelocity = 1;
    rt.Step();
    hero->transform().SetPosition({2, 0.3f, 0});
    hero->state = "jump";
    hero->velocity = {0, -1};
    hero->collisions.below = false;
    hero->OnTriggerEnter2D(*f->enemyTrigger);
    EXPECT_TRUE(f->dead);
    // The bounce is three quarters of the hero's own jump velocity plus the enemy's added 1.
    EXPECT_NEAR(hero->velocity.y, hero->jumpVelocity * 0.75f + 1, 1e-4);
    // His feet are moved from 0.3 to 0.35, which is 0.15 below the top of the 0.5 high body.
    EXPECT_NEAR(hero->transform().position().y, 0.5f - 0.15f, 1e-5);
}

// Speeds from 1.5 to 4 walk speeds, both ends included, are kept; others become 1.5 in the facing
// direction, and the enemy's extra is added the same way. So 6 walk speeds with 0.5 extra gives
// 1.5 walk speeds plus 0.5.
TEST_F(ContactTest, AStompKeepsOnlyAHorizontalSpeedBetweenOneAndAHalfAndFourWalkSpeeds) {
    const float w = hero->_walkSpeed;
    const struct {
        float vx, facing, added, expected;
    } cases[] = {
        {0, 1, 0, 1.5f * w},         {1.4f * w, 1, 0, 1.5f * w},  {2 * w, 1, 0, 2 * w},
        {4 * w, 1, 0, 4 * w},        {4.5f * w, 1, 0, 1.5f * w},  {6 * w, 1, 0.5f, 1.5f * w + 0.5f},
        {-5 * w, -1, 0, -1.5f * w},  {-3 * w, -1, 0, -3 * w},     {0, -1, 0.5f, -1.5f * w - 0.5f},
    };
    for (const auto& c : cases) {
        hero->StartLevel();
        // At zero speed the facing is the one thing that tells which way the bounce goes.
        hero->SetFacing(c.facing);
        CountingEnemy* e = MakeEnemy({0, 0});
        e->addedJumpOnXVelocity = c.added;
        rt.Step();
        hero->state = "jump";
        hero->velocity = {c.vx, -1};
        hero->JumpOnEnemy(e);
        EXPECT_NEAR(hero->velocity.x, c.expected, 1e-4) << c.vx << " facing " << c.facing;
        engine::Destroy(&e->gameObject());
        rt.Step();
    }
}

// The hero meets an enemy at its shrunken hurt box, through the collision engine, not at the
// body box that rays and tools see; a stunned enemy, its hurt box off, lets him pass.
TEST_F(ContactTest, TheHeroIsHurtByTheEnemysTriggerBoxNotItsBody) {
    std::string error;
    engine::GameObject* walker =
        engine::Runtime::Current().loader().Template("Prefabs/Walking_Enemy", error);
    ASSERT_NE(walker, nullptr) << error;
    auto place = [&](float heroX) {
        hero->StartLevel();
        auto* e = engine::Instantiate(*walker, Vector3(0, 0, 0))->GetComponent<Enemy>();
        rt.Step();
        e->velocity = {};  // stands still
        // A walker left with its speed would move during the frames that follow and change the
        // overlap being tested.
        if (auto* w = dynamic_cast<EnemyWalking*>(e)) w->speed = 0;
        hero->state = "ridingCart";  // holds him where he is put
        hero->velocity = {};
        hero->transform().SetPosition({heroX, 0, 0});
        return e;
    };
    const float halfHero = hero->collider2d->size().x / 2;

    // This first enemy is there just to be measured; the cases below derive the hero's position
    // from its boxes.
    Enemy* e = place(-0.5f);
    const float body = e->collider2d->size().x / 2, hurt = e->enemyTrigger->size().x / 2;
    // Without a gap between the two boxes, no position could overlap the body alone.
    ASSERT_LT(hurt, body);
    engine::Destroy(&e->gameObject());

    // The hero's right edge is put midway between the two boxes' left edges, or 0.05 inside the
    // hurt box. With half widths of 0.25 and 0.15, for instance, the midway edge would lie at
    // -0.2.
    const struct {
        const char* name;
        float heroX;
        bool stunned, dies;
    } cases[] = {
        {"overlapping only the body", -(halfHero + (body + hurt) / 2), false, false},
        {"overlapping the hurt box", -(halfHero + hurt) + 0.05f, false, true},
        {"stunned, overlapping the hurt box", -(halfHero + hurt) + 0.05f, true, false},
    };
    for (const auto& c : cases) {
        Enemy* enemy = place(c.heroX);
        if (c.stunned) enemy->Stun();
        // Several frames give the collision engine time to report a touch, which also makes the
        // cases expecting survival meaningful.
        rt.Run(5);
        EXPECT_EQ(hero->dead, c.dies) << c.name;
        engine::Destroy(&enemy->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace enemy_test
