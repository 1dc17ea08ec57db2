// The map itself on the fixture map and the shipped one: the walking figure, level entry, the
// information bar, the world icons, the sky, the armada and the minigame hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/armada_ship.h"
#include "frontend/worldmap/level_cursor_interact.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/map_ship.h"
#include "frontend/worldmap/star_builder.h"
#include "frontend/worldmap/world_icon.h"
#include "text/game_text.h"
#include "text/hud/number.h"
#include "world_map_fixture.h"

namespace world_map_test {
namespace {

// Joins the googletest fixture with MapWorld. Googletest builds a new fixture object for each
// TEST_F, so no map, save or log carries over from one test to the next.
class MapTest : public ::testing::Test, public MapWorld {
  protected:
    // The fixture map with Grassy Zone entered at once and the sequences of the first frame over.
    void Inside(const std::vector<FixtureWorld>& worlds = TwoWorlds()) {
        // The order matters: the map must exist before a world can be entered, and the figure is
        // put on node 0 only after two frames have run in that world.
        OpenMap(worlds);
        WorldMapController::Instance->EnterWorld(WorldNamed("Grassy Zone"), true);
        rt.Run(2);
        MapMouse::Instance->SetupWorld(0);
    }
    // Clicks a point of the map through scripted mouse input, so hover and press take the same
    // path as a player's. Frames are numbered from the current one: the pointer moves at f + 1,
    // the button goes down at f + 15 and up at f + 18. The 19 frames run at the end take in the
    // release.
    void Click(engine::Vector3 world) {
        engine::Vector3 at = PixelPerfectRenderer::Main()->WorldToScreenPoint(world);
        const int f = rt.framesRun();
        // The script takes whole pixels, so the fraction of the screen position is dropped.
        std::string x = std::to_string(static_cast<int>(at.x)), y = std::to_string(static_cast<int>(at.y));
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
            "frame " + std::to_string(f + 1) + " mouse move " + x + " " + y + "\nframe " +
                std::to_string(f + 15) + " mouse down Left\nframe " + std::to_string(f + 18) +
                " mouse up Left\n",
            "click", error))
            << error;
        rt.Run(19);
    }
};

TEST_F(MapTest, TheFigureWalksAtItsSpeedAndLandsExactlyOnEachNode) {
    Inside();
    // Only the nodes the figure has to reach are opened by hand; the fixture's slot holds no
    // results.
    Node("a2")->unlocked = Node("a3")->unlocked = true;
    MapMouse& mouse = *MapMouse::Instance;
    ASSERT_EQ(mouse.levelPoints.size(), 3u);
    EXPECT_EQ(mouse.transform().position().x, -2);
    mouse.GoTo(2, false);
    int frames = 0, arrivals = 0;
    int last = mouse.currentLevel;
    // The limit of 600 frames makes a figure that never arrives fail the test and not hang it.
    while (mouse.currentLevel != 2 && frames < 600) {
        rt.Step();
        ++frames;
        if (mouse.currentLevel != last) {
            ++arrivals;
            last = mouse.currentLevel;
            // Positions are compared without a tolerance. The last step onto a node has to be cut
            // to the node's place, or the remainder of a frame's travel would show up here.
            engine::Vector2 node = mouse.levelPoints[static_cast<size_t>(last)];
            EXPECT_EQ(mouse.transform().position().x, node.x) << "exactly on node " << last;
            EXPECT_EQ(mouse.transform().position().y, node.y);
        }
    }
    EXPECT_EQ(arrivals, 2);
    // Two roads of 2 units at 3.5 units a second, a frame's rounding up on each.
    EXPECT_NEAR(frames, 4 / mouse.speed * 60, 3);
    // One more frame is allowed after the arrival before walking must be off and the game manager
    // must know the new node.
    rt.Step();
    EXPECT_FALSE(mouse.walking);
    EXPECT_EQ(gm->currentLevelIndex, 2);
}

