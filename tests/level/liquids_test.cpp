// Drops, ground covers, waterfalls and the water and lava zones, from their shipped templates.
#include <cmath>
#include <string>

#include "enemies/bombers/bombers.h"
#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/covers/ground_cover.h"
#include "level/drops/droplet.h"
#include "level/liquids/water_zones.h"
#include "level/liquids/waterfall.h"
#include "level_world.h"
#include "tools/register_tool_types.h"

namespace level_test {
namespace {

// Most tests here place a template, run a fixed number of frames and then count the objects of a
// type in the world, since drops leave covers behind and spawners leave drops. Timing checks come
// in pairs, one a few frames before the expected moment and one a few frames after it, at 60
// frames to the second. Covers are made children of the block they lie on before their first step,
// because they look for that block's surface when they start. Destroyed objects go at the end of a
// frame, so a step follows each clean-up before the next case counts.
class LiquidsTest : public LevelWorld {
  protected:
    // The tool and enemy types come on top of those the base class registers, and before a
    // template that uses them is loaded. The pointer is parked far outside the view so that it
    // hovers over nothing.
    void SetUp() override {
        RegisterToolTypes();
        RegisterEnemyTypes();
        StartServices();
        cam->cameraBounds.extents = {10, 6, 0};  // a 20 by 12 view round the origin
        PointAt({100, 100});
    }

