// The shipped settings menus clicked entry by entry: each value entry's order of values, its
// labels and the preference it stores; the check boxes; the easy and very easy coupling. The
// confirmation inside a level is played with the shipped buttons in the play tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/settings/check_entries.h"
#include "frontend/settings/open_entries.h"
#include "frontend/settings/value_entries.h"
#include "menu_world.h"
#include "text/game_text.h"

namespace {

using engine::Preferences;

// Looks an entry up by object name and returns null when the object or its component is absent, so
// callers check before use. It reports with EXPECT because googletest's fatal ASSERT needs a
// function that returns void.
template <class T>
T* Entry(const std::string& name) {
    engine::GameObject* go = MenuWorld::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->GetComponent<T>() : nullptr;
}

// One walk through an entry's values. start and value take the MenuWorld as an argument because
// each case builds its own. values and labels run in parallel, one pair for each click, so they
// must have the same length.
struct ValueCase {
    const char* entry;  // object name in "Prefabs/Settings_Menu"
    std::function<void(MenuWorld&)> start;
    std::function<float(MenuWorld&)> value;
    const char* key;
    std::vector<float> values;  // after each click
    std::vector<std::string> labels;
};

TEST(SettingsEntries, EachValueEntryStepsWrapsShowsAndStoresItsValue) {
    auto am = [](MenuWorld& w) -> AudioManager& { return *w.gm().am; };
    // The volumes step down by 0.1 and wrap from 0 to 1: 0.1, 0, 1, 0.9. The others step up and
    // wrap to their lowest value: cursor speed goes from 2.5 to 0.25 and then 0.5, labelled as
    // four times the value, so 1 and 2.
    const ValueCase cases[] = {
        {"MenuItemVolume", [&](MenuWorld& w) { am(w).bmgVolue = 0.1f; },
         [&](MenuWorld& w) { return am(w).bmgVolue; }, "music vol", {0, 1, 0.9f},
         {"0%", "100%", "90%"}},
        {"MenuItemVolume", [&](MenuWorld& w) { am(w).bmgVolue = 0.4f; },
         [&](MenuWorld& w) { return am(w).bmgVolue; }, "music vol", {0.3f}, {"30%"}},
        {"MenuItemVolume Sfx", [&](MenuWorld& w) { am(w).sfxVolue = 0; },
         [&](MenuWorld& w) { return am(w).sfxVolue; }, "sfx vol", {1, 0.9f}, {"100%", "90%"}},
        {"MenuItemCursorSpeed", [](MenuWorld& w) { w.gm().cursorSpeed = 2.5f; },
         [](MenuWorld& w) { return w.gm().cursorSpeed; }, "cursor speed", {0.25f, 0.5f},
         {"1", "2"}},
        {"MenuItemFreezeTime", [](MenuWorld& w) { w.gm().freezeTime = 1.5f; },
         [](MenuWorld& w) { return w.gm().freezeTime; }, "freeze time", {0.75f, 1},
         {"Short", "Medium"}},
        {"MenuItemScreenShake", [](MenuWorld& w) { w.gm().shakeStrength = 1.5f; },
         [](MenuWorld& w) { return w.gm().shakeStrength; }, "shake strength", {0, 0.25f},
         {"0%", "25%"}},
    };
    for (const ValueCase& c : cases) {
        // The first label is part of the trace because MenuItemVolume appears twice and its name
        // alone would not tell the two cases apart.
        SCOPED_TRACE(std::string(c.entry) + " from " + c.labels[0]);
        MenuWorld w;
        // The start value goes in before the menu is opened, so the entry is created with the
        // setting already in place.
        c.start(w);
        w.gm().SettingsMenu();
        w.Frames(2);
        auto* entry = Entry<MenuValueItem>(c.entry);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->number);
        for (size_t i = 0; i < c.values.size(); ++i) {
            entry->ClickItem();
            // Each click is checked in three places: the live setting, the label and the stored
            // preference. The comparison is tolerant because steps of 0.1 are not exact in binary
            // floating point.
            EXPECT_NEAR(c.value(w), c.values[i], 1e-5) << "click " << i + 1;
            EXPECT_EQ(entry->number->text, c.labels[i]) << "click " << i + 1;
            EXPECT_NEAR(Preferences::GetFloat(c.key, -1), c.values[i], 1e-5) << "click " << i + 1;
        }
    }
}