TEST_F(MapTest, APressAgainstTheWalkTurnsTheFigureAboutOnItsRoad) {
    Inside();
    Node("a2")->unlocked = true;
    MapMouse& mouse = *MapMouse::Instance;
    mouse.GoTo(1, false);
    // Ten frames at 3.5 units a second cover about 0.58 units, which leaves the figure near -1.42,
    // between the nodes at -2 and 0.
    rt.Run(10);
    float before = mouse.transform().position().x;
    ASSERT_GT(before, -2);
    ASSERT_LT(before, 0);
    // Turning makes the node ahead the current one although the figure never reached it. The road
    // is then walked as if coming from there, starting at the figure's present place.
    mouse.GoTo(0, false);
    EXPECT_EQ(mouse.currentLevel, 1) << "walking back from the node it was heading for";
    rt.Step();
    float after = mouse.transform().position().x;
    EXPECT_LT(after, before) << "it turned";
    // A frame's travel is 3.5 / 60, about 0.058 units. Anything larger would mean the figure was
    // first set onto a node.
    EXPECT_LT(before - after, mouse.speed / 60 + 1e-4) << "without a jump";
    ASSERT_TRUE(StepUntil([&] { return !mouse.walking && mouse.currentLevel == 0; }, 120));
    EXPECT_EQ(mouse.transform().position().x, -2);
}

TEST_F(MapTest, APressWalksToANodeAndASecondPressEntersItsLevel) {
    Inside();
    Level* a2 = Node("a2");
    a2->unlocked = true;
    Click(a2->transform().position());
    EXPECT_EQ(MapMouse::Instance->goalLevel, 1);
    EXPECT_FALSE(gm->levelTransitioning);
    // The second click is sent once the figure stands still on the node. The road of 2 units takes
    // about 35 frames, well within the 120.
    ASSERT_TRUE(StepUntil([&] { return MapMouse::Instance->currentLevel == 1 && !MapMouse::Instance->walking; }, 120));
    Click(a2->transform().position());
    EXPECT_TRUE(gm->levelTransitioning);
    EXPECT_EQ(gm->levelResults->levelFileName, "a2");
    EXPECT_TRUE(MapMouse::Instance->ganbareMode);
    EXPECT_TRUE(log.Contains("going to level: a2"));
}

TEST_F(MapTest, ALockedNodeIgnoresThePointerAndACompletedBossNodeOnlyClicks) {
    Inside();
    // The third node is still locked. Both the hover and the goal are checked, because either
    // could react without the other.
    Click(Node("a3")->transform().position());
    EXPECT_FALSE(Node("a3")->levelInteract->selected) << "a locked node is not hovered";
    EXPECT_EQ(MapMouse::Instance->goalLevel, 0);
    Level* boss = Node("a2");
    // All three flags are needed for this case: the node is open, so the pointer selects it, but
    // as a beaten boss level it neither sends the figure off nor starts the level.
    boss->unlocked = boss->completed = boss->bossLevel = true;
    Click(boss->transform().position());
    EXPECT_TRUE(boss->levelInteract->selected);
    EXPECT_EQ(MapMouse::Instance->goalLevel, 0) << "the figure stays";
    EXPECT_FALSE(gm->levelTransitioning);
}

