// Level start and reset, checkpoints by scene name, the tries counter, and the underwater
// modifier that belongs to its level.
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "core/flow/level_results.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "hero_fixture.h"
#include "player/hero/underwater_gravity.h"

namespace hero_test {
namespace {

// Two named level scenes in a scratch assets folder; the water level holds a modifier.
class LevelSceneTest : public HeroTest {
  protected:
    void SetUp() override {
        oldRoot_ = engine::Resources::Root();
        root_ = std::filesystem::temp_directory_path() /
                ("fuzzle-hero-scenes-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "scenes");
        Write("Water Level",
              R"({"objects": [{"name": "Water", "components": [{"type": "UnderwaterGravity"}]}]})");
        Write("Deep Level",
              R"({"objects": [{"name": "Water", "components": [{"type": "UnderwaterGravity"}]}]})");
        Write("Dry Level", R"({"objects": [{"name": "Floor"}]})");
        gm = MakeGameManager();
        hero = MakeHero({0, 0});  // loads the hero's template from the real assets first
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& scene, const std::string& text) {
        std::ofstream(root_ / "scenes" / (scene + ".json")) << text;
    }
    // A scene change as the scene flow makes it: transitioning while the load happens.
    void Enter(const std::string& scene) {
        gm->levelTransitioning = true;
        rt.Step();
        std::string error;
        ASSERT_TRUE(rt.scenes().LoadSceneNow(scene, error)) << error;
        hero->LevelReset(scene != current_);
        rt.Step();
        gm->levelTransitioning = false;
        current_ = scene;
        rt.Run(3);
    }

    Player* hero = nullptr;
    std::filesystem::path root_, oldRoot_;
    std::string current_;
};

TEST_F(LevelSceneTest, UnderwaterPhysicsStayWithTheirLevel) {
    Enter("Water Level");
    ASSERT_TRUE(UnderwaterGravity::Instance);
    UnderwaterGravity* modifier = UnderwaterGravity::Instance.get();
    EXPECT_TRUE(hero->underwater);
    EXPECT_NEAR(hero->gravity, -5.353535f, 1e-4);
    EXPECT_NEAR(hero->jumpVelocity, 3.533333f, 1e-4);

    // A retry keeps the level's modifier (the reloaded copy gives way) and applies it again.
    Enter("Water Level");
    EXPECT_EQ(UnderwaterGravity::Instance.get(), modifier);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<UnderwaterGravity>().size(), 1u);
    EXPECT_TRUE(hero->underwater);
    EXPECT_NEAR(hero->gravity, -5.353535f, 1e-4);

    // Another level leaves the modifier behind.
    Enter("Dry Level");
    EXPECT_FALSE(UnderwaterGravity::Instance);
    EXPECT_FALSE(hero->underwater);
    EXPECT_NEAR(hero->gravity, -21.414139f, 1e-4);
    EXPECT_FLOAT_EQ(hero->_walkSpeed, hero->walkSpeed);
    rt.Run(30);
    EXPECT_FALSE(hero->underwater);
}

// Straight from one water level into another: the new level's modifier takes over from the
// old one, which has no level any more, and the hero stays under water.
TEST_F(LevelSceneTest, AWaterLevelAfterAnotherStaysUnderWater) {
    Enter("Water Level");
    engine::Ref<UnderwaterGravity> first = UnderwaterGravity::Instance;
    ASSERT_TRUE(first);
    Enter("Deep Level");
    ASSERT_TRUE(UnderwaterGravity::Instance);
    EXPECT_NE(UnderwaterGravity::Instance.get(), first.get());
    EXPECT_EQ(UnderwaterGravity::Instance->levelScene(), "Deep Level");
    EXPECT_FALSE(first) << "the old level's modifier is gone";
    EXPECT_TRUE(hero->underwater);
    EXPECT_NEAR(hero->gravity, -5.353535f, 1e-4);
    rt.Run(30);
    EXPECT_TRUE(hero->underwater);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<UnderwaterGravity>().size(), 1u);
}

TEST_F(LevelSceneTest, ACheckpointCountsOnlyInItsOwnScene) {
    Enter("Dry Level");
    hero->levelStartPosition = {1, 0};
    hero->SetLevelCheckpoint({5, 3}, {0, 0});
    EXPECT_EQ(hero->checkpointLevel, "Dry Level");
    hero->LevelReset(false);
    EXPECT_EQ(Pos(*hero).x, 5);
    EXPECT_EQ(Pos(*hero).y, 3);  // nothing under it to snap to
    Enter("Water Level");
    EXPECT_NEAR(Pos(*hero).x, 1, 0.2f);
}

TEST_F(HeroTest, ResetWithoutACheckpointStartsAtTheLevelStartEvenInAnUnnamedScene) {
    Box("Ground", {-5, -1}, {20, 0});
    Player* p = MakeHero({2, 1});
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "");
    p->LevelReset(false);
    EXPECT_EQ(Pos(*p).x, 2);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-5);  // snapped to the floor
}

TEST_F(HeroTest, LevelResetReturnsTheHeroToAKnownState) {
    Box("Ground", {-5, -1}, {20, 0});
    MakeGameManager();
    Player* p = MakeHero({0, 0});
    p->Death(true, {0, 0});
    p->underwater = p->umbrella = p->speedMode = p->invincible = true;
    p->walkAnimationSpeed = 3;
    p->LevelReset(true);
    EXPECT_EQ(p->state, "walk");
    EXPECT_FALSE(p->dead);
    EXPECT_FALSE(p->noCollisions);
    EXPECT_FALSE(p->underwater || p->umbrella || p->speedMode || p->invincible);
    EXPECT_TRUE(p->seccondChance && p->thirdChance);
    EXPECT_EQ(p->walkAnimationSpeed, 1);
    EXPECT_TRUE(p->collider2d->enabled());
    EXPECT_EQ(p->sr->sortingLayerName, "Gameplay");
    EXPECT_NEAR(p->gravity, -21.414139f, 1e-4);
}

TEST_F(HeroTest, TheTriesCounterRestartsForAnotherLevelFile) {
    GameManager* g = MakeGameManager();
    LevelResults* results = g->gameObject().AddComponent<LevelResults>();
    g->levelResults = results;
    Player* p = MakeHero({0, 0});
    results->levelFileName = "Level A";
    p->TriesCounter();
    EXPECT_EQ(p->GetNumTries(), 0);
    p->TriesCounter();
    p->TriesCounter();
    EXPECT_EQ(p->GetNumTries(), 2);
    p->ReduceTries();
    EXPECT_EQ(p->GetNumTries(), 1);
    results->levelFileName = "Level B";
    p->TriesCounter();
    EXPECT_EQ(p->GetNumTries(), 0);
}

TEST_F(HeroTest, OnlyTheFirstHeroStays) {
    Player* first = MakeHero({0, 0});
    std::string error;
    engine::GameObject* t = rt.loader().Template("Prefabs/Player", error);
    engine::GameObject* second = engine::Instantiate(*t);
    EXPECT_EQ(Player::Instance.get(), first);
    EXPECT_TRUE(second->destroyRequested());
}

}  // namespace
}  // namespace hero_test
