// The settings that restart the level, played in a level as a player presses them: the language
// question over the language menu answered with the pad, the mouse and a finger; the 4:3 retro
// picture after its restart on screens of every shape; and place-on-release ticked with the pad,
// kept through a retry and read where a tool is placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/camera/pixel_perfect_renderer.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/game_save_data.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_component.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/settings/check_entries.h"
#include "frontend/settings/open_entries.h"
#include "support/game_level.h"
#include "tools/stock/tile_inventory.h"

namespace {

using engine::Preferences;

enum class Device { Pad, Mouse, Touch };

const char* Name(Device d) {
    return d == Device::Pad ? "pad" : d == Device::Mouse ? "mouse" : "finger";
}

engine::GameObject* Find(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return go;
    return nullptr;
}

int CountOf(const std::string& name) {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->name == name) ++n;
    return n;
}

// A level started as `fuzzle --level` starts it, in a window of the given size, with input added
// as the test goes (frame numbers count from the next frame).
struct LevelWithMenus {
    TempDataFolder data;
    engine::Runtime rt;
    int most = 0;             // questions open at once
    bool ranBehind = false;   // game time ran while a menu was open

    LevelWithMenus(const std::string& level, int width, int height) {
        const std::string path = ::testing::TempDir() + "settings_question.input";
        FILE* f = std::fopen(path.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (!f) return;
        std::fprintf(f, "frame 0 window size %d %d\n", width, height);
        std::fclose(f);
        std::string error;
        EXPECT_TRUE(game_level::Start(std::string(FZ_ASSETS_DIR) + "/levels/" + level, path, error))
            << error;
    }

    GameManager& gm() { return *GameManager::Instance; }

    void Input(const std::string& script) {
        std::string shifted, error;
        size_t at = 0;
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            std::string line = script.substr(at, end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            const size_t space = line.find(' ', 6);
            const int frame = std::stoi(line.substr(6, space - 6)) + rt.framesRun();
            shifted += "frame " + std::to_string(frame) + line.substr(space) + "\n";
        }
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(shifted, "test", error))
            << error;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Step();
            most = std::max(most, CountOf("ResetLevelWarning(Clone)"));
            const bool menuOpen = Find("Language_Menu(Clone)") || Find("Graphics_Menu(Clone)") ||
                                  Find("Settings_Menu(Clone)");
            if (menuOpen && !gm().levelTransitioning && engine::Time::deltaTime > 0)
                ranBehind = true;
        }
    }

    void Pad(const std::string& button, int times = 1) {
        std::string s;
        for (int i = 0; i < times; ++i)
            s += "frame " + std::to_string(6 * i) + " pad 0 button down " + button + "\nframe " +
                 std::to_string(6 * i + 2) + " pad 0 button up " + button + "\n";
        Input(s);
        Frames(6 * times + 4);
    }

    // A click or a tap on the object called `name` where it stands now.
    void PressAt(Device d, const std::string& name) {
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        const engine::Vector3 s =
            PixelPerfectRenderer::Main()->WorldToScreenPoint(go->transform().position());
        const std::string at = std::to_string(static_cast<int>(s.x)) + " " +
                               std::to_string(static_cast<int>(s.y));
        if (d == Device::Mouse)
            Input("frame 0 mouse move " + at + "\nframe 2 mouse down Left\nframe 4 mouse up Left\n");
        else
            Input("frame 0 touch began 0 " + at + "\nframe 4 touch ended 0 " + at + "\n");
        Frames(10);
    }

    // Pause, then open the settings (the third row of the pause menu).
    void OpenSettings(Device d) {
        Pad("Start");
        Frames(20);
        if (d == Device::Pad) {
            Pad("DpadDown", 2);
            Pad("A");
        } else {
            PressAt(d, "MenuItemSettings");
        }
        Frames(20);
        ASSERT_NE(Find("Settings_Menu(Clone)"), nullptr);
    }
};

