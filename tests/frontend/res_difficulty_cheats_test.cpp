// The resolution list (rows, labels, the bounded search down the table), the difficulty
// window's radio pair and confirm button, and the cheat menu's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/res_list.h"
#include "core/input/cheats.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/cheats/cheat_entries.h"
#include "frontend/difficulty/difficulty_select.h"
#include "frontend/settings/res_list.h"
#include "menu_world.h"
#include "text/game_text.h"
#include <algorithm>

namespace {

// Each row's resNum is an index into ScreenSizes::sizes, so the table's own order differs from the
// order on screen. The labels show a width rounded up from 16:9: for a height of 640 the width is
// 1137.8, shown as 1138.
TEST(ResList, RowsAscendTheLargestLastAndLabelTheWidthRoundedUp) {
    MenuWorld w;
    w.gm().NewMenu("ResListPopup", nullptr);
    w.Frames(2);
    // The negated y is the sort key, so an ascending sort runs from the top row to the bottom one.
    std::vector<std::pair<float, int>> rows;  // from the top
    for (ResListItem* item : engine::World::Current().FindObjectsOfType<ResListItem>())
        if (item->gameObject().activeInHierarchy())
            rows.push_back({-item->transform().position().y, item->resNum});
    std::sort(rows.begin(), rows.end());
    std::vector<int> order;
    for (auto& r : rows) order.push_back(r.second);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6, 0, 1, 2}));
    std::vector<std::string> labels;
    for (int i : order) labels.push_back(ResListItem::Label(ScreenSizes::sizes[static_cast<size_t>(i)]));
    EXPECT_EQ(labels, (std::vector<std::string>{"1138 x 640", "1280 x 720", "1600 x 900",
                                                 "1920 x 1080", "2560 x 1440", "3840 x 2160",
                                                 "5120 x 2880"}));
}

TEST(ResList, TheSearchStepsDownTheTableOnceAndEndsOnTheSmallest) {
    struct Row {
        int chosen, display, index;
    };
    // Heights by index, as the labels of the test above give them: 0 is 1440, 1 is 2160, 2 is
    // 2880, 3 is 640, 4 is 720, 5 is 900, 6 is 1080. From 2 on a 1200 px display the search
    // therefore visits 2, 1 and 0, then wraps to 6.
    const Row rows[] = {
        {6, 1200, 6},  // 1080 fits as it is
        {2, 1200, 6},  // 2880 -> 2160 -> 1440 -> (wrapping) 1080
        {3, 1200, 3},  // 640
        {9, 1200, 6},  // out of the table: 1440 first, then 1080
        {9, 2000, 0},  // 1440
        {2, 500, 3},   // nothing fits: the smallest, 640
    };
    for (const Row& r : rows)
        EXPECT_EQ(ResListItem::Fit(r.chosen, r.display), r.index)
            << r.chosen << " on a " << r.display << " px display";
}

TEST(Difficulty, TheOptionsAreARadioPairThatWriteTheirSettingsAndTheConfirmWaits) {
    MenuWorld w;
    w.gm().DifficultyMenu();
    w.Frames(2);
    auto* easy = MenuWorld::Find("Easy")->GetComponent<DiffucltySelectToggle>();
    auto* normal = MenuWorld::Find("Normal")->GetComponent<DiffucltySelectToggle>();
    auto* ok = MenuWorld::Find("Ok")->GetComponent<DiffucltySelectFinalize>();
    // ok->pos is the button's resting place. Until an option is chosen the object stands 3 units
    // below it.
    const engine::Vector3 place = ok->pos;
    EXPECT_NEAR(ok->transform().localPosition().y, place.y - 3, 1e-4);
    normal->ButtonActivate();
    EXPECT_FALSE(w.gm().easyMode);
    EXPECT_FLOAT_EQ(w.gm().freezeTime, 1.0f);
    // The fallback of -1 separates a key that was never written from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt("easy mode", -1), 0);
    easy->ButtonActivate();
    EXPECT_TRUE(w.gm().easyMode);
    EXPECT_FLOAT_EQ(w.gm().freezeTime, 1.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("freeze time", -1), 1.5f);
    EXPECT_TRUE(easy->active);
    EXPECT_FALSE(normal->active);
    // The chosen option ignores further presses.
    w.gm().freezeTime = 9;
    // Neither option writes 9 (they write 1 and 1.5), so a press that still took effect would show
    // here.
    easy->ButtonActivate();
    EXPECT_FLOAT_EQ(w.gm().freezeTime, 9);
    w.Frames(1);
    // One frame after the choice the button is already in place while its sprite is still off.
    // Place and visibility are checked apart because the sprite appears later, within the next 120
    // frames.
    EXPECT_NEAR(ok->transform().localPosition().y, place.y, 1e-4);
    EXPECT_FALSE(ok->GetComponent<engine::SpriteRenderer>()->enabled());
    w.Frames(120);
    EXPECT_TRUE(ok->GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST(CheatMenu, LineIEnablesTheIthCheatOfTheTable) {
    MenuWorld w;
    w.gm().CheatsMenu();
    w.Frames(2);
    Cheats& cheats = *w.gm().cheats;
    // The menu's children are columns and their children are the lines. Walking them in order
    // gives the lines in the order of the cheat table, which the names of the first and last line
    // confirm.
    std::vector<MenuItemCheat*> lines;
    for (engine::Transform* col : w.gm().CurrentMenu()->transform().children())
        for (engine::Transform* t : col->children())
            if (auto* c = t->gameObject().GetComponent<MenuItemCheat>()) lines.push_back(c);
    // This has to be an ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(lines.size(), cheats.cheatDictionary.size());
    EXPECT_EQ(lines.front()->cheatName, "fastRun");
    EXPECT_EQ(lines.back()->cheatName, "allCarrots");
    lines.front()->ClickItem();
    lines.back()->ClickItem();
    EXPECT_TRUE(cheats.fastRun);
    EXPECT_TRUE(cheats.allCarrots);
    EXPECT_FALSE(cheats.god);
}

TEST(CheatMenu, LinesBeyondTheTableGetNoCheat) {
    MenuWorld w;
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    auto* cm = menu->AddComponent<CheatMenu>();
    // Fourteen lines meet a table of twelve cheats. Two lines stay without a MenuItemCheat, yet
    // one warning is logged, not one for each line left over.
    for (int i = 0; i < 14; ++i) cm->cheatsFields.push_back(engine::GameObject::Create("Line"));
    w.Frames(2);
    int withCheat = 0;
    for (auto& line : cm->cheatsFields) withCheat += line->GetComponent<MenuItemCheat>() ? 1 : 0;
    EXPECT_EQ(withCheat, 12);
    EXPECT_EQ(w.log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