// Entries the shipped menus leave out, built on a bare object with their two labels.
template <class T>
T* Bare(MenuWorld& w) {
    engine::GameObject* go = engine::GameObject::Create("Entry");
    auto* e = go->AddComponent<T>();
    // The loop goes over the addresses of the two label fields, so the assignment through the
    // pointer lands in the entry itself and not in a copy.
    for (engine::Ref<GameText>* label : {&e->txt, &e->number}) {
        engine::GameObject* child = engine::GameObject::Create("Label");
        child->transform().SetParent(&go->transform(), false);
        *label = child->AddComponent<GameText>();
    }
    // The frame runs after both labels are attached, which lets the entry write its first text.
    // Callers read that text right away, so they must set the game manager's value before calling
    // this.
    w.Frames(1);
    return e;
}

TEST(SettingsEntries, ListEntriesAndTheGameSpeedKeepTheirTables) {
    MenuWorld w;
    // 1000 is the list value shown as "0". The next click moves on to 0.5, shown as ".5x".
    w.gm().crouchTime = 1000;
    auto* crouch = Bare<MenuItemCrouchTime>(w);
    EXPECT_EQ(crouch->number->text, "0");
    crouch->ClickItem();
    EXPECT_FLOAT_EQ(w.gm().crouchTime, 0.5f);
    EXPECT_EQ(crouch->number->text, ".5x");
    w.gm().crouchTime = 7;  // not in the list: the value and the label stay
    crouch->ClickItem();
    EXPECT_FLOAT_EQ(w.gm().crouchTime, 7);
    EXPECT_EQ(crouch->number->text, ".5x");

    w.gm().motionControlScale = 1.6f;
    auto* motion = Bare<MenuItemMotionSensitivity>(w);
    EXPECT_EQ(motion->number->text, "5");
    // The setting is changed behind the entry's back, so the click has to work from the manager's
    // current value. 2.4 is the end of the list and wraps to 0.6, labelled "0".
    w.gm().motionControlScale = 2.4f;
    motion->ClickItem();
    EXPECT_FLOAT_EQ(w.gm().motionControlScale, 0.6f);
    EXPECT_EQ(motion->number->text, "0");
    EXPECT_EQ(w.log.CountEqual("sensitivity: 0.6"), 1);

    // The label rises as the value falls: 0.03 shows 8 and 0.27 shows 0. Two clicks are needed
    // because one more value comes after 0.03 before the list wraps to 0.27.
    w.gm().scrollSensitivity = 0.03f;
    auto* wheel = Bare<MenuItemWheelSensitivity>(w);
    EXPECT_EQ(wheel->number->text, "8");
    wheel->ClickItem();
    wheel->ClickItem();
    EXPECT_FLOAT_EQ(w.gm().scrollSensitivity, 0.27f);
    EXPECT_EQ(wheel->number->text, "0");

    // From 1 the speed wraps to 0, which also sets the engine's time scale to 0. The second click
    // shows that the entry still responds while time stands still.
    w.gm().gamePlaySpeed = 1;
    auto* speed = Bare<MenuGameRunSpeed>(w);
    speed->ClickItem();
    EXPECT_FLOAT_EQ(w.gm().gamePlaySpeed, 0);
    EXPECT_EQ(engine::Time::timeScale, 0);
    speed->ClickItem();
    EXPECT_NEAR(w.gm().gamePlaySpeed, 0.1f, 1e-6);
    EXPECT_EQ(speed->number->text, "Game Speed: 10%");
}

// Judges a box by the sprite it displays and not by the setting behind it, so a box that was not
// redrawn is noticed. An entry without a check box counts as unchecked.
bool Checked(MenuCheckItem* e) {
    return e->checkBox && e->checkBox->sprite == e->chekedSprite;
}

