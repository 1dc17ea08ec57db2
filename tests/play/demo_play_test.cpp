// The demo edition: started at its own first scene it sets the demo flag and goes on to the
// logos; played through the title, a new slot, the graphics choice and its map's levels it ends
// on the thank-you screen, which runs its stages, raises the slot's completion by an eighth,
// saves, and brings in the links the deployment sets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/links/feedback.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/save_slot.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/object/world.h"
#include "engine/platform/browser.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/settings/open_entries.h"
#include "frontend/title/demo.h"
#include "frontend/title/graphics_style.h"
#include "frontend/title/small_components.h"
#include "frontend/title/title_screen.h"
#include "frontend/worldmap/exit_word_map_button.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/dialogs/dialog_buttons.h"
#include "core/flow/level_data.h"
#include "player/hero/player.h"
#include "play/scene_play.h"

namespace {

namespace fs = std::filesystem;

// A deployment with its own "settings/links.json": the shipped assets seen through a folder of
// links to them, with that one file in place of the shipped one. Levels can't be loaded through
// it: their maps must lie inside the assets folder itself.
class DeployedLinks {
  public:
    explicit DeployedLinks(const std::string& links) {
        static int n = 0;
        root_ = fs::temp_directory_path() /
                ("fuzzle-links-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        fs::create_directories(root_ / "settings");
        for (const auto& e : fs::directory_iterator(FZ_ASSETS_DIR))
            if (e.path().filename() != "settings") fs::create_symlink(e.path(), root_ / e.path().filename());
        std::ofstream(root_ / "settings" / "links.json") << links;
        engine::Resources::SetRoot(root_);
    }
    ~DeployedLinks() {
        engine::Resources::SetRoot(FZ_ASSETS_DIR);
        std::error_code ec;
        fs::remove_all(root_, ec);  // the links, not what they point at
    }
    DeployedLinks(const DeployedLinks&) = delete;
    DeployedLinks& operator=(const DeployedLinks&) = delete;

  private:
    fs::path root_;
};

constexpr const char* kLinks =
    R"({"socialPage": "https://example.com/fuzzle/news", "storePage": "https://example.com/fuzzle/store"})";

// The play reports as they go out, passed on to the game's own service.
class RecordedReports : public FeedbackLink {
  public:
    RecordedReports() : before_(Links::feedback) { Links::feedback = this; }
    ~RecordedReports() override { Links::feedback = before_; }
    void SendReport(const std::string& subject, const std::string& sender) override {
        subjects.push_back(subject);
        if (before_) before_->SendReport(subject, sender);
    }
    int Count(const std::string& subject) const {
        return static_cast<int>(std::count(subjects.begin(), subjects.end(), subject));
    }
    std::vector<std::string> subjects;

  private:
    FeedbackLink* before_;
};

class DemoPlay : public ScenePlay {
  protected:
    std::vector<std::string> opened;  // what the system browser was asked to open

    void SetUp() override {
        engine::Browser::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    void PressStart() {
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " pad 0 button down Start\nframe " +
               std::to_string(f + 3) + " pad 0 button up Start\n");
        rt.Run(5);
    }

    bool RunUntilScene(const std::string& scene, int frames = 600) {
        return RunUntil([&] {
            return Scene() == scene && !GameManager::Instance->levelTransitioning;
        }, frames);
    }
    bool MapAtRest() {
        const GameManager* gm = GameManager::Instance.get();
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        const WorldMapController* wmc = WorldMapController::Instance.get();
        const MapMouse* mouse = MapMouse::Instance.get();
        return Scene() == "Demo World" && gm && !gm->levelTransitioning && !gm->pause && u &&
               u->setup && !u->Busy() && !u->saveNotice && !u->armadaCutscene && wmc &&
               wmc->inWorld && !wmc->transitioning && mouse && !mouse->walking;
    }

    // The level's solution script (what wins it under `fuzzle --level`), from `frame` on.
    void PlaySolution(const std::string& level, int frame) {
        std::ifstream in(std::string(FZ_ASSETS_DIR) + "/levels/" + level + ".input");
        std::string out;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string when, rest;
            int n = 0;
            if (!(words >> when >> n) || when != "frame") continue;
            std::getline(words, rest);
            if (rest.find("window size") != std::string::npos) continue;
            out += "frame " + std::to_string(frame + n) + rest + "\n";
        }
        Script(out);
    }