TEST_F(MapTest, LeavingAWorldWipesShutAndParksItAwayFromTheCentre) {
    Inside();
    WorldMapController& wmc = *WorldMapController::Instance;
    World* grassy = WorldNamed("Grassy Zone");
    EXPECT_EQ(grassy->transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(gm->currentWorld, "Grassy Zone");
    // Leaving is spread over time. leavingWorld is set at once, while inWorld is still true half a
    // second later and falls within the next 60 frames, so code that asks inWorld sees the world
    // as open during the wipe.
    wmc.ExitWorld();
    EXPECT_TRUE(wmc.leavingWorld);
    Seconds(0.5f);
    EXPECT_TRUE(wmc.inWorld);
    ASSERT_TRUE(StepUntil([&] { return !wmc.inWorld; }, 60));
    engine::Vector3 p = grassy->transform().position();
    // The distance from the centre is compared and not the coordinates, so the test holds for any
    // direction in which the world is parked.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), WorldMapController::kParkRadius, 1e-3);
    EXPECT_EQ(wmc.transform().position(), engine::Vector3(10, 0, 0));
}

TEST_F(MapTest, TheInfoBarShowsALevelsCoinsCarrotAndBossState) {
    OpenMap(TwoWorlds());
    LevelInfoBar& bar = *LevelInfoBar::Instance;
    Level& l = *Node("a1");
    auto on = [](const engine::Ref<engine::SpriteRenderer>& r) { return r && r->enabled(); };
    bar.ShowLevelData(l);
    // The bar is given three frames to come up before its place and its parts are read.
    Seconds(0.05f);
    EXPECT_TRUE(bar.LevelHighlighted());
    EXPECT_EQ(bar.transform().position().y, LevelInfoBar::kShownY);
    EXPECT_EQ(bar.foundCoins->number, 0);
    EXPECT_TRUE(on(bar.mysteryCoinNumber)) << "never completed: the total is a mystery";
    EXPECT_TRUE(on(bar.bigCoinNotFound));
    EXPECT_FALSE(on(bar.bigCoin));
    // The bar shows names in capitals: the level is called a1.
    EXPECT_EQ(bar.levelName->text, "A1");

    // SetResult takes the total before the found coins, then completed, then the big coin.
    l.SetResult(5, 5, true, true);
    bar.ShowLevelData(l);
    // The numbers are read without a frame in between, so ShowLevelData has to fill them in during
    // the call.
    EXPECT_EQ(bar.foundCoins->number, 5);
    EXPECT_EQ(bar.totalCoins->number, 5);
    EXPECT_FALSE(on(bar.mysteryCoinNumber));
    EXPECT_TRUE(on(bar.bigCoin));

    // A boss level uses a name field of its own and covers the coins. The big coin was found
    // above, yet both carrot marks must be off.
    l.bossLevel = true;
    bar.ShowLevelData(l);
    Seconds(0.05f);
    EXPECT_EQ(bar.bossLevelName->text, "A1");
    EXPECT_EQ(bar.levelName->text, "");
    EXPECT_TRUE(on(bar.hideCoinsCover));
    EXPECT_FALSE(on(bar.bigCoin));
    EXPECT_FALSE(on(bar.bigCoinNotFound));
}

TEST_F(MapTest, TheInfoBarShowsAWorldsWholePercentAndOpenedLevels) {
    OpenMap(TwoWorlds());
    LevelInfoBar& bar = *LevelInfoBar::Instance;
    World& w = *WorldNamed("Grassy Zone");
    // 0.429 is 42.9 percent. The bar shows 42, so the fraction is dropped and not rounded.
    w.percentComplete = 0.429f;
    w.levelsUnlocked = 3;
    bar.ShowLevelData(*Node("a1"));
    bar.ShowWorldData(w);  // the second of two shows in a frame wins
    Seconds(0.05f);
    EXPECT_EQ(bar.worldPercentComplete->number, 42);
    EXPECT_FALSE(bar.worldPercentComplete->hidden);
    EXPECT_TRUE(bar.foundCoins->hidden);
    EXPECT_EQ(bar.levelName->text, "");
    // The two bytes are the division sign in UTF-8. The literal is split because a hex escape
    // takes in every hex digit that follows, so the 3 would otherwise become part of it.
    EXPECT_EQ(bar.levelsUnlockedTitle->text, "LEVELS 3\xC3\xB7" "3");
    EXPECT_EQ(LevelInfoBar::LevelsUnlockedText("Levels", 3, 10), "Levels 3\xC3\xB7" "10");
    // A special place has a name but no percentage, so the number left from the world before must
    // be hidden.
    bar.ShowSpecialData("Game Zone");
    EXPECT_EQ(bar.worldName->text, "Game Zone");
    EXPECT_TRUE(bar.worldPercentComplete->hidden);
}

// Found coins, the slash and the total stand the same pixel apart whatever the total's length;
// the mystery mark stands where the total's first digit would.
TEST_F(MapTest, TheInfoBarSpacesFoundCoinsSlashAndTotalEvenly) {
    OpenMap(TwoWorlds());
    LevelInfoBar& bar = *LevelInfoBar::Instance;
    Level& l = *Node("a1");
    engine::GameObject* slashObject = engine::World::Current().Find("Slash");
    ASSERT_NE(slashObject, nullptr);
    // Finds the outermost edge of the digits that are switched on. The start value of 1e9 on the
    // far side gives way to the first digit; with no digit showing it stays and makes the
    // comparisons below fail.
    auto edge = [](const Number& n, bool right) {
        float x = right ? -1e9f : 1e9f;
        for (const auto& d : n.digits)
            if (d && d->enabled()) x = right ? std::max(x, d->bounds().max().x) : std::min(x, d->bounds().min().x);
        return x;
    };
    // A total of -1 stands for a level never completed. 5 against 12 with the same found coins
    // changes only the length of the total, and 12 of 12 also lengthens the number on the left.
    const struct {
        int found, total;
    } cases[] = {{0, -1}, {3, 5}, {3, 12}, {12, 12}, {0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.found) + " of " + std::to_string(c.total));
        l.SetResult(c.total, c.found, c.total > 0, false);
        bar.ShowLevelData(l);
        rt.Step();
        const engine::Bounds slash = slashObject->GetComponent<engine::SpriteRenderer>()->bounds();
        const float before = slash.min().x - edge(*bar.foundCoins, true);
        float after;
        // The mark is compared as if it were a digit: its centre less half a digit, 4 of 32 pixels
        // to the unit, is where that digit's left edge would be.
        if (c.total <= 0) {
            ASSERT_TRUE(bar.mysteryCoinNumber->enabled());
            // a digit is 8 pixels wide
            after = bar.mysteryCoinNumber->bounds().center.x - 4.0f / 32 - slash.max().x;
        } else {
            after = edge(*bar.totalCoins, false) - slash.max().x;
        }
        // Equal gaps could both be negative, so the overlap is ruled out separately.
        EXPECT_GE(before, 0) << "the found coins run into the slash";
        EXPECT_NEAR(before, after, 1e-4f);
    }
}