    // Null after a failed load, which is recorded but does not stop the test; callers that ask the
    // result for a component at once depend on the template being there.
    engine::GameObject* Make(const char* path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3{at.x, at.y, 0}) : nullptr;
    }
    // Counts the whole world, so whatever an earlier case left behind is included. A base type
    // also counts the types derived from it.
    template <class T>
    int Count() {
        return static_cast<int>(rt.world().FindObjectsOfType<T>().size());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }
};

// Drops

TEST_F(LiquidsTest, AnIceDropOnAWideFlatFloorCoatsThreeCellsAndIsGone) {
    Ground({-5, -1}, {5, 0});
    Make("Prefabs/Tools/Drop", {0.25f, 2});
    // A drop also vanishes by itself after about four seconds, so its being gone does not prove
    // that it landed. The covers counted afterwards do.
    ASSERT_TRUE(StepUntil([&] { return Count<Droplet>() == 0; }, 240));
    Steps(2);
    EXPECT_EQ(Count<IceGroundCover>(), 3);
    for (IceGroundCover* c : rt.world().FindObjectsOfType<IceGroundCover>())
        EXPECT_NEAR(c->transform().position().y, 0.25f, 0.26f) << "on top of the floor";
}

TEST_F(LiquidsTest, ASideColumnWithoutFloorNearByGetsNoCover) {
    // The drop falls at the same x as over the wide floor, so the narrower floor alone accounts
    // for the missing third cover.
    Ground({-0.25f, -1}, {0.75f, 0});  // two cells: the left column has no floor
    Make("Prefabs/Tools/Drop", {0.25f, 2});
    ASSERT_TRUE(StepUntil([&] { return Count<Droplet>() == 0; }, 240));
    Steps(2);
    EXPECT_EQ(Count<IceGroundCover>(), 2);
}

TEST_F(LiquidsTest, ADropThatNeverLandsIsGoneAfterFourSeconds) {
    Make("Prefabs/Tools/Drop", {0, 2});
    // This stops 6 frames short of four seconds, and the next run ends 6 frames past them, which
    // pins the drop's life to within a tenth of a second.
    Steps(60 * 4 - 6);
    EXPECT_EQ(Count<Droplet>(), 1);
    Steps(12);
    EXPECT_EQ(Count<Droplet>(), 0);
}

TEST_F(LiquidsTest, IceFreezesAndCoatsWaterOnlyFreezesAndATaggedStandInFreezesNothing) {
    // covers is only compared as none or some; frozen is read only in the rows that have an enemy.
    const struct {
        const char* drop;
        bool withEnemy;
        bool frozen;
        int covers;
    } cases[] = {
        {"Prefabs/Tools/Drop", true, true, 3},
        {"Prefabs/Level/Water_Drop", true, true, 0},
        {"Prefabs/Tools/Drop", false, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        engine::GameObject* floor = Ground({-5, -1}, {5, 0});
        engine::GameObject* target = Ground({0, 0}, {0.5f, 0.5f});
        // The tag is set in every row, the Enemy component only in some. The last row thus gives
        // the drop something that is called an enemy but has nothing to freeze, and the drop must
        // still land and leave its covers.
        target->tag = "Enemy";
        Enemy* enemy = nullptr;
        if (c.withEnemy) {
            enemy = target->AddComponent<Enemy>();
            enemy->freezeWithWater = true;
        }
        Make(c.drop, {0.25f, 2});
        ASSERT_TRUE(StepUntil([&] { return Count<Droplet>() == 0; }, 240));
        Steps(2);
        if (enemy) {
            EXPECT_EQ(enemy->frozen, c.frozen);
        }
        EXPECT_EQ(Count<DropletGroundCover>() > 0, c.covers > 0);
        // The covers are removed one by one, since those left over would be counted in the next
        // row, and the water row expects none.
        for (DropletGroundCover* g : rt.world().FindObjectsOfType<DropletGroundCover>())
            engine::Destroy(&g->gameObject());
        engine::Destroy(floor);
        engine::Destroy(target);
        Steps(1);
    }
}

TEST_F(LiquidsTest, ASpawnerReleasesAtOnceThenEveryRateOnlyInView) {
    auto* spawner = Make("Prefabs/Level/Drip_Spawner", {0, 4})->GetComponent<DripSpawner>();
    // Set before the first step, so that the first wait already uses one second. The checks then
    // fall at frame 56, before the second drop is due, and at frame 66, after it.
    spawner->rate = 1;
    rt.Step();
    EXPECT_EQ(Count<Droplet>(), 1) << "the first at once";
    Steps(55);
    EXPECT_EQ(Count<Droplet>(), 1);
    Steps(10);
    EXPECT_EQ(Count<Droplet>(), 2);
    spawner->transform().SetPosition({40, 4, 0});
    // Five seconds are longer than a drop lives, so the two already falling are gone by the end
    // and a count of 0 means that no new one was released.
    Steps(60 * 5);
    EXPECT_EQ(Count<Droplet>(), 0) << "out of view it releases nothing";
}

TEST_F(LiquidsTest, ADartReleasedFromASpawnerFliesOnPastItsWidenedView) {
    auto* spawner = Make("Prefabs/Level/Drip_Spawner", {0, 4})->GetComponent<DripSpawner>();
    std::string error;
    // The spawner releases whatever template this field holds, so a dart can take the place of the
    // drop. It is swapped before the first step because the first release comes at once.
    spawner->drip = rt.loader().Template("Prefabs/Enemies/Dart", error);
    ASSERT_TRUE(spawner->drip) << error;
    spawner->extendBounds = {4, 2};
    rt.Step();
    auto darts = rt.world().FindObjectsOfType<EnemyDart>();
    ASSERT_EQ(darts.size(), 1u);
    EXPECT_FLOAT_EQ(darts[0]->addedVanishRange, 3);
    // The dart came instead of a drop, not along with one.
    EXPECT_EQ(Count<Droplet>(), 0);
}

// Covers

TEST_F(LiquidsTest, HoneySlowsTheHeroUntilHeJumpsItIsWashedOrItsBlockGoes) {
    // Four ways for the slowing to end. They share one check: a single step later the hero must be
    // back at his normal speed.
    enum Undo { kJump, kWash, kBlockRemoved, kDisabled };
    for (Undo undo : {kJump, kWash, kBlockRemoved, kDisabled}) {
        SCOPED_TRACE(undo);
        engine::GameObject* floor = Ground({-6, -1}, {6, 0});
        engine::GameObject* block = Ground({1, 0}, {1.5f, 0.5f});
        engine::GameObject* cover = Make("Prefabs/Level/Honey_Cover", {1.25f, 0.75f});
        // The cover keeps its place in the world when it gets its parent. As a child of the block
        // it also goes when the block goes, which one of the four cases relies on.
        cover->transform().SetParent(&block->transform(), true);
        Player* hero = MakeHero({1.25f, 0.5f});
        auto* honey = cover->GetComponent<HoneyGroundCover>();
        ASSERT_TRUE(StepUntil([&] { return honey->isOn; }, 60));
        EXPECT_NEAR(hero->_walkSpeed, 0.45f, 1e-4f);
        switch (undo) {
            // A jump is imitated by its state, an upward speed and the lost contact below. All
            // three are set, so that the hero is not taken to be still standing on the honey.
            case kJump:
                hero->state = "jump";
                hero->velocity.y = 3;
                hero->collisions.below = false;
                break;
            case kWash: honey->WashAway(); break;
            case kBlockRemoved: engine::Destroy(block); break;
            case kDisabled: honey->SetEnabled(false); break;
        }
        // Held by handles: a removed block takes its cover with it at the end of the frame.
        const engine::Ref<engine::GameObject> left[] = {floor, block, &hero->gameObject(), cover};
        rt.Step();
        // walkSpeed is his normal value and _walkSpeed the one in force, which the honey had
        // brought down to 0.45.
        EXPECT_NEAR(hero->_walkSpeed, hero->walkSpeed, 1e-4f);
        // What is already gone or marked to go is passed over: in the case of the removed block,
        // that is the block and the cover on it.
        for (const engine::Ref<engine::GameObject>& go : left)
            if (go && !go->destroyRequested()) engine::Destroy(go.get());
        Steps(1);
    }
}

TEST_F(LiquidsTest, ACoverFitsAnOffGridBlockAsAnOnGridOneAndDiesWithoutASurface) {
    float offsets[2];
    for (int i = 0; i < 2; ++i) {
        // The second block is moved 0.13 to the side and its cover with it, so both covers must
        // end up at the same height over their blocks. A cover that went by the grid instead of
        // its block could differ.
        const float shift = i ? 0.13f : 0;
        engine::GameObject* block = Ground({shift, -0.5f}, {shift + 0.5f, 0});
        engine::GameObject* cover = Make("Prefabs/Level/Ice_Cover", {shift + 0.25f, 0.3f});
        cover->transform().SetParent(&block->transform(), true);
        Steps(1);
        ASSERT_FALSE(cover->destroyRequested());
        offsets[i] = cover->transform().position().y - block->transform().position().y;
        engine::Destroy(block);
        Steps(1);
    }
    EXPECT_NEAR(offsets[0], offsets[1], 1e-4f);
    // The parent is 5 units away, so the cover has a block but none of that block's surface
    // beneath it.
    engine::GameObject* far = Ground({5, -0.5f}, {5.5f, 0});
    engine::GameObject* lonely = Make("Prefabs/Level/Ice_Cover", {0, 3});
    lonely->transform().SetParent(&far->transform(), true);
    const engine::Ref<engine::GameObject> alone = lonely;
    Steps(1);
    // The cover may be gone for good or only marked to go by now; either will do. The handle makes
    // the question possible in both cases.
    EXPECT_TRUE(!alone || alone->destroyRequested()) << "no surface of its block below it";
}

// A cover placed on a slope piece plays the art of its steepness, drawn as it is where the slope
// falls to the right and mirrored where it rises.
TEST_F(LiquidsTest, ACoverOnASlopePicksItsArtByTheAngleAndMirrorsARisingSlope) {
    // 20 and 29 degrees share one picture and 40 has the steep one. The rows show which side of
    // the limits these angles are on, not where the limits lie.
    const struct {
        float degrees;
        const char* art;  // the clip's name; none for a slope too steep for any
    } cases[] = {{20, "tar_slope"}, {29, "tar_slope"}, {40, "tar_steep"}, {50, nullptr}};
    for (const auto& c : cases) {
        for (float fallsRight : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::to_string(c.degrees) + (fallsRight > 0 ? " falling" : " rising"));
            // The wedge's top passes through y 0 in its middle, so one unit to either side it is
            // this much higher or lower: about 0.84 at 40 degrees. Multiplying by fallsRight swaps
            // the high and the low end.
            const float rise = std::tan(c.degrees * 3.14159265f / 180);
            engine::GameObject* slope = engine::GameObject::Create("Slope");
            slope->SetLayer(engine::Layers::NameToLayer("Slopes"));
            // A wedge two units wide round x 0, its top at y 0 on the x axis.
            slope->AddComponent<engine::PolygonCollider2D>()->SetPoints(
                {{-1, fallsRight * rise}, {1, -fallsRight * rise}, {1, -3}, {-1, -3}});
            engine::GameObject* go = Make("Prefabs/Level/Tar_Cover", {0, 0.3f});
            go->transform().SetParent(&slope->transform(), true);
            Steps(1);
            auto* cover = go->GetComponent<TarGroundCover>();
            // The angle is positive for both directions; which way the slope runs shows only in
            // flipX.
            EXPECT_NEAR(cover->slopeAngle, c.degrees, 0.5f);
            const auto& clip = go->GetComponent<engine::Animator>()->currentClip();
            if (c.art) {
                ASSERT_NE(clip, nullptr);
                EXPECT_EQ(clip->name, c.art);
                EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->flipX, fallsRight < 0);
            } else {
                // Too steep for either slope picture: no clip at all and the flat one both pass.
                EXPECT_TRUE(clip == nullptr || clip->name == "tar_flat");
            }
            engine::Destroy(slope);
            Steps(1);
        }
    }
}