// Every renderer of `top` draws after every renderer of `under`.
void ExpectDrawnOver(engine::GameObject& top, engine::GameObject& under) {
    auto key = [](const engine::RenderComponent* r) {
        return engine::SortingLayers::IndexOf(r->sortingLayerName) * 100000 + r->sortingOrder;
    };
    int highestUnder = -1000000000, lowestTop = 1000000000;
    for (const engine::RenderComponent* r : under.GetComponentsInChildren<engine::RenderComponent>())
        if (r->isActiveAndEnabled()) highestUnder = std::max(highestUnder, key(r));
    for (const engine::RenderComponent* r : top.GetComponentsInChildren<engine::RenderComponent>())
        if (r->isActiveAndEnabled()) {
            if (key(r) <= highestUnder)
                ADD_FAILURE() << r->gameObject().name << " of the question draws under the menu";
            lowestTop = std::min(lowestTop, key(r));
        }
    EXPECT_GT(lowestTop, highestUnder) << "a part of the menu draws over the question";
}

TEST(SettingsQuestionPlay, TheLanguageQuestionOverTheMenuTakesOneAnswerByPadMouseAndFinger) {
    for (Device d : {Device::Pad, Device::Mouse, Device::Touch}) {
        SCOPED_TRACE(Name(d));
        LevelWithMenus w("flow/stuck_hint.tmj", 1920, 1080);
        w.Frames(60);
        ASSERT_NO_FATAL_FAILURE(w.OpenSettings(d));
        // The language row, the sixth of the first column.
        if (d == Device::Pad) {
            w.Pad("DpadDown", 5);
            w.Pad("A");
        } else {
            w.PressAt(d, "MenuItemLanguage");
        }
        w.Frames(20);
        ASSERT_NE(Find("Language_Menu(Clone)"), nullptr);
        auto ask = [&] {
            if (d == Device::Pad)
                w.Pad("A");  // the selector still stands on Polish after a question
            else
                w.PressAt(d, "Language Polish");
            w.Frames(60);  // the answers show after half a second
        };
        if (d == Device::Pad) w.Pad("DpadDown", 5);
        ask();
        engine::GameObject* question = Find("ResetLevelWarning(Clone)");
        ASSERT_NE(question, nullptr);
        ExpectDrawnOver(*question, *Find("Language_Menu(Clone)"));
        // The menu under the question takes no input: its back entry ignores the back button.
        w.Pad("B");
        EXPECT_NE(Find("Language_Menu(Clone)"), nullptr);

        // No: the question goes, the menu stays as it was, paused, and nothing is changed.
        if (d == Device::Pad) {
            w.Pad("DpadRight");
            w.Pad("A");
        } else {
            w.PressAt(d, "No");
        }
        w.Frames(40);
        EXPECT_EQ(Find("ResetLevelWarning(Clone)"), nullptr) << "the answer opened another question";
        EXPECT_NE(Find("Language_Menu(Clone)"), nullptr);
        EXPECT_TRUE(w.gm().pause);
        EXPECT_EQ(engine::Time::timeScale, 0);
        EXPECT_EQ(w.gm().language, "English");
        EXPECT_FALSE(Preferences::HasKey("language"));

        // Yes: the language is stored and the level restarts without the menu.
        engine::Ref<LevelData> before = LevelData::Instance;
        ASSERT_TRUE(before);
        ask();
        ASSERT_NE(Find("ResetLevelWarning(Clone)"), nullptr);
        if (d == Device::Pad)
            w.Pad("A");
        else
            w.PressAt(d, "Yes");
        w.Frames(240);
        EXPECT_EQ(w.gm().language, "Polish");
        EXPECT_EQ(Preferences::GetString("language"), "Polish");
        EXPECT_FALSE(before) << "the level did not restart";
        EXPECT_EQ(Find("Language_Menu(Clone)"), nullptr);
        EXPECT_FALSE(w.gm().pause);
        EXPECT_EQ(w.most, 1) << "questions piled up";
        EXPECT_FALSE(w.ranBehind) << "the level ran behind an open menu";
    }
}

bool Checked(const MenuCheckItem* e) {
    return e && e->checkBox && e->checkBox->sprite == e->chekedSprite;
}

// Pause, settings, graphics (the eighth row), the retro row (the fourth).
MenuItemSnesMode* OpenRetroEntry(LevelWithMenus& w) {
    w.OpenSettings(Device::Pad);
    w.Pad("DpadDown", 7);
    w.Pad("A");
    w.Frames(20);
    w.Pad("DpadDown", 3);
    engine::GameObject* go = Find("MenuItemSnesMode");
    return go ? go->GetComponent<MenuItemSnesMode>() : nullptr;
}

