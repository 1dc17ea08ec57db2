// The slide shows where a player meets them: a new game from the graphics choice through the
// intro (pressed through, or skipped by a hold) to the map; the ending through the credits and
// "ZOLK" to the map; the start-up through both logos to the title screen.
#include <fstream>
#include <set>
#include <sstream>

#include "core/manager/game_manager.h"
#include "cutscenes/credits/credits_manager.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "engine/platform/preferences.h"
#include "frontend/title/graphics_style.h"
#include "play/scene_play.h"

namespace {

class CutsceneFlowPlay : public ScenePlay {
  protected:
    // A script of tests/fixtures/input/, its frames counted from the next one.
    void ScriptFile(const std::string& name) {
        std::ifstream in(std::string(FZ_SOURCE_DIR) + "/tests/fixtures/input/" + name);
        ASSERT_TRUE(in) << name;
        std::string text, line;
        while (std::getline(in, line)) {
            if (line.rfind("frame ", 0) == 0) {
                size_t space = line.find(' ', 6);
                line = "frame " + std::to_string(std::stoi(line.substr(6, space - 6)) + rt.framesRun()) +
                       line.substr(space);
            }
            text += line + "\n";
        }
        Script(text);
    }
    // From "Choose Graphics Scene" with its OK clicked, into "Intro".
    void IntoTheIntro() {
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Choose Graphics Scene", error)) << error;
        auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(RunUntil([&] { return ok->showing; }, 60 * 4));
        ClickOn(*ok);
        ASSERT_TRUE(RunUntil([&] { return Scene() == "Intro"; }, 60 * 5)) << Scene();
        // The scene change stops game time until the intro has faded in.
        ASSERT_TRUE(RunUntil([&] { return !GameManager::Instance->levelTransitioning; }, 60 * 5));
    }
    int Errors() const { return log.Count(engine::LogLevel::Error); }
};

TEST_F(CutsceneFlowPlay, ANewGameIsPressedThroughTheIntroToTheMap) {
    IntoTheIntro();
    ScriptFile("intro_presses.txt");
    auto* cm = engine::FindObjectOfType<CutsceneManager>();
    ASSERT_NE(cm, nullptr);
    EXPECT_EQ(cm->textKey, "intro");
    std::set<int> shown;
    ASSERT_TRUE(RunUntil([&] {
        if (Scene() == "Intro" && cm) shown.insert(cm->currentIndex);
        return Scene() == "World Select";
    }, 60 * 20)) << Scene();
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every slide, then the end";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutsceneFlowPlay, AHeldButtonSkipsTheIntro) {
    IntoTheIntro();
    ScriptFile("intro_hold_skip.txt");
    auto* cm = engine::FindObjectOfType<CutsceneManager>();
    ASSERT_NE(cm, nullptr);
    ASSERT_TRUE(RunUntil([&] { return cm && cm->skipped; }, 60 * 8));
    EXPECT_LT(cm->currentIndex, 3) << "long before its end";
    ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select"; }, 60 * 5)) << Scene();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutsceneFlowPlay, TheEndingRollsTheCreditsAndZolkBackToTheMap) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Ending", error)) << error;
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Credits"; }, 60 * 40)) << Scene();
    ASSERT_TRUE(RunUntil([&] { return CreditsManager::Instance && CreditsManager::Instance->end; },
                         60 * 70)) << Scene();
    ASSERT_TRUE(RunUntil([&] { return Scene() == "ZOLK"; }, 60 * 8)) << Scene();
    ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select"; }, 60 * 15)) << Scene();
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CutsceneFlowPlay, TheStartShowsEveryLogoThenTheTitleScreen) {
    engine::Preferences::SetInt("languageSelect", 1);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
    auto* cm = engine::FindObjectOfType<CutsceneManager>();
    ASSERT_NE(cm, nullptr);
    std::set<int> shown;
    ASSERT_TRUE(RunUntil([&] {
        if (Scene() == "Logos" && cm->currentIndex >= 0) shown.insert(cm->currentIndex);
        return Scene() == "Title Screen";
    }, 60 * 15)) << Scene();
    EXPECT_TRUE(shown.count(0) && shown.count(1)) << "both logos were on screen";
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
