// The second-chance bubble: the hero floats in it after his first death in easy mode; a click
// pops it (not in its first 0.06 s, nor with a press held from before it appeared), it blinks
// from 4.5 s on and lets the hero go by itself at 6 s, and Escape never leaves him floating.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level/buttons/easy_bubble_button.h"
#include "level_world.h"

namespace level_test {
namespace {

class BubbleTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        gm->easyMode = true;
        Ground({-10, -1}, {10, 0});
        hero = MakeHero({0, 0});
        pop = engine::GameObject::Create("Pop");
        hero->secondChanceBubblePop = pop;
        rt.Step();
    }

    // The hero dies in a pit, which becomes the bubble; the cursor waits on the hero.
    EasyBubbleButton* Bubble() {
        hero->Death(true, {0, 0});
        EXPECT_EQ(hero->state, "easyBubble");
        auto* b = engine::FindObjectOfType<EasyBubbleButton>();
        EXPECT_NE(b, nullptr);
        Follow();
        return b;
    }
    void Follow() { PointAt(Vector2(hero->transform().position()) + Vector2(0, 0.4f)); }
    // Steps `n` frames with the cursor kept on the hero.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Step();
            Follow();
        }
    }
    std::string Click(int frames) {
        std::string f = std::to_string(rt.framesRun() + frames);
        return "frame " + f + " mouse down Left\nframe " + f + " mouse up Left\n";
    }
    bool BubbleGone() { return engine::FindObjectOfType<EasyBubbleButton>() == nullptr; }
    int Pops() {
        int n = 0;
        for (engine::GameObject* go : engine::World::Current().objects())
            n += go->name == "Pop(Clone)" && !go->destroyRequested();
        return n;
    }

    Player* hero = nullptr;
    engine::GameObject* pop = nullptr;
};

TEST_F(BubbleTest, AClickInTheFirstSixHundredthsDoesNothingALaterOnePopsIt) {
    EasyBubbleButton* b = Bubble();
    Script(Click(2) + Click(6));
    Run(3);
    EXPECT_EQ(hero->state, "easyBubble");
    EXPECT_FALSE(b->releasing);
    Run(4);
    EXPECT_TRUE(b->releasing);
    EXPECT_EQ(hero->state, "jump");
    // Forward at least 0.75 units a second, and 2.25 up.
    EXPECT_FLOAT_EQ(hero->velocity.x, 0.75f);
    EXPECT_FLOAT_EQ(hero->velocity.y, 2.25f);
    EXPECT_TRUE(hero->postBubbleInv);
    EXPECT_FALSE(hero->noCollisions);
    Run(5);
    EXPECT_FALSE(BubbleGone());
    Run(2);
    EXPECT_TRUE(BubbleGone());
    EXPECT_EQ(Pops(), 1);
    EXPECT_FLOAT_EQ(cam->cameraMovePercent, 1);
}

TEST_F(BubbleTest, APressHeldWhenItAppearsAndTheFirstFreshPressDoNotPopIt) {
    std::string f = std::to_string(rt.framesRun());
    std::string up = std::to_string(rt.framesRun() + 5);
    Script("frame " + f + " mouse down Left\nframe " + up + " mouse up Left\n" + Click(10) +
           Click(20));
    rt.Step();
    EasyBubbleButton* b = Bubble();
    Run(2);
    EXPECT_TRUE(b->startedPressed);
    Run(13);
    EXPECT_FALSE(b->startedPressed);
    EXPECT_EQ(hero->state, "easyBubble");
    Run(8);
    EXPECT_EQ(hero->state, "jump");
}

TEST_F(BubbleTest, ItBlinksFromFourAndAHalfSecondsAndLetsTheHeroGoAtSix) {
    EasyBubbleButton* b = Bubble();
    engine::SpriteRenderer* sr = b->GetComponent<engine::SpriteRenderer>();
    int firstBlink = -1, released = -1, gone = -1;
    for (int frame = 1; frame <= 400 && gone < 0; ++frame) {
        Run(1);
        if (firstBlink < 0 && !sr->enabled()) firstBlink = frame;
        if (released < 0 && hero->state != "easyBubble") released = frame;
        if (released >= 0 && BubbleGone()) gone = frame;
        // The camera stands still while the bubble floats.
        if (gone < 0) {
            EXPECT_EQ(cam->cameraMovePercent, 0) << frame;
        }
    }
    EXPECT_NEAR(firstBlink, 272, 2);  // 4.5 s in, every second frame
    EXPECT_NEAR(released, 361, 2);
    EXPECT_EQ(gone, released + 1);
    EXPECT_EQ(hero->state, "jump");
    EXPECT_TRUE(hero->postBubbleInv);
    EXPECT_FLOAT_EQ(cam->cameraMovePercent, 1);
}

TEST_F(BubbleTest, TheHeroLeavingTheBubbleOtherwiseRemovesItAtOnce) {
    Bubble();
    Run(3);
    hero->state = "walk";
    Run(1);
    EXPECT_TRUE(BubbleGone());
    EXPECT_EQ(Pops(), 1);
}

TEST_F(BubbleTest, EscapeTakesTheBubbleAndTheHeroIsLetGoUnlessTheLevelIsRetried) {
    Bubble();
    Run(5);
    std::string f = std::to_string(rt.framesRun());
    Script("frame " + f + " key down Escape\nframe " + f + " key up Escape\n");
    Run(1);
    EXPECT_TRUE(BubbleGone());
    Run(1);
    EXPECT_EQ(hero->state, "jump");
    EXPECT_FALSE(hero->noCollisions);
    EXPECT_TRUE(hero->postBubbleInv);
    EXPECT_GE(hero->velocity.x, 0.75f);
}

TEST_F(BubbleTest, EscapeWithARetryInTheSameFrameLeavesTheHeroToTheRetry) {
    Bubble();
    Run(5);
    std::string f = std::to_string(rt.framesRun());
    Script("frame " + f + " key down Escape\nframe " + f + " key up Escape\n");
    Run(1);
    hero->StartLevel();  // what a retry at the end of that frame does to the hero
    Run(2);
    EXPECT_EQ(hero->state, "walk");
    EXPECT_FALSE(hero->postBubbleInv);
}

}  // namespace
}  // namespace level_test