TEST_F(LiquidsTest, IceAndTarStartASlide) {
    for (const char* path : {"Prefabs/Level/Ice_Cover", "Prefabs/Level/Tar_Cover"}) {
        SCOPED_TRACE(path);
        engine::GameObject* floor = Ground({-6, -1}, {6, 0});
        engine::GameObject* block = Ground({1, 0}, {1.5f, 0.5f});
        engine::GameObject* cover = Make(path, {1.25f, 0.75f});
        cover->transform().SetParent(&block->transform(), true);
        Player* hero = MakeHero({1.25f, 0.5f});
        EXPECT_TRUE(StepUntil([&] { return hero->state == "slide"; }, 60)) << hero->state;
        // The cover is not in this list because it goes with the block, its parent.
        for (engine::GameObject* go : {floor, block, &hero->gameObject()}) engine::Destroy(go);
        Steps(1);
    }
}

// Falls

TEST_F(LiquidsTest, SpeedTwoEmitsEveryFourHundredthsAtSixUnitsASecond) {
    // The hero is put near the fall, since a fall far from him stands still and would emit
    // nothing.
    MakeHero({0, -20});
    Ground({-6, -21}, {6, -20});
    auto* fall = Make("Prefabs/Level/Waterfall", {0, -15})->GetComponent<WaterfallSourse>();
    // The rate and the fall speed follow from this value, so it is set before the first step.
    // Together they put a segment every 0.04 x 6 = 0.24 units.
    fall->speed = 2;
    rt.Step();
    EXPECT_NEAR(fall->rate, 0.04f, 1e-5f);
    ASSERT_EQ(fall->segemnts.size(), 1u);
    EXPECT_NEAR(fall->segemnts[0]->fallRate, 6, 1e-5f);
}

