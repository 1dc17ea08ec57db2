// Scripted play of small levels: the bubble that saves the hero from a pit, and the wrong-way
// arrow that turns him round.
#include <string>

#include "level/buttons/easy_bubble_button.h"
#include "level/buttons/turn_around_button.h"
#include "level_play.h"

namespace level_play {
namespace {

TEST_F(LevelPlay, InEasyModeThePitBecomesTheBubbleATapPopsItAndTheHeroWins) {
    ASSERT_NO_FATAL_FAILURE(Play("second_chance.tmj"));
    ASSERT_TRUE(gm->easyMode);
    int bubbleFrame = -1, popFrame = -1;
    float lifeLeft = 0;
    ASSERT_TRUE(RunUntil(true, [&] {
        int f = rt.framesRun();
        EasyBubbleButton* b = engine::FindObjectOfType<EasyBubbleButton>();
        if (bubbleFrame < 0 && hero().state == "easyBubble") bubbleFrame = f;
        if (b && b->releasing && popFrame < 0) {
            popFrame = f;
            lifeLeft = b->totalLife;
        }
    }));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_EQ(session().retries(), 0);
    ASSERT_GT(bubbleFrame, 0) << "the hero never fell into the pit";
    ASSERT_GT(popFrame, bubbleFrame) << "the bubble was never popped";
    // Popped by the tap of the script, not let go when its time ran out.
    EXPECT_GT(lifeLeft, 1);
    EXPECT_FALSE(hero().seccondChance);
}

TEST_F(LevelPlay, TheWrongWayArrowTurnsTheHeroRoundWhenTappedAndHeWins) {
    ASSERT_NO_FATAL_FAILURE(Play("wrong_way.tmj"));
    bool buttonShown = false, turnedByButton = false, turnedByWall = false;
    float turnedAt = 0;
    ASSERT_TRUE(RunUntil(true, [&] {
        buttonShown |= engine::FindObjectOfType<TurnAroundButton>() != nullptr;
        if (!turnedByButton && hero().state == "freakedout") {
            turnedByButton = true;
            turnedAt = hero().transform().position().x;
        }
        turnedByWall |= hero().state == "stop-blocked";
    }));
    EXPECT_TRUE(session().won());
    EXPECT_TRUE(buttonShown);
    EXPECT_TRUE(turnedByButton);
    EXPECT_FALSE(turnedByWall);
    EXPECT_GT(turnedAt, 4);  // short of the pit's edge at x = 4, the carrot taken
}

}  // namespace
}  // namespace level_play
