// The shipped pause menus driven with the pad: resume after 0.02 s behind levelTransitioning,
// the quit entry only in gameplay levels, the cheats entry only in development builds, and the
// privacy-policy link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/browser.h"
#include "engine/time/time.h"
#include "core/manager/game_platform.h"
#include "frontend/menus/cursor_selector.h"
#include "frontend/menus/menu_item.h"
#include "frontend/menus/pause_entries.h"
#include "frontend/title/small_components.h"
#include "menu_world.h"

namespace {

TEST(PauseEntries, ResumeTakesEffect002SAfterTheClickBehindTheTransitionFlag) {
    MenuWorld w;
    w.gm().gameplayLevel = true;
    w.gm().PauseGame(true, false);
    w.cursor().mouseMode = false;  // the pad drives the pointer
    w.Frames(20);  // after its fake pointer's 0.25 s the selector puts the pointer on Resume
    ASSERT_NE(MenuWorld::Find("Pause_Menu(Clone)"), nullptr);
    auto* resume = MenuWorld::Find("MenuItemResume")->GetComponent<MenuItemResume>();
    ASSERT_TRUE(resume->selected);
    w.Input("frame 0 pad 0 button down A\nframe 1 pad 0 button up A\n");
    w.Frames(2);
    // Clicked in the release frame: the game is still paused and every entry waits.
    EXPECT_TRUE(w.gm().levelTransitioning);
    EXPECT_TRUE(w.gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 0);
    w.Frames(2);
    EXPECT_FALSE(w.gm().levelTransitioning);
    EXPECT_FALSE(w.gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(MenuWorld::Find("Pause_Menu(Clone)"), nullptr);
}

TEST(PauseEntries, TheQuitEntryExistsOnlyInGameplayLevels) {
    for (bool level : {true, false}) {
        MenuWorld w;
        w.gm().gameplayLevel = level;
        w.gm().NewMenu("Prefabs/Pause_Menu", nullptr);
        w.Frames(2);
        engine::GameObject* quit = nullptr;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && go->name == "MenuItemQuit") quit = go;
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->activeSelf(), level);
    }
}

TEST(PauseEntries, TheCheatsEntryShowsOnlyInDevelopmentBuildsOrDebugMode) {
    for (bool debugMode : {false, true}) {
        SCOPED_TRACE(debugMode ? "debug mode" : "no debug mode");
        MenuWorld w;
        w.gm().gameplayLevel = true;
        w.gm().debugMode = debugMode;
        w.gm().PauseGame(true, false);
        w.Frames(2);
        ASSERT_NE(MenuWorld::Find("Pause_Menu(Clone)"), nullptr);
        engine::GameObject* cheats = MenuWorld::Find("MenuItemCheatMenu");
        EXPECT_EQ(cheats != nullptr, kDevelopmentBuild || debugMode);
        // Every build reads the same template: the entry itself carries the production check.
        if (cheats) {
            EXPECT_NE(cheats->GetComponent<DontShowIfProduction>(), nullptr);
        }
        // The pad stops at each entry shown and nowhere else.
        engine::GameObject* menu = MenuWorld::Find("Pause_Menu(Clone)");
        const auto* selector = menu->GetComponent<CursorSelector>();
        ASSERT_NE(selector, nullptr);
        size_t shown = 0;
        for (engine::Transform* row : menu->transform().children())
            if (row->gameObject().GetComponent<MenuItem>() && !row->gameObject().destroyRequested())
                ++shown;
        EXPECT_EQ(selector->selectorLocs.size(), shown);
    }
}

TEST(PauseEntries, ThePrivacyEntryOpensOnlyWebLinks) {
    MenuWorld w;
    std::vector<std::string> opened;
    engine::Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::GameObject* go = engine::GameObject::Create("Privacy");
    auto* entry = go->AddComponent<MenuItemPrivacyPolicy>();
    for (const char* url : {"https://fuzzle.example/privacy", "file:///etc/passwd",
                            "javascript:alert(1)", "http://a b"}) {
        entry->url = url;
        entry->ClickItem();
    }
    engine::Browser::SetOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://fuzzle.example/privacy"});
}

}  // namespace