TEST(SettingsEntries, CheckBoxesFlipShowAndStoreWhatTheyShow) {
    struct Check {
        const char* entry;
        // Returns a reference, so the same function sets the start value and reads the result
        // after a click.
        std::function<bool&(GameManager&)> setting;
        const char* key;
    };
    const Check cases[] = {
        {"MenuItemShowGrid", [](GameManager& g) -> bool& { return g.showGrid; }, "show grid"},
        {"MenuItemShowGetReady", [](GameManager& g) -> bool& { return g.showGetReady; },
         "show get ready"},
        {"MenuItemPlaceOnMouseUp", [](GameManager& g) -> bool& { return g.mouseUpPlace; },
         "place on mouse up"},
    };
    for (const Check& c : cases) {
        SCOPED_TRACE(c.entry);
        MenuWorld w;
        w.gm().mouseUpPlace = false;
        c.setting(w.gm()) = false;
        w.gm().SettingsMenu();
        w.Frames(2);
        auto* e = Entry<MenuCheckItem>(c.entry);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(Checked(e));
        // The two clicks cover both directions. Reading the preference after each one shows that
        // switching off stores a 0 and does not just leave the 1 or drop the key.
        e->ClickItem();
        EXPECT_TRUE(c.setting(w.gm()));
        EXPECT_TRUE(Checked(e));
        EXPECT_EQ(Preferences::GetInt(c.key, -1), 1);
        e->ClickItem();
        EXPECT_FALSE(Checked(e));
        EXPECT_EQ(Preferences::GetInt(c.key, -1), 0);
    }
    // The speed run entry stands outside the table because its click also brings up a message
    // object. A frame is run before that object is looked up by its name.
    MenuWorld w;
    w.gm().speedModeEnabled = false;
    w.gm().SettingsMenu();
    w.Frames(2);
    Entry<MenuItemSpeedRun>("MenuItemSpeedRun")->ClickItem();
    w.Frames(1);
    EXPECT_NE(MenuWorld::Find("SpeedRunMessage(Clone)"), nullptr);
    EXPECT_EQ(Preferences::GetInt("speed run", -1), 1);
}

TEST(SettingsEntries, VeryEasyModeImpliesEasyModeAndEasyOffTakesVeryEasyAlong) {
    MenuWorld w;
    // The three flags are cleared before the menu opens, so that both boxes start from a known
    // state.
    w.gm().easyMode = false;
    w.gm().veryEasyMode = false;
    w.gm().tempEasyMode = false;
    w.gm().SettingsMenu();
    w.Frames(2);
    // Both entries have the same component type, so the object name is what tells them apart.
    auto* easy = Entry<MenuItemShowSecondChance>("Easy Mode");
    auto* veryEasy = Entry<MenuItemShowSecondChance>("Very Easy Mode");
    ASSERT_TRUE(easy && veryEasy);
    // One click on the very easy entry must switch two settings, store two preferences and redraw
    // the other entry's box as well. A change to the coupling has to keep all of these in step.
    veryEasy->ClickItem();
    EXPECT_TRUE(w.gm().veryEasyMode);
    EXPECT_TRUE(w.gm().easyMode);
    EXPECT_TRUE(Checked(easy));
    EXPECT_TRUE(Checked(veryEasy));
    EXPECT_EQ(Preferences::GetInt("easy mode", -1), 1);
    EXPECT_EQ(Preferences::GetInt("very easy mode", -1), 1);
    // The reverse direction: switching easy off also clears very easy, its box and its stored
    // preference, so very easy is not left on without easy.
    easy->ClickItem();
    EXPECT_FALSE(w.gm().easyMode);
    EXPECT_FALSE(w.gm().veryEasyMode);
    EXPECT_FALSE(Checked(veryEasy));
    EXPECT_EQ(Preferences::GetInt("very easy mode", -1), 0);
}

}  // namespace
