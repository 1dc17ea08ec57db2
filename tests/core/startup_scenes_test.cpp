// The start-up chain of the real assets: "Logos" hands over to "Language Select" on a first
// start, else to "Title Screen", whose slots enter the scene that follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/camera/register_core_camera_types.h"
#include "core/flow/register_core_flow_types.h"
#include "core/flow/scene_preloader_variants.h"
#include "core/input/register_core_input_types.h"
#include "core/links/hero_links.h"
#include "core/manager/device_performance_utils.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/register_core_save_types.h"
#include "core/save/save_slot.h"
#include "cutscenes/register_cutscene_types.h"
#include "engine/anim/anim_types.h"
#include "engine/input/register_input_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_types.h"
#include "manager_fixture.h"
#include "player/hero/player.h"
#include "level/register_level_types.h"

namespace {

class StartupTest : public ::testing::Test, public ManagerWorld {
  protected:
    StartupTest() {
        // Every type the start-up scenes name, as the executable registers them.
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterParticleTypes();
        engine::RegisterInputTypes();
        RegisterCoreSaveTypes();
        RegisterCoreCameraTypes();
        RegisterPlayerTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
        RegisterCoreFlowTypes();
        RegisterCutsceneTypes();
    }
    ~StartupTest() override {
        HeroSceneFlow::RetryLevel = nullptr;
        HeroSceneFlow::ExitLevel = nullptr;
    }

    // Runs from "Logos" until `scene` is showing and no transition runs (at most 600 frames).
    bool BootUntil(const std::string& scene) {
        std::string error;
        EXPECT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
        return RunUntil(scene);
    }
    bool RunUntil(const std::string& scene, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            rt.Step();
            GameManager* gm = GameManager::Instance.get();
            if (Scene() == scene && gm && !gm->levelTransitioning) return true;
        }
        return false;
    }
    std::string Scene() { return rt.scenes().GetActiveScene().name; }
    int Errors() { return log.Count(engine::LogLevel::Error); }
    std::string ErrorText() {
        std::string out;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error) out += l.text + "\n";
        return out;
    }
};

TEST_F(StartupTest, AFirstStartGoesToTheLanguageChoice) {
    ASSERT_TRUE(BootUntil("Language Select")) << Scene();
    rt.Run(120);
    EXPECT_EQ(Scene(), "Language Select");
    EXPECT_EQ(Errors(), 0) << ErrorText();
    EXPECT_TRUE(log.Contains("Language Select preloaded."));
    // The run's services came with the first scene and survived the change.
    EXPECT_EQ(GameManager::Instance->gameObject().scene(), engine::kDontDestroyOnLoadScene);
    EXPECT_EQ(log.CountEqual("SHOULD ONLY EVER HAPPEN ONCE!"), 1);
    EXPECT_EQ(log.CountEqual("GameManager Ini Compelte"), 1);
}

TEST_F(StartupTest, AChosenLanguageGoesToTheTitleScreenWhoseEmptySlotEntersTheGraphicsChoice) {
    engine::Preferences::SetInt("languageSelect", 1);
    ASSERT_TRUE(BootUntil("Title Screen")) << Scene();
    rt.Run(10);
    EXPECT_EQ(Errors(), 0) << ErrorText();
    // With every slot empty the title screen has preloaded the first scene of a new game: the
    // graphics choice, or on the least devices the intro.
    EXPECT_TRUE(log.ContainsSubstring("No save data found"));
    const std::string ahead =
        DevicePerformanceUtils::CurrentPerformanceMode() == PerformanceMode::ULTRA_LOW
            ? "Intro"
            : "Choose Graphics Scene";
    EXPECT_EQ(GameManager::Instance->preloadedScene, ahead);

    auto slots = engine::World::Current().FindObjectsOfType<SaveSlot>();
    ASSERT_EQ(slots.size(), 4u);
    slots[0]->LoadSlot();  // what a press on the first slot does
    EXPECT_TRUE(GameManager::Instance->levelTransitioning);
    ASSERT_TRUE(RunUntil("Choose Graphics Scene"));
    EXPECT_TRUE(log.ContainsSubstring("loading: {Choose Graphics Scene} preoloaded: {" + ahead + "}"));
    EXPECT_TRUE(GameManager::Instance->gameData->GameStarted(0));
    EXPECT_TRUE(std::filesystem::exists(GameManager::Instance->gameData->SavePath()));
    EXPECT_EQ(Errors(), 0) << ErrorText();
}

TEST_F(StartupTest, TheLogoSceneChoosesTheLanguageSceneOnlyUntilALanguageWasChosen) {
    struct Case {
        const char* name;
        int languageSelect;
        const char* slotLanguage;
        bool debugLanguage;
        const char* scene;
    };
    GameManager* gm = StartGame();
    ASSERT_NE(gm, nullptr);
    for (const Case& c : {Case{"first start", 0, "", false, "Language Select"},
                          Case{"chosen in the menu", 1, "none", false, "Title Screen"},
                          Case{"chosen in this slot", 0, "English", false, "Title Screen"},
                          Case{"debug switch", 1, "English", true, "Language Select"}}) {
        SCOPED_TRACE(c.name);
        engine::Preferences::SetInt("languageSelect", c.languageSelect);
        engine::Preferences::SetString("language", "Deutsch");
        gm->gameData->gameData->language = c.slotLanguage;
        engine::GameObject* go = engine::GameObject::Create("Logo");
        auto* pre = go->AddComponent<PostLogoSceneLoad>();
        pre->debugLanguage = c.debugLanguage;
        pre->PreloadConditions();
        EXPECT_EQ(pre->sceneToEnter, c.scene);
        EXPECT_EQ(gm->language, "Deutsch");
        if (std::string(c.slotLanguage).empty()) {
            EXPECT_EQ(gm->gameData->gameData->language, "none");
        }
        engine::Destroy(go);
    }
}

}  // namespace