TEST(SettingsQuestionPlay, RetroFourThreeAgreesInStoreBoxAndPictureOnEveryScreenShape) {
    const struct {
        int width, height;
        bool fourThree;  // the screen itself is 4:3, so retro is on from the start and stays
    } shapes[] = {{1920, 1080, false}, {2340, 1080, false}, {1920, 1200, false}, {1024, 768, true}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        LevelWithMenus w("flow/stuck_hint.tmj", shape.width, shape.height);
        w.Frames(60);
        EXPECT_EQ(w.gm().snesMode, shape.fourThree);
        MenuItemSnesMode* entry = OpenRetroEntry(w);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Checked(entry), shape.fourThree);
        engine::Ref<LevelData> before = LevelData::Instance;
        w.Pad("A");
        w.Frames(60);
        w.Pad("A");  // yes
        w.Frames(300);
        EXPECT_FALSE(before) << "the level did not restart";
        EXPECT_TRUE(w.gm().snesMode);
        EXPECT_EQ(Preferences::GetInt("snes mode", -1), 1);
        EXPECT_TRUE(w.gm().gameData->gameData->snesMode);
        // The picture: 256 x 224 in a 4:3 frame, the window keeping its shape, bars beside or
        // above it.
        PixelPerfectRenderer& ppr = *PixelPerfectRenderer::Main();
        EXPECT_EQ(ppr.screenSize, (engine::Vector2{256, 224}));
        EXPECT_EQ(engine::Display::Width(), shape.width);
        EXPECT_EQ(engine::Display::Height(), shape.height);
        const float frameWidth = std::min(1.0f * shape.width, shape.height * 4.0f / 3.0f);
        const float left = (shape.width - frameWidth) / 2;
        EXPECT_NEAR(ppr.ScreenToPicture({left, shape.height / 2.0f}).x, 0, 1e-3);
        EXPECT_NEAR(ppr.ScreenToPicture({shape.width - left, shape.height / 2.0f}).x, 1, 1e-3);
        entry = OpenRetroEntry(w);
        EXPECT_TRUE(Checked(entry)) << "the box disagrees with the picture after the restart";
    }
}

TEST(SettingsQuestionPlay, PlaceOnReleaseTickedByPadSurvivesARetryAndPlacesOnTheRelease) {
    LevelWithMenus w("tools/block_step.tmj", 1920, 1080);
    w.Frames(20);
    ASSERT_FALSE(w.gm().mouseUpPlace);
    ASSERT_NO_FATAL_FAILURE(w.OpenSettings(Device::Pad));
    // The last row of the second column.
    w.Pad("DpadRight");
    w.Pad("DpadDown", 7);
    w.Pad("A");
    EXPECT_TRUE(w.gm().mouseUpPlace) << "the pad's row missed the entry";
    EXPECT_EQ(Preferences::GetInt("place on mouse up", -1), 1);
    w.Pad("B");  // back to the pause menu, saving the settings
    w.Frames(20);
    engine::Ref<LevelData> before = LevelData::Instance;
    w.Pad("DpadDown");
    w.Pad("A");  // retry
    w.Frames(200);
    ASSERT_FALSE(before) << "the level did not restart";
    EXPECT_TRUE(w.gm().mouseUpPlace);
    EXPECT_TRUE(w.gm().gameData->gameData->mouseUpPlace);
    EXPECT_EQ(Preferences::GetInt("place on mouse up", -1), 1);

    TileInventory* stock = nullptr;
    for (int i = 0; i < 600 && !(stock && stock->NumTilesLeft() > 0); ++i) {
        w.Frames(1);
        stock = w.gm().inventory.get();
    }
    ASSERT_TRUE(stock && stock->NumTilesLeft() > 0) << "the hero never took the block";
    const int held = stock->NumTilesLeft();
    w.Input("frame 0 mouse move 1100 800\nframe 2 mouse down Left\nframe 30 mouse up Left\n");
    w.Frames(20);
    EXPECT_EQ(stock->NumTilesLeft(), held) << "placed on the press";
    w.Frames(20);
    EXPECT_EQ(stock->NumTilesLeft(), held - 1) << "not placed on the release";
}

}  // namespace
