/*
 * Checks how the start-up settings component turns stored preferences into game manager and audio
 * manager state. Start builds the game manager, lets the test change the store, and then loads the
 * component, so the test's values replace those mirrored from the save slot. The tests then read
 * the managers, the log and the feedback service's last report. The final test covers the
 * component's other role, on the language screen, where it either stays or begins loading the
 * title screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "feedback/game_data_email.h"
#include "manager_fixture.h"

using engine::Preferences;

namespace {

class SetInitialSettingsTest : public ManagerTest {
  protected:
    // The first scene: the game manager (whose save service mirrors the current slot into the
    // store), the feedback service, then the start-up settings, which read the store.
    GameManager* Start(const std::function<void()>& storeBefore, const std::string& fields = "{}") {
        GameManager* gm = StartGame();
        // The demo edition with its feedback switch: the game manager's report sender stays.
        gm->demo = true;
        gm->popFeedbackInDemo = true;
        // Set before the settings component is loaded, because the first-start report is made
        // during that load and carries this address.
        gm->GetComponent<GameDataEmail>()->receiverEmailAddress = "reports@example.org";
        // Runs after the game manager has started, since the mirroring of the slot would otherwise
        // overwrite what the test stores. It must also come before the load below, which reads the
        // store.
        storeBefore();
        Load(R"({"objects": [{"name": "Settings", "components": [{"type": "SetInitialSettings",
               "fields": )" +
             fields + "}]}]}");
        return gm;
    }
};

// Most stored values differ from what a fresh slot gives, so a setting that was not read from the
// store shows up as a mismatch.
TEST_F(SetInitialSettingsTest, ReadsTheStoreAndForcesTheStartValues) {
    GameManager* gm = Start([] {
        Preferences::SetInt("pixel smoothing", 1);
        Preferences::SetFloat("sfx vol", 0.25f);
        Preferences::SetFloat("music vol", 0.75f);
        Preferences::SetFloat("cursor speed", 0.5f);
        Preferences::SetInt("snes mode", 2);
        Preferences::SetFloat("shake strength", 0.3f);
        Preferences::SetInt("very easy mode", 1);
        Preferences::SetInt("motion controls", 1);
        Preferences::SetInt("resolution", 4);
        Preferences::SetInt("speed run", 1);
        // A stored tag is kept exactly, leading space included, and its presence is what holds
        // back the first-start report.
        Preferences::SetString("gametag", " a!b!c");
        Preferences::SetString("language", "German");
        // Stored, but every start overrides them.
        Preferences::SetInt("show get ready", 0);
        // This and its neighbours store the opposite of the forced value, so the checks below
        // cannot pass by reading the store.
        Preferences::SetInt("place on mouse up", 1);
        Preferences::SetInt("easy mode", 0);
        Preferences::SetInt("show grid", 0);
    });
    EXPECT_TRUE(gm->pixelSmoothing);
    EXPECT_FLOAT_EQ(gm->am->sfxVolue, 0.25f);
    EXPECT_FLOAT_EQ(gm->am->bmgVolue, 0.75f);
    EXPECT_FLOAT_EQ(gm->cursorSpeed, 0.5f);
    EXPECT_TRUE(gm->snesMode) << "any value but 0 is on";
    EXPECT_FLOAT_EQ(gm->shakeStrength, 0.3f);
    EXPECT_TRUE(gm->veryEasyMode);
    EXPECT_TRUE(gm->motionControlMode);
    EXPECT_EQ(gm->screenSizeInt, 4);
    EXPECT_TRUE(gm->speedModeEnabled);
    EXPECT_EQ(gm->gameTag, " a!b!c");
    EXPECT_EQ(gm->language, "German");
    EXPECT_TRUE(gm->showGetReady);
    EXPECT_FALSE(gm->mouseUpPlace);
    EXPECT_TRUE(gm->easyMode);
    EXPECT_TRUE(gm->showGrid);
    EXPECT_TRUE(GameDataEmail::Instance->lastReport.empty()) << "a known tag sends no report";
}

// The two integer switches differ: pixel smoothing stored as 2 is off, while the test above has
// snes mode stored as 2 and on.
TEST_F(SetInitialSettingsTest, SwitchesAndZeroCursorSpeed) {
    GameManager* gm = Start([] {
        Preferences::SetInt("pixel smoothing", 2);
        Preferences::SetFloat("cursor speed", 0);
    });
    EXPECT_FALSE(gm->pixelSmoothing) << "only exactly 1 is on";
    EXPECT_FLOAT_EQ(gm->cursorSpeed, 1) << "a stored 0 counts as 1";
}

// A hand-edited or damaged store must not give a cursor that leaves the screen in one frame or
// a volume past full: each value out of range is named once and gives the reader's default.
TEST_F(SetInitialSettingsTest, ValuesOutOfRangeGiveTheDefaultsAndAreNamed) {
    // Created before Start so that it catches messages written while the settings load.
    engine::LogCapture log;
    GameManager* gm = Start([] {
        // 1e38 is a finite float, so a check for infinity or NaN would let it through; it takes a
        // range check to stop it.
        Preferences::SetFloat("cursor speed", 1e38f);
        Preferences::SetFloat("music vol", 5);
        Preferences::SetFloat("sfx vol", -1);
        Preferences::SetFloat("shake strength", 100);
    });
    EXPECT_FLOAT_EQ(gm->cursorSpeed, 1) << "the default 0, which counts as 1";
    EXPECT_FLOAT_EQ(gm->am->bmgVolue, 1);
    EXPECT_FLOAT_EQ(gm->am->sfxVolue, 1);
    // The reader's default for shake strength is 0, unlike the 1 a fresh slot mirrors into the
    // store. The 1 expected in the first-start test therefore comes from the slot.
    EXPECT_FLOAT_EQ(gm->shakeStrength, 0);
    // Each matching line adds 1, so a total of 4 together with the key checks below means one
    // message per bad value.
    int outside = 0;
    for (const auto& line : log.lines())
        outside += line.text.find(" is outside ") != std::string::npos;
    EXPECT_EQ(outside, 4);
    for (const char* key : {"cursor speed", "music vol", "sfx vol", "shake strength"})
        EXPECT_TRUE(log.ContainsSubstring(std::string("\"") + key + "\" = ")) << key;
}

// Nothing is stored by the test, so the tag is missing. One is made, written back to the store,
// and used in the start report.
TEST_F(SetInitialSettingsTest, FirstStartMakesAndStoresATagAndSendsOneReport) {
    GameManager* gm = Start([] {});
    ASSERT_FALSE(gm->gameTag.empty());
    EXPECT_EQ(gm->gameTag[0], ' ');
    EXPECT_EQ(Preferences::GetString("gametag"), gm->gameTag);
    EXPECT_EQ(gm->language, "English");
    EXPECT_FALSE(gm->speedModeEnabled);
    EXPECT_TRUE(gm->easyMode && gm->showGetReady && gm->showGrid);
    EXPECT_FALSE(gm->mouseUpPlace);
    // The fresh slot 0 was mirrored into the store first.
    EXPECT_FLOAT_EQ(gm->shakeStrength, 1);
    EXPECT_FLOAT_EQ(gm->cursorSpeed, 1);
    EXPECT_FLOAT_EQ(gm->am->sfxVolue, 1);
    EXPECT_FALSE(gm->pixelSmoothing || gm->snesMode || gm->veryEasyMode || gm->motionControlMode);

    // The web form's five fields in order; the endpoint is a setting, empty by default.
    GameDataEmail& email = *GameDataEmail::Instance;
    // Compared by index, so the order of the fields counts as well as their content. The game time
    // is 0:0:0 because the slot is new.
    const std::vector<std::pair<std::string, std::string>> form = {
        {"name", "It's me!"},
        {"fromEmail", email.senderEmailAddress},
        {"toEmail", "reports@example.org"},
        {"message", "GameTag: " + gm->gameTag + "\nGameTime: 0:0:0"},
        {"subject", "Start"}};
    // An assert rather than an expect, because the loop below indexes the report by the form's
    // size.
    ASSERT_EQ(email.lastReport.size(), form.size());
    for (size_t i = 0; i < form.size(); ++i) {
        EXPECT_EQ(email.lastReport[i].name, form[i].first);
        EXPECT_EQ(email.lastReport[i].value, form[i].second) << form[i].first;
    }
    EXPECT_FALSE(email.senderEmailAddress.empty()) << "the start report's sender";
    EXPECT_TRUE(email.url.empty());
}

// The stored speed run switch stays unread and no tag is made, so the flag holds back both the
// reading and the first-start work.
TEST_F(SetInitialSettingsTest, InactiveDoesNothing) {
    GameManager* gm = Start([] { Preferences::SetInt("speed run", 1); }, R"({"inactive": true})");
    EXPECT_FALSE(gm->speedModeEnabled);
    EXPECT_TRUE(gm->gameTag.empty());
}

TEST(SetInitialSettingsLanguage, LanguageScreenHandsOverOnceALanguageWasChosen) {
    struct Case {
        int languageSelect;
        std::string slotLanguage;
        bool debugLanguage;
        bool leaves;
    };
    // Either sign of a choice is enough to leave: the stored languageSelect flag or a real
    // language in the slot. The values "none" and empty count as no choice. The last case has both
    // signs, yet the debug switch keeps the screen open.
    const Case cases[] = {
        {0, "none", false, false},  {0, "", false, false},      {1, "none", false, true},
        {0, "French", false, true}, {1, "French", true, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so a scene load begun by one case is not still pending in the
        // next.
        ManagerWorld w;
        if (c.languageSelect) Preferences::SetInt("languageSelect", c.languageSelect);
        GameManager* gm = w.StartGame();
        // Must be set before the load below, which decides at once whether to leave the screen.
        gm->gameData->gameData->language = c.slotLanguage;
        w.Load(R"({"objects": [{"name": "Settings", "components": [{"type": "SetInitialSettings",
                 "fields": {"languageScreen": true, "debugLanguage": )" +
               std::string(c.debugLanguage ? "true" : "false") + "}}]}]}");
        // An empty language in the slot is rewritten as "none".
        if (c.slotLanguage.empty()) {
            EXPECT_EQ(gm->gameData->gameData->language, "none");
        }
        EXPECT_EQ(gm->levelTransitioning, c.leaves) << c.languageSelect << c.slotLanguage;
        // While the screen stays there is no pending load, so the pointer is tested before its
        // scene name is read.
        EXPECT_EQ(gm->asyncLoad ? gm->asyncLoad->sceneName() : "", c.leaves ? "Title Screen" : "")
            << c.languageSelect << c.slotLanguage;
    }
}

}  // namespace