// The bar's side borders stand at the edges of the wide view and, in the 4:3 presentation, of
// its narrower view, and go back exactly.
TEST_F(MapTest, TheInfoBarsBordersStandAtTheEdgesOfTheView) {
    OpenMap(TwoWorlds());
    engine::GameObject* left = engine::World::Current().Find("Border Left");
    engine::GameObject* right = engine::World::Current().Find("Border Right");
    ASSERT_TRUE(left && right);
    // Takes half the view's width in pixels, at 32 to the unit: 170 gives edges at 5.3125 units
    // and 128 gives 4. The step lets the bar follow a change of snesMode first.
    auto check = [&](float halfPixels) {
        rt.Step();
        EXPECT_NEAR(left->GetComponent<engine::SpriteRenderer>()->bounds().min().x, -halfPixels / 32, 1e-4f);
        EXPECT_NEAR(right->GetComponent<engine::SpriteRenderer>()->bounds().max().x, halfPixels / 32, 1e-4f);
    };
    check(170);
    gm->snesMode = true;
    check(128);
    // The borders must return from the narrow view as well, so a shift added on each change
    // without being undone would show here.
    gm->snesMode = false;
    check(170);
}

// Opened straight into a world, as on the way back from a level, the map keeps the world's name
// on the bar's top line above the level's.
TEST_F(MapTest, TheShippedMapOpenedInsideAWorldKeepsItsNameOnTheBar) {
    // The name has to be in the game manager before the scene loads; it is what makes the map open
    // inside that world.
    gm->currentWorld = "Grassy Zone";
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    Seconds(0.5f);
    ASSERT_TRUE(WorldMapController::Instance->inWorld);
    LevelInfoBar& bar = *LevelInfoBar::Instance;
    EXPECT_EQ(bar.worldName->text, "GRASSY ZONE");
    EXPECT_EQ(bar.levelName->text, "FIRST STEPS");
    EXPECT_TRUE(bar.LevelHighlighted());
}

