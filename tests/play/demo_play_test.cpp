// The demo edition: started at its own first scene it sets the demo flag and goes on to the
// logos; its thank-you screen runs its stages in about 11.2 s, raises the slot's completion by
// an eighth and saves.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "frontend/title/demo.h"

namespace {

class DemoPlay : public ::testing::Test {
  protected:
    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;

    void SetUp() override {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
    }

    std::string Scene() { return rt.scenes().GetActiveScene().name; }
};

TEST_F(DemoPlay, TheDemoSceneSetsTheDemoFlagAndGoesOnToTheLogos) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Demo", error)) << error;
    for (int i = 0; i < 10 && Scene() == "Demo"; ++i) rt.Step();
    EXPECT_EQ(Scene(), "Logos");
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_TRUE(GameManager::Instance->demo);
    EXPECT_FALSE(GameManager::Instance->debugMode);
}

TEST_F(DemoPlay, TheThankYouScreenRaisesTheSlotAndBringsInItsButtonsInTurn) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Demo End", error)) << error;
    GameSaveData* data = GameManager::Instance->gameData.get();
    ASSERT_TRUE(data);
    data->UpdateGamePercent(0.5f);
    auto* end = engine::FindObjectOfType<DemoEnd>();
    ASSERT_TRUE(end && end->quit);
    rt.Step();
    EXPECT_FLOAT_EQ(data->GameCompletePercent(data->currentSlot), 0.625f);
    EXPECT_TRUE(log.Contains("game save complete"));
    EXPECT_FLOAT_EQ(end->quit->transform().position().y, -5) << "the quit button waits below";

    // 2.5 + 1.7 + 0 + 2 + three 0.2 s stages without their buttons + 2, each a frame longer.
    int frames = 0;
    while (end->stage < 8 && frames < 20 * 60) {
        rt.Step();
        ++frames;
    }
    EXPECT_EQ(end->stage, 8);
    EXPECT_NEAR(frames / 60.0f, 8.8f, 0.2f);
    EXPECT_FLOAT_EQ(end->quit->transform().localPosition().x, end->quitPos.x);
    EXPECT_FLOAT_EQ(end->thankYouText->transform().localPosition().y, 2.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
