// How a level opens, as the executable plays it: the camera's first picture is on the rig's
// start beside the hero, not a slide from where the camera object was authored, on the first
// entry and after a retry;
// the retry's get-ready banner shows the hero and the words and stays under a menu opened on it.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "play_fixture.h"
#include "text/game_text.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

bool Under(const engine::GameObject* go, const std::string& name) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name == name) return true;
    return false;
}

TEST_F(PlayTest, TheCameraOpensTheLevelOnTheHeroAndStaysThereOnEntryAndAfterARetry) {
    const struct {
        const char* level;
        int retries;  // the attempt watched: the first, or the one after the solution's death
    } cases[] = {{"first_steps", 0}, {"flow/fall_out", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        const std::string base = LevelPath(c.level);
        std::string error;
        ASSERT_TRUE(game_level::Start(base + ".tmj", base + ".input", error)) << error;
        // The first frames of the attempt: the camera stands on the rig, which stands beside
        // the hero, and neither slides up or down while the hero walks on flat ground.
        int watched = 0;
        float firstY = 0, farthest = 0;
        for (int i = 0; i < kMaxFrames && watched < 60; ++i) {
            rt().Step();
            if (session().retries() != c.retries || GameManager::Instance->blackout) continue;
            const engine::Vector3 cam = GameManager::Instance->cam->transform().position();
            const engine::Vector3 hero = Player::Instance->transform().position();
            if (watched++ == 0) {
                firstY = cam.y;
                // On the rig's start, 2 units behind the look-ahead point; the rig may have
                // stepped there already while the screen was dark.
                const float behind = CameraMan::Instance->transform().position().x - cam.x;
                EXPECT_TRUE(std::fabs(behind) < 0.01f || std::fabs(behind - 2) < 0.01f)
                    << "camera at " << cam << ", rig at " << CameraMan::Instance->transform().position();
                EXPECT_NEAR(cam.y, hero.y + CameraMan::Instance->playerCameraOffset.y, 0.3f)
                    << "first picture at " << cam << ", hero at " << hero;
            }
            farthest = std::max(farthest, std::fabs(cam.y - firstY));
        }
        EXPECT_EQ(watched, 60);
        EXPECT_LT(farthest, 0.3f) << "the camera slid " << farthest << " units up or down";
    }
}

// The draws of the last frame under the object named `root`, as indices into the frame's draw
// order.
std::vector<size_t> DrawsUnder(const std::string& root) {
    std::vector<size_t> out;
    const auto& draws = engine::Runtime::Current().GetSystem<engine::RenderSystem>()
                            .nullRenderer()
                            ->draws();
    for (size_t i = 0; i < draws.size(); ++i)
        if (draws[i].source && Under(&draws[i].source->gameObject(), root)) out.push_back(i);
    return out;
}

std::vector<std::string> SpritesUnder(const std::string& root) {
    std::vector<std::string> out;
    const auto& draws = engine::Runtime::Current().GetSystem<engine::RenderSystem>()
                            .nullRenderer()
                            ->draws();
    for (size_t i : DrawsUnder(root)) out.push_back(draws[i].spriteName);
    return out;
}

constexpr const char* kRetryByMenu =
    "frame 30 key down Escape\nframe 31 key up Escape\n"
    "frame 40 key down Down\nframe 41 key up Down\n"
    "frame 50 key down Return\nframe 51 key up Return\n";

// Retry from the pause menu (Escape, Down, Return); the retry's banner shows until 0.4 s after
// the retry ends, and Escape opens the pause menu in that time.
TEST_F(PlayTest, ARetrysGetReadyBannerShowsTheHeroAndTheWordsAndAPauseMenuDrawsOverIt) {
    constexpr int kBanner = 171, kPause = 236;
    const std::string path = ::testing::TempDir() + "banner_pause.input";
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f,
                     "frame 0 window size 1920 1080\n"
                     "%s"
                     "frame %d key down Escape\nframe %d key up Escape\n",
                     kRetryByMenu,
                     kPause, kPause + 1);
        std::fclose(f);
    }
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("first_steps.tmj"), path, error)) << error;
    engine::Runtime::Current().GetSystem<engine::RenderSystem>().RecordNullDraws(true);
    rt().Run(kBanner);
    ASSERT_EQ(session().retries(), 1);
    const std::vector<std::string> sprites = SpritesUnder("Get Ready(Clone)");
    EXPECT_THAT(sprites, ::testing::Contains("banner"));
    EXPECT_THAT(sprites, ::testing::Contains("ganbare 0"));
    // The words: at least the letters of "GET READY!" past the banner and the hero.
    EXPECT_GE(sprites.size(), 2u + 9u);
    EXPECT_FALSE(log.ContainsSubstring("Missing sprite"));
    EXPECT_FALSE(log.ContainsSubstring("no localised"));

    rt().Run(kPause + 2 - kBanner);
    ASSERT_TRUE(GameManager::Instance->pause);
    const std::vector<size_t> banner = DrawsUnder("Get Ready(Clone)");
    const std::vector<size_t> menu = DrawsUnder("Pause_Menu(Clone)");
    ASSERT_FALSE(banner.empty()) << "the banner was gone before the pause";
    ASSERT_FALSE(menu.empty());
    EXPECT_LT(banner.back(), menu.front()) << "the banner draws over the pause menu";
}

// Every language has the banner's words of its own, drawn in its font.
TEST_F(PlayTest, TheBannersWordsAreInThePlayersLanguage) {
    const std::string path = ::testing::TempDir() + "banner_retry.input";
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(kRetryByMenu, f);
        std::fclose(f);
    }
    std::set<std::string> words;
    for (const char* language :
         {"English", "Japanese", "Korean", "Russian", "Polish", "Chinese", "ChineseSimple"}) {
        SCOPED_TRACE(language);
        Fresh();
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath("first_steps.tmj"), path, error)) << error;
        GameManager::Instance->language = language;
        engine::Runtime::Current().GetSystem<engine::RenderSystem>().RecordNullDraws(true);
        rt().Run(150);
        const GameText* label = nullptr;
        for (GameText* t : engine::World::Current().FindObjectsOfType<GameText>())
            if (Under(&t->gameObject(), "Get Ready(Clone)")) label = t;
        ASSERT_NE(label, nullptr) << "no words on the banner";
        words.insert(label->text);
        EXPECT_GT(DrawsUnder("Get Ready(Clone)").size(), 2u) << "the words drew nothing";
        EXPECT_FALSE(log.ContainsSubstring("no localised"));
        EXPECT_FALSE(log.ContainsSubstring("MISSING CHAR"));
    }
    EXPECT_EQ(words.size(), 7u) << "a language shows another's words";
}

}  // namespace
}  // namespace play_test