// Inside the shipped first world the nodes follow one winding path across the world's land: each
// a road's length from the last, no two hovered at once, not in rows of a grid, all inside the
// view the bar and the 4:3 presentation leave; the ship stands on a node; the figure is drawn
// at its own size, so its outline stays whole.
TEST_F(MapTest, TheShippedWorldsNodesWindAlongAPathAcrossItsLand) {
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    rt.Step();
    World& w = *WorldNamed("Grassy Zone");
    ASSERT_GT(w.levels.size(), 8u);
    std::vector<engine::Vector2> at;
    // Local positions are used, so the checks hold wherever the world itself stands at the time.
    for (const auto& l : w.levels) at.push_back(l->transform().localPosition());
    std::vector<float> rows;
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(w.levels[i]->levelName);
        // 4.0 is half the 4:3 view, 128 pixels at 32 to the unit. The part subtracted leaves a
        // margin for the node's own size.
        EXPECT_LE(std::abs(at[i].x), 4.0f - 0.2f) << "outside the 4:3 view";
        EXPECT_LE(at[i].y, 3.5f - 0.3f);
        EXPECT_GE(at[i].y, -2.0f + 0.3f) << "under the information bar";
        if (i) {
            const float d = (at[i] - at[i - 1]).magnitude();
            EXPECT_GE(d, 0.9f);
            EXPECT_LE(d, 1.6f);
        }
        // Starts at i + 2 because direct neighbours are already kept 0.9 apart, which is more than
        // 2 * 0.42 = 0.84, the distance at which two hover circles would meet.
        for (size_t j = i + 2; j < at.size(); ++j)
            EXPECT_GT((at[i] - at[j]).magnitude(), 2 * 0.42f) << "hovered together with " << w.levels[j]->levelName;
        // Collects the distinct heights, where less than 0.05 apart counts as the same row. A grid
        // would give few rows for many nodes; the path must give more than half as many rows as
        // nodes.
        if (std::none_of(rows.begin(), rows.end(), [&](float y) { return std::abs(y - at[i].y) < 0.05f; }))
            rows.push_back(at[i].y);
    }
    EXPECT_GT(rows.size(), at.size() / 2) << "the nodes stand in rows";
    engine::GameObject* land = nullptr;
    for (engine::Transform* c : w.transform().children())
        if (c->gameObject().name == "Land") land = &c->gameObject();
    ASSERT_NE(land, nullptr);
    auto* picture = land->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    // 340 by 224 pixels is 10.625 by 7 units, and 340 is twice the 170 pixels from the centre to
    // the edge of the wide view.
    EXPECT_GE(picture->sprite->size().x, 340.0f / 32) << "the land covers the wide view";
    EXPECT_GE(picture->sprite->size().y, 224.0f / 32);
    // The ship is looked for under the nodes of all worlds, since it need not be in the first one.
    bool shipOnANode = false;
    for (const engine::Ref<World>& world : LevelList::Instance->worlds)
        for (const auto& l : world->levels)
            for (engine::Transform* c : l->transform().children())
                shipOnANode = shipOnANode || c->gameObject().GetComponent<MapShip>() != nullptr;
    EXPECT_TRUE(shipOnANode);
    const engine::Vector3 scale = MapMouse::Instance->transform().localScale();
    EXPECT_EQ(scale.x, 1.0f);
    EXPECT_EQ(scale.y, 1.0f);
}