TEST_F(LiquidsTest, AFarFallFreezesUnlessTheHeroIsDeadAndThePoolHoldsEachRestingSegmentOnce) {
    Player* hero = MakeHero({0, 0});
    Ground({-6, -1}, {6, 0});
    auto* fall = Make("Prefabs/Level/Waterfall", {0, 3})->GetComponent<WaterfallSourse>();
    Steps(120);
    const size_t made = fall->segemnts.size();
    EXPECT_GT(made, 3u);
    EXPECT_LT(made, 30u) << "the pool is reused";
    // Another second of falling must add no segment: from now on each new one has to come out of
    // the pool.
    Steps(60);
    EXPECT_EQ(fall->segemnts.size(), made) << "the pool stops growing";

    // Switched off, the source lets every segment come to rest in its pool.
    fall->SetEnabled(false);
    // A second and a half lets the last segments finish their fall. Only then does the pool hold
    // as many as were ever made.
    Steps(90);
    EXPECT_EQ(fall->pool.size(), made);
    fall->DisarmLava();
    for (int i = 0; i < 120; ++i) {
        rt.Step();
        // Every pair is compared in every frame. A segment that entered the pool twice could be
        // handed out twice, and one already falling would be taken for a free one.
        for (size_t a = 0; a < fall->pool.size(); ++a)
            for (size_t b = a + 1; b < fall->pool.size(); ++b)
                ASSERT_NE(fall->pool[a].get(), fall->pool[b].get()) << "frame " << i;
        for (auto& s : fall->pool) ASSERT_TRUE(s->resting);
    }
    EXPECT_EQ(fall->pool.size(), made) << "each disarmed segment landed and rests again";
    fall->SetEnabled(true);

    // Too far off for the fall to keep running. Two frames later the source must be off, its
    // segments disabled and their number fixed.
    hero->transform().SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_FALSE(fall->on);
    const size_t frozen = fall->segemnts.size();
    Steps(30);
    EXPECT_EQ(fall->segemnts.size(), frozen);
    for (auto& s : fall->segemnts) EXPECT_FALSE(s->enabled());

    hero->dead = true;
    // The timer serves as the sign of life: if the source stood still, it would be the same after
    // the step. The hero has not come any closer, so his death alone makes the difference.
    const float t = fall->timer;
    rt.Step();
    EXPECT_NE(fall->timer, t) << "a dead hero keeps it emitting";
    hero->dead = false;
    hero->transform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(fall->on);
    // Segments resting in the pool are left out, since only those in mid-fall have to be switched
    // on again when the hero returns.
    for (auto& s : fall->segemnts)
        if (!fall->InPool(s.get())) {
            EXPECT_TRUE(s->enabled());
        }
}