    std::string Errors() {
        std::string out;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error) out += l.text + "\n";
        return out;
    }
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
    // The shipped links are empty: a button that would open nothing is not shown.
    EXPECT_FALSE(end->wishlist);
    EXPECT_FALSE(end->twitter);
    EXPECT_TRUE(log.ContainsSubstring("Wishlist hidden: no \"storePage\" link"));
    // The screen's own node is recorded as completed.
    auto thanks = data->GetLevelProgress("Demo End");
    ASSERT_TRUE(thanks);
    EXPECT_TRUE(thanks->completed);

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

TEST_F(DemoPlay, TheDemoEditionPlaysFromItsFirstSceneToTheThankYouScreen) {
    RecordedReports reports;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Demo", error)) << error;

    // A first start: the logos, then the language and how to play.
    ASSERT_TRUE(RunUntilScene("Language Select")) << Scene();
    MenuItemSetLanguage* english = nullptr;
    for (auto* item : engine::World::Current().FindObjectsOfType<MenuItemSetLanguage>())
        if (item->language == "English") english = item;
    ASSERT_NE(english, nullptr);
    rt.Run(30);
    ClickOn(*english);
    // How to play, until a press after its first two seconds.
    ASSERT_TRUE(RunUntilScene("Ways To Play")) << Scene();
    rt.Run(150);
    ClickAt({0, 0, 0});

    // The title: the prompt, then the demo's slot, empty, into the graphics choice.
    ASSERT_TRUE(RunUntilScene("Title Screen")) << Scene();
    rt.Run(150);
    auto* prompt = engine::FindObjectOfType<ClickToStart>();
    ASSERT_NE(prompt, nullptr);
    ClickOn(*prompt);
    SaveSlot* demoSlot = nullptr;
    for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
        if (s->slotNo == 3) demoSlot = s;
    ASSERT_NE(demoSlot, nullptr);
    ASSERT_TRUE(demoSlot->emptySlot);
    rt.Run(30);
    ClickOn(*demoSlot);
    ASSERT_TRUE(RunUntilScene("Choose Graphics Scene")) << Scene();
    ChooseGraphicStyleSmooth* other = nullptr;
    for (auto* b : engine::World::Current().FindObjectsOfType<ChooseGraphicStyleSmooth>())
        if (b->disabled) other = b;
    auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
    ASSERT_TRUE(other && ok);
    ClickOn(*other);
    ASSERT_TRUE(ok->showing);
    ClickOn(*ok);

    // The demo's own map: on this first visit nothing leads away from the first level.
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Demo World"; }, 600)) << Scene();
    rt.Step();
    EXPECT_TRUE(engine::World::Current().FindObjectsOfType<ExitWordMapButton>().empty());
    EXPECT_TRUE(engine::World::Current().FindObjectsOfType<MinigameSatellite>().empty());
    ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 40))
        << "the armada and the entry into the first world";

    const char* levels[] = {"first_steps", "slope_and_turn", "gap_and_cloud", "tools/block_step"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(levels[i]);
        Level* node = LevelList::Instance->GetLevel(levels[i]);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->unlocked);
        ASSERT_TRUE(RunUntil([&] { return MapMouse::Instance->currentLevel == i && MapAtRest(); }, 300))
            << "the figure walks to the opened level";
        ClickOn(*node);
        ASSERT_TRUE(RunUntil([&] { return Scene() == levels[i]; }, 300)) << "not entered";
        // The solution's frame 0 is the level's first frame of play: the hero's first step from
        // his start.
        ASSERT_TRUE(Player::Instance && LevelData::Instance);
        const float x0 = LevelData::Instance->startPosition.x;
        auto heroX = [] { return Player::Instance->transform().position().x; };
        ASSERT_TRUE(RunUntil([&] { return heroX() == x0; }, 600));
        ASSERT_TRUE(RunUntil([&] { return heroX() != x0; }, 600));
        PlaySolution(levels[i], rt.framesRun() - 1);
        // A hint that opens on the way is closed with its OK button once that shows.
        for (int f = 0; f < 60 * 90 && Scene() != "Demo World"; ++f) {
            auto* close = engine::FindObjectOfType<ClosePopupDialouge>();
            if (close && close->enabled() && close->timer > close->waitToAppear)
                ClickOn(*close);
            else
                rt.Step();
        }
        ASSERT_EQ(Scene(), "Demo World") << "not won";
        if (i == 0) {
            rt.Step();
            EXPECT_EQ(engine::World::Current().FindObjectsOfType<ExitWordMapButton>().size(), 1u)
                << "the map's buttons are back on the next visit";
        }
        ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 20));
        EXPECT_TRUE(LevelList::Instance->GetLevel(levels[i])->completed);
    }

    // The last node enters the thank-you screen.
    Level* thanks = LevelList::Instance->GetLevel("Demo End");
    ASSERT_NE(thanks, nullptr);
    ASSERT_TRUE(thanks->unlocked);
    ASSERT_TRUE(RunUntil([] { return MapMouse::Instance->currentLevel == 4; }, 300));
    GameSaveData* data = GameManager::Instance->gameData.get();
    const float before = data->GameCompletePercent(-1);
    // Links deployed from here on (a level's map must lie in the assets folder itself).
    DeployedLinks deployed(kLinks);
    ClickOn(*thanks);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Demo End"; }, 300)) << Scene();
    rt.Step();
    EXPECT_FLOAT_EQ(data->GameCompletePercent(-1), before + 0.125f);
    EXPECT_TRUE(log.Contains("game save complete"));
    EXPECT_TRUE(data->GetLevelProgress("Demo End")->completed);

    // Game time stands still while the screen fades in; then 2.5 + 1.7 + 0 + 2, the wishlist
    // and the social button 1 s each, no feedback button (0.2 s), and 2 for the quit button.
    auto* end = engine::FindObjectOfType<DemoEnd>();
    ASSERT_TRUE(end && end->wishlist && end->twitter && !end->eShop && !end->feedback);
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->levelTransitioning; }, 600));
    EXPECT_EQ(end->stage, 0);
    int frames = 0;
    while (end->stage < 8 && frames < 20 * 60) {
        rt.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 10.4f, 0.2f);
    const engine::Vector3 w = end->wishlist->transform().localPosition();
    const engine::Vector3 t = end->twitter->transform().localPosition();
    EXPECT_FLOAT_EQ(w.x, end->wishlistGoalPos.x);
    EXPECT_FLOAT_EQ(w.y, end->wishlistGoalPos.y);
    EXPECT_FLOAT_EQ(t.x, end->twitterGoalPos.x);
    EXPECT_FLOAT_EQ(t.y, end->twitterGoalPos.y);
    EXPECT_EQ(reports.Count("Won"), 1);

    ClickAt(end->wishlist->transform().position());
    ClickAt(end->twitter->transform().position());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/fuzzle/store",
                                                "https://example.com/fuzzle/news"}));

    // The pause button opens the exit dialog, which holds the link buttons, and closes it.
    PressStart();
    EXPECT_TRUE(GameManager::Instance->pause);
    ASSERT_TRUE(GameManager::Instance->currentMenu);
    EXPECT_EQ(GameManager::Instance->currentMenu->name, "ExitDialogWindow(Clone)");
    ClickAt(end->wishlist->transform().position());
    EXPECT_EQ(opened.size(), 2u) << "a click under the dialog opened a link";
    PressStart();
    EXPECT_FALSE(GameManager::Instance->pause);
    EXPECT_FALSE(GameManager::Instance->currentMenu);

    // The quit button quits.
    ClickAt(end->quit->transform().position());
    EXPECT_TRUE(rt.quitRequested());
    EXPECT_EQ(reports.Count("Won"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(DemoPlay, ALinkButtonShowsAndOpensOnlyAWebLinkTheDeploymentSets) {
    struct Case {
        const char* name;
        const char* links;
        const char* opens;  // what a click on the wishlist button opens; null: not shown
        const char* error;  // the error line, if any
    };
    const Case cases[] = {
        {"a web link", R"({"storePage": "https://example.com/store"})", "https://example.com/store",
         nullptr},
        {"plain http", R"({"storePage": "HTTP://example.com/s?id=1"})", "HTTP://example.com/s?id=1",
         nullptr},
        {"left empty", R"({"storePage": ""})", nullptr, nullptr},
        {"not set", R"({"socialPage": "https://example.com/news"})", nullptr, nullptr},
        {"another scheme", R"({"storePage": "file:///etc/passwd"})", nullptr,
         "settings/links.json: \"storePage\" is not an http or https link"},
        {"a command", R"({"storePage": "https://example.com/a b; rm -rf ~"})", nullptr,
         "settings/links.json: \"storePage\" is not an http or https link"},
        {"not a text", R"({"storePage": 3})", nullptr, "settings/links.json: \"storePage\" must be a text"},
        {"broken file", R"({"storePage": )", nullptr, "settings/links.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeployedLinks deployed(c.links);
        log.Clear();
        opened.clear();
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Demo End", error)) << error;
        rt.Step();
        auto* end = engine::FindObjectOfType<DemoEnd>();
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(static_cast<bool>(end->wishlist), c.opens != nullptr);
        if (c.error)
            EXPECT_TRUE(log.Contains(c.error)) << Errors();
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << Errors();
        if (!c.opens) continue;
        end->wishlist->GetComponent<WishlistButton>()->ButtonActivate();
        EXPECT_EQ(opened, std::vector<std::string>{c.opens});
    }
}

}  // namespace