// The shipped map: seven icons every 360 / 7 degrees from straight up around the centre, the
// final world's icon in the middle, and every world parked out of view.
TEST_F(MapTest, TheShippedMapPlacesSevenIconsOnTheCircle) {
    std::string error;
    // Before the first frame, so the icons' wobble has not moved them yet.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    const WorldIconPlacer& placer = *WorldIconPlacer::Instance;
    ASSERT_EQ(placer.worldIcons.size(), 7u);
    EXPECT_NEAR(placer.angleSpacing, 51.43f, 0.01f);
    for (size_t i = 0; i < 7; ++i) {
        engine::Vector3 p = placer.worldIcons[i]->transform().position();
        float dx = p.x - placer.centerPt.x, dy = p.y - placer.centerPt.y;
        // With x as the first argument, atan2 measures from straight up and clockwise, which is
        // how the icons are laid out. The factor turns radians into degrees.
        float angle = std::atan2(dx, dy) * 57.29578f;
        // Angles past half a turn come out negative and are brought into 0 to 360. The limit is -1
        // and not 0, so that the first icon, should rounding put it a hair below 0, is not turned
        // into almost 360.
        if (angle < -1) angle += 360;
        EXPECT_NEAR(angle, 51.428571f * static_cast<float>(i), 0.05f) << i;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), placer.radius, 0.05f) << i;
    }
    // One more world than there are icons on the circle: the final world is the eighth.
    ASSERT_EQ(LevelList::Instance->worlds.size(), 8u);
    EXPECT_TRUE(LevelList::Instance->GetWorldByName("Grassy Zone"));
    EXPECT_TRUE(LevelList::Instance->GetWorldByName("Space Zone"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// An icon's opening: no hover for the first 2.35 s (a world unlock runs), hover but no press for
// the next 3 s, then it can be pressed.
TEST_F(MapTest, AnIconOpensWithItsTimedSequence) {
    OpenMap(TwoWorlds());
    World& beach = *WorldNamed("Beach Zone");
    WorldIcon& icon = *beach.worldIcon;
    LevelUnlocker& u = *LevelUnlocker::Instance;
    // The flag is raised by hand, as it would be during an unlock; the icon's sequence has to
    // clear it.
    u.worldUnlocking = true;
    beach.Unlock(true);
    EXPECT_FALSE(icon.unlocked);
    // The waits close in on the two moments from both sides. Input is still blocked at 2.3 s and
    // back at 2.4 s, around 2.35. The icon is still shut at 5.3 s and open at 5.4 s, around 2.35 +
    // 3.
    Seconds(2.3f);
    EXPECT_TRUE(u.worldUnlocking);
    Seconds(0.1f);
    EXPECT_FALSE(u.worldUnlocking) << "input comes back 1 s after the explosion";
    Seconds(2.9f);
    EXPECT_FALSE(icon.unlocked);
    Seconds(0.1f);
    EXPECT_TRUE(icon.unlocked);
    icon.Relock();
    EXPECT_TRUE(beach.locked);
    EXPECT_TRUE(log.Contains("relocking..."));
}

// The storm sizes agree with 1 + 6r rounded up: 0.5 gives exactly 4, and 0.51 gives 4.06 and so 5.
// The digits agree with 4r rounded to the nearest whole number, halves going to the even one:
// 0.375 is 1.5 and gives 2, while 0.625 is 2.5 and also gives 2.
TEST(StarBuilderRules, StormSizesAndShootingStarDigits) {
    const struct {
        float r;
        int storm;
    } storms[] = {{0, 1}, {0.1f, 2}, {0.5f, 4}, {0.51f, 5}, {0.99f, 7}, {1, 7}};
    for (const auto& c : storms) EXPECT_EQ(StarBuilder::StormSize(c.r), c.storm) << c.r;
    const struct {
        float r;
        int digit;
    } digits[] = {{0, 0}, {0.125f, 0}, {0.126f, 1}, {0.375f, 2}, {0.625f, 2}, {0.875f, 4}, {1, 4}};
    for (const auto& c : digits) EXPECT_EQ(StarBuilder::CommitDigit(c.r), c.digit) << c.r;
}

TEST_F(MapTest, TheSameSeedScattersTheSameStarsInsideTheirBox) {
    std::vector<engine::Vector3> first;
    for (int run = 0; run < 2; ++run) {
        // The seed is set again before each sky is created, so both runs draw the same numbers
        // from the start.
        engine::Random::InitState(7);
        engine::GameObject* sky = engine::GameObject::Create("Sky");
        StarBuilder* stars = sky->AddComponent<StarBuilder>();
        // The number of stars has to be set before the first step, in which they are built.
        stars->numStars = 12;
        rt.Step();
        ASSERT_EQ(stars->stars.size(), 12u);
        for (size_t i = 0; i < stars->stars.size(); ++i) {
            engine::Vector3 p = stars->stars[i]->transform().localPosition();
            // A star lying exactly on the upper edge of the box is accepted too, in case Contains
            // leaves that edge out.
            EXPECT_TRUE(stars->starBounds.Contains({p.x, p.y}) || p.x == stars->starBounds.xMax() ||
                        p.y == stars->starBounds.yMax());
            if (run == 0)
                first.push_back(p);
            else
                EXPECT_EQ(p, first[i]);
        }
        // The old sky is removed and a frame run before the next seeding, so that it cannot draw
        // numbers in the second run.
        engine::Destroy(sky);
        rt.Step();
    }
}

TEST_F(MapTest, WhilePausedNoShootingStarIsSpawnedAndTheFirstFrameAfterSpawns) {
    engine::GameObject* sky = engine::GameObject::Create("Sky");
    StarBuilder* stars = sky->AddComponent<StarBuilder>();
    // Without storms, what appears in commits comes from the ordinary timer.
    stars->starstormChance = 0;
    gm->pause = true;
    rt.Run(30);
    EXPECT_TRUE(stars->commits.empty());
    // The timer keeps running down during the pause and stays below 0, which is why the first
    // frame afterwards spawns without another wait.
    EXPECT_LT(stars->commitTimer, 0);
    gm->pause = false;
    rt.Step();
    EXPECT_FALSE(stars->commits.empty());
}

// A ship ends its dive exactly on its target; its flying loop, on its own channel, starts once
// and is not started again while it plays.
TEST_F(MapTest, AnArmadaShipDivesExactlyOntoItsIconAndLoopsItsSoundOnce) {
    OpenMap(TwoWorlds());
    std::string error;
    engine::GameObject* armada = rt.loader().Template("Prefabs/WorldMap/Armada", error);
    ASSERT_NE(armada, nullptr) << error;
    engine::GameObject* copy = engine::Instantiate(*armada);
    // The shipped armada's ship for icon 1, alone, on a channel of its own.
    ArmadaShip* ship = nullptr;
    // The other ships are switched off before the first frame, so they neither fly nor make a
    // sound during the test.
    for (ArmadaShip* s : copy->GetComponentsInChildren<ArmadaShip>())
        if (s->levelNum == 1) ship = s;
        else s->gameObject().SetActive(false);
    ASSERT_NE(ship, nullptr);
    // The object is held separately because the ship switches its own component off at the end of
    // the dive, while place and sprite are still read afterwards.
    engine::GameObject* go = &ship->gameObject();
    ship->slot = 4;
    ship->initalPause = ship->pausePerDestination;
    rt.Step();
    EXPECT_LE(ship->initalPause, 0.0f) << "a ship whose pause is used up starts at once";
    engine::Vector3 target = WorldIconPlacer::Instance->worldIcons[1]->transform().position();
    rt.Run(60);
    AudioManager& am = *gm->am;
    ASSERT_TRUE(am.IsPlaying(4));
    // A second of play on a 0.4 s loop; started again every frame it would stand near 0.
    EXPECT_GT(am.GetChannel(4)->time(), 0.1f) << "the loop was started again";
    // The ship's disabled component is the sign that the dive is over. The target was read
    // beforehand and is compared exactly, without a tolerance.
    ASSERT_TRUE(StepUntil([&] { return !ship->enabled(); }, 600));
    EXPECT_EQ(go->transform().position().x, target.x);
    EXPECT_EQ(go->transform().position().y, target.y);
    EXPECT_FALSE(go->GetComponent<engine::SpriteRenderer>()->enabled());
}

// Carrots come from unlocked levels with their big coin; a game whose cost equals what is left
// opens, leaving 0, and its flag goes into the save at once.
TEST_F(MapTest, CarrotsPayForAGameAtExactlyItsCost) {
    OpenMap(TwoWorlds());
    // One level from each of two worlds, so the total of 2 also shows that carrots are added up
    // across worlds.
    for (const char* file : {"a1", "b1"}) {
        Level* l = Node(file);
        l->bigCoin = true;
    }
    Node("a2")->bigCoin = true;  // locked: does not count
    engine::GameObject* s = engine::GameObject::Create("Satellite");
    MinigameSatellite* sat = s->AddComponent<MinigameSatellite>();
    EXPECT_EQ(sat->GetTotalCarrots(), 2);
    engine::GameObject* w = engine::GameObject::Create("Window");
    MinigameWindow* window = w->AddComponent<MinigameWindow>();
    std::vector<MinigameCard*> cards;
    // Four cards are made by hand, and card and window must refer to each other. The costs are 2 +
    // 5 + 5 + 5 = 17, which is the sum the window reports as differing from 52.
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* c = engine::GameObject::Create("Card");
        c->transform().SetParent(&w->transform(), false);
        MinigameCard* card = c->AddComponent<MinigameCard>();
        card->gameNum = k;
        card->cost = k == 0 ? 2 : 5;
        card->window = window;
        window->games.emplace_back(card);
        cards.push_back(card);
    }
    sat->minigameWindow = window;
    // The step lets the window and cards start before the satellite is clicked; the cost message
    // is already logged by then.
    rt.Step();
    EXPECT_TRUE(log.Contains("GAME COST DOES NOT EQUAL 52! cost:17"));
    sat->Click();
    EXPECT_TRUE(window->inGamesWindow);
    EXPECT_EQ(window->remainingCarrots, 2);
    // The refusal is tried first, while 2 carrots are left. After the purchase below nothing would
    // be left, and it would no longer show the comparison near the limit.
    cards[1]->Click();
    EXPECT_FALSE(cards[1]->unlocked) << "5 carrots cost more than 2";
    // Cost and carrots are both 2, so the comparison must let equality through. Card 0 sets
    // gameUnlockedA in the game manager and in the save data.
    cards[0]->Click();
    EXPECT_TRUE(cards[0]->unlocked);
    EXPECT_TRUE(gm->gameUnlockedA);
    EXPECT_EQ(window->remainingCarrots, 0);
    EXPECT_TRUE(gm->gameData->gameData->gameUnlockedA) << "written into the slot";
    // The window moves in over several frames, so its final place is read after windowAppearing
    // has gone off.
    ASSERT_TRUE(StepUntil([&] { return !window->windowAppearing; }, 300));
    EXPECT_EQ(w->transform().position(), engine::Vector3(0, 0, 0));
}

TEST_F(MapTest, ACardNumberOutsideTheFourGamesStaysLockedAndIsLogged) {
    engine::GameObject* c = engine::GameObject::Create("Card");
    MinigameCard* card = c->AddComponent<MinigameCard>();
    // 4 is the first number past the valid range of 0 to 3. With a cost of 0 the price cannot be
    // what keeps the card locked.
    card->gameNum = 4;
    card->cost = 0;
    rt.Step();
    EXPECT_FALSE(card->unlocked);
    EXPECT_TRUE(log.ContainsSubstring("game number 4, outside 0 to 3"));
    // The number is checked in Unlock as well as at the start, so a direct call does not open the
    // card either.
    card->Unlock();
    EXPECT_FALSE(card->unlocked);
    EXPECT_EQ(card->gameName, "");
}

}  // namespace
}  // namespace world_map_test