TEST_F(LiquidsTest, ANonPositiveSpeedIsRefusedAtLoad) {
    for (const char* value : {"0", "-1"}) {
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [)") +
                           R"({"type": "WaterfallSourse", "fields": {"speed": )" + value + "}}]}]}";
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(rt.loader().LoadText(text, "bad.json", rt.world().activeScene(), roots, error));
        EXPECT_NE(error.find("field speed"), std::string::npos) << error;
        // Objects made before the text was refused are still handed back in roots, so the test
        // removes them itself.
        for (engine::GameObject* r : roots) engine::Destroy(r);
    }
}

// Water and lava

TEST_F(LiquidsTest, WaterPutsOutTheChiliOfALivingHeroOnly) {
    for (const char* state : {"walk", "death", "easyBubble"}) {
        SCOPED_TRACE(state);
        Player* hero = MakeHero({0, 3});
        auto* area = Make("Prefabs/Level/Water_Area", {0, 0})->GetComponent<WaterArea>();
        // The step runs first and the states are set after it, so that the hero's own step cannot
        // change them before the water sees them.
        rt.Step();
        hero->chili = true;
        hero->state = state;
        hero->dead = std::string(state) == "death";
        // The trigger is called directly, so the outcome does not hang on the physics bringing the
        // two together. Of the three states only walking loses the chili; the hero in the bubble
        // keeps his.
        area->OnTriggerEnter2D(*hero->GetComponent<engine::Collider2D>());
        EXPECT_EQ(hero->chili, std::string(state) != "walk");
        engine::Destroy(&hero->gameObject());
        engine::Destroy(&area->gameObject());
        Steps(1);
    }
}

TEST_F(LiquidsTest, ABodyBobbingOutTwiceInHalfASecondSplashesOnce) {
    auto* area = Make("Prefabs/Level/Water_Area", {0, 0})->GetComponent<WaterArea>();
    engine::GameObject* body = Ground({-0.1f, -0.1f}, {0.1f, 0.1f});
    rt.Step();
    auto& col = *body->GetComponent<engine::Collider2D>();
    area->OnTriggerExit2D(col);
    EXPECT_EQ(area->waterList.size(), 1u);
    const float timer = area->clearWaterListTimer;
    // 10 frames are about 0.17 s, still inside the half second. A second splash would set the
    // timer back to its start, so a lower value shows that there was none.
    Steps(10);
    area->OnTriggerExit2D(col);
    EXPECT_LT(area->clearWaterListTimer, timer) << "no second splash restarts the half second";
    // 40 frames after the first exit the half second is over, and the body is off the list and
    // could splash again.
    Steps(30);
    EXPECT_TRUE(area->waterList.empty());
}

TEST_F(LiquidsTest, ALavaZoneMakesNoBlockWhereOneStandsAndABlockLivesItsPhases) {
    auto* zone = Make("Prefabs/Level/Lava_Pool", {0, 0})->GetComponent<CoolLavaZone>();
    zone->MakeBlock({0, 0});
    // The first block gets a step to come into the world before the zone is asked for another at
    // the same place. Of the three requests two must succeed, since the third is half a unit to
    // the side.
    Steps(1);
    zone->MakeBlock({0, 0});
    zone->MakeBlock({0.5f, 0});
    Steps(1);
    auto blocks = rt.world().FindObjectsOfType<CooledLava>();
    ASSERT_EQ(blocks.size(), 2u);
    CooledLava* b = blocks[0];
    EXPECT_NEAR(b->transform().position().y, 0.25f, 1e-5f);
    auto* sr = b->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(sr->enabled()) << "hidden at first";
    Steps(6);
    EXPECT_TRUE(sr->enabled()) << "shown after 0.1 s";
    // Together with the 6 frames above this ends just before the three seconds shown are over, and
    // the next 6 frames carry the block past them.
    Steps(60 * 3 - 6);
    EXPECT_FALSE(b->shaking);
    Steps(6);
    EXPECT_TRUE(b->shaking) << "shaking after 3 s shown";
    Steps(60 - 6);
    EXPECT_FALSE(b->gameObject().destroyRequested());
    // 54 + 10 = 64 frames of shaking are a little over a second. The count of 0 covers both
    // blocks, as they were made only a frame apart.
    Steps(10);
    EXPECT_EQ(rt.world().FindObjectsOfType<CooledLava>().size(), 0u) << "broken after 1 s of shaking";
}

}  // namespace
}  // namespace level_test
