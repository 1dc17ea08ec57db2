// The rate-us dialog: accepting with and without a review handler, two handlers, a destroyed
// one, and declining.
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "feedback/review/review.h"
#include "feedback_world.h"
#include "text/game_message.h"

namespace {

struct RateUs : FeedbackWorld {
    // Without the scene's own handler (on the game manager), so each case brings its own.
    RateUs() : FeedbackWorld("Demo End", "") {
        // The destroyed handler needs the following frame to go away; otherwise it could also
        // respond to the press and spoil the counts of the cases.
        if (auto* own = First<ReviewHandler>()) engine::Destroy(own);
        Frames(1);
    }
    // The shipped dialog, its answer buttons shown.
    RateUstYesNoButton* Open(bool accept) {
        // Both answers are buttons of the same type, told apart by acceptButton. The result is
        // null if the dialog has no matching button, so callers assert it.
        dialog = Spawn("Prefabs/Feedback/Rate_Us_Dialog");
        Frames(60);
        for (auto* b : dialog->GetComponentsInChildren<RateUstYesNoButton>())
            if (b->acceptButton == accept) return b;
        return nullptr;
    }
    engine::GameObject* Handler() {
        return Load(R"({"objects": [{"name": "Reviews", "components": [{"type": "ReviewHandler"}]}]})")[0];
    }
    engine::GameObject* dialog = nullptr;
};

TEST(RateUs, AcceptingRecordsItForEveryLiveHandlerOnly) {
    struct Case {
        int handlers;
        bool destroyOne;
        // Two handlers still leave 1, not 2. With no handler, or with the only one destroyed
        // before the press, the preference stays 0.
        int expect;
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 1}, {1, true, 0}};
    for (const Case& c : cases) {
        RateUs w;
        std::vector<engine::GameObject*> hs;
        for (int i = 0; i < c.handlers; ++i) hs.push_back(w.Handler());
        w.Frames(1);
        for (engine::GameObject* h : hs) {
            auto* r = h->GetComponent<ReviewHandler>();
            EXPECT_EQ(r->timeToLaunchReview_m, 20);
            EXPECT_TRUE(r->reviewManager);
        }
        if (c.destroyOne) engine::Destroy(hs[0]);
        w.Frames(1);
        // A non-zero start value makes the handler's reset visible: it drops to 0 when a handler
        // responds and stays 300 otherwise.
        w.gm().gameTimeOnPaidLevels_s = 300;
        RateUstYesNoButton* yes = w.Open(true);
        ASSERT_TRUE(yes);
        yes->ButtonActivate();
        EXPECT_EQ(engine::Preferences::GetInt("Rate us opened", 0), c.expect);
        EXPECT_EQ(w.gm().gameTimeOnPaidLevels_s, c.expect ? 0 : 300);
        EXPECT_EQ(yes->message->messageTime, 0);  // the dialog closes
        // Clears the stored value so that a 1 from this case cannot carry over into the next one,
        // which may expect 0.
        engine::Preferences::SetInt("Rate us opened", 0);
    }
}

TEST(RateUs, DecliningResumesAtOnce) {
    RateUs w;
    RateUstYesNoButton* no = w.Open(false);
    ASSERT_TRUE(no);
    // The paused state is set after Open, which runs frames of its own. No frame runs between the
    // press and the checks, so ButtonActivate itself must resume the game.
    w.gm().pause = true;
    engine::Time::timeScale = 0;
    no->ButtonActivate();
    EXPECT_FALSE(w.gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(engine::Preferences::GetInt("Rate us opened", 0), 0);
}

}  // namespace
