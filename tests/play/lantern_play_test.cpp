// The lantern levels played with their solution scripts: a rail platform slid under the hero
// across a gap and a lantern carried on, a cloud that carries him over a pit, a buoy dragged
// across water that drifts back; each is lost without the drags. In easy mode the second-chance
// spawner hands out a lantern ahead of the hero; a buoy without reach is refused, and a map of
// every lantern template loads cleanly.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_level.h"
#include "level/lanterns/ghost_lanturn.h"
#include "level/lanterns/lantern_platforms.h"
#include "level/lanterns/nimbus_platform.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Plays the lantern levels with and without their scripts, then tests the second-chance spawner,
// the check on a buoy's reach and the loading of the templates. The scripted tests sample the
// world in a RunUntil callback and judge the gathered flags and extremes afterwards. The later
// tests step the runtime themselves or edit a map in memory before starting it. Lanterns are
// counted through two helpers that leave out any GhostLanturn sitting on a platform, since
// platforms carry that component too.
constexpr int kMaxFrames = 60 * 60;

// An ASSERT in here ends only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop as well. Without a script the path is empty and the hero gets no input.
void PlayWithSolution(const std::string& level, bool withScript = true) {
    std::string error;
    const std::string script = withScript ? SolutionOf(level) : "";
    ASSERT_TRUE(game_level::Start(LevelPath(level), script, error)) << error;
}

// The lanterns in play (not the templates they are copied from).
std::vector<GhostLanturn*> Lanterns() {
    std::vector<GhostLanturn*> out;
    for (GhostLanturn* g : engine::World::Current().FindObjectsOfType<GhostLanturn>())
        if (!g->gameObject().isTemplate() && !g->GetComponent<PlatformController>())
            out.push_back(g);
    return out;
}

// Counts only loose lanterns. A held rail platform, cloud or other object with a
// PlatformController does not add to the number.
int HeldLanterns() {
    int n = 0;
    for (GhostLanturn* g : engine::World::Current().FindObjectsOfType<GhostLanturn>())
        if (g->held && !g->GetComponent<PlatformController>()) ++n;
    return n;
}

TEST_F(PlayTest, ARailPlatformSlidUnderTheHeroCarriesHimOverTheGapAndALanternIsCarriedOn) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("lanterns/rail_gap.tmj"));
    bool rodeHeld = false;
    int mostHeld = 0;
    float lanternFrom = 0, lanternFarthest = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            // Both must be true in the same frame: riding a platform that has been let go, or
            // holding one without the hero on it, does not count.
            if (auto* rail = engine::FindObjectOfType<ConstructionPlatform>())
                rodeHeld = rodeHeld || (rail->playerIsPassenger && rail->lanturn->held);
            mostHeld = std::max(mostHeld, HeldLanterns());
            for (GhostLanturn* g : engine::World::Current().FindObjectsOfType<GhostLanturn>()) {
                if (!g->held || g->GetComponent<PlatformController>()) continue;
                // Zero stands for "no lantern held yet", so the start is the x of the first held
                // frame. A lantern first held at x 10 would have to be carried beyond x 15 to
                // pass.
                if (lanternFrom == 0) lanternFrom = g->transform().position().x;
                lanternFarthest = std::max(lanternFarthest, g->transform().position().x);
            }
        },
        kMaxFrames));
    EXPECT_TRUE(rodeHeld) << "the hero never rode the held rail platform";
    // Fails at 0, when no loose lantern was ever held, and at 2, when two were held at once.
    EXPECT_EQ(mostHeld, 1);
    EXPECT_GT(lanternFarthest - lanternFrom, 5) << "the lantern was not carried on";
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, TheHeroRidesTheHeldCloudOverThePitAndHopsOffOnTheFarSide) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("lanterns/cloud_carry.tmj"));
    bool rode = false, bubbled = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            // Riding is over by the time the level is won, so the state is caught while it lasts.
            rode = rode || hero().state == "ridingnimbus";
            bubbled = bubbled || hero().state == "easyBubble";
        },
        kMaxFrames));
    EXPECT_TRUE(rode) << "the hero never rode the cloud";
    EXPECT_FALSE(bubbled);
    EXPECT_TRUE(session().won());
}

TEST_F(PlayTest, TheBellRingsAsTheHeroBoardsTheBuoyWhichDriftsBackOnceHeHasLeftIt) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("lanterns/buoy_crossing.tmj"));
    bool rang = false;
    float farthest = 0;
    Buoy* buoy = nullptr;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            // Looked up once and kept, because the checks after the run still read the buoy's
            // position and its start.
            if (!buoy) buoy = engine::FindObjectOfType<Buoy>();
            if (auto* bell = engine::FindObjectOfType<BuoyBell>()) rang = rang || bell->playerOn;
            if (buoy) farthest = std::max(farthest, buoy->transform().position().x);
        },
        kMaxFrames));
    ASSERT_NE(buoy, nullptr);
    EXPECT_TRUE(rang) << "the bell never rang";
    // The farthest x must match the limit from both sides: with a start of 5 and a reach of 6 it
    // has to lie within 0.01 of 11, so stopping short and overshooting both fail.
    EXPECT_NEAR(farthest, buoy->startingX + buoy->maxDist, 0.01f) << "dragged to its reach";
    // Reads where the buoy is at the end of the run, while the line above uses the farthest point
    // it got to.
    EXPECT_LT(buoy->transform().position().x - buoy->startingX, 1) << "it drifted back";
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, WithoutTheDragsTheLanternLevelsAreLost) {
    for (const char* level :
         {"lanterns/rail_gap.tmj", "lanterns/cloud_carry.tmj", "lanterns/buoy_crossing.tmj"}) {
        SCOPED_TRACE(level);
        Fresh();
        ASSERT_NO_FATAL_FAILURE(PlayWithSolution(level, false));
        bool fell = false;
        // Falling shows up as the bubble or as death, and either is accepted. The result of the
        // run is ignored because these levels are not meant to be won.
        game_level::RunUntil(
            true,
            [&] { fell = fell || hero().state == "easyBubble" || hero().state == "death"; },
            20 * 60);
        EXPECT_TRUE(fell);
        EXPECT_FALSE(session().won());
    }
}

TEST_F(PlayTest, EnteringTheBubbleGivesALanternAtTheNearestSpawnPointAheadOfTheHero) {
    std::string error;
    const std::string level = std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/lantern_spawn.tmj";
    ASSERT_TRUE(game_level::Start(level, "", error)) << error;
    float bubbledAt = 0;
    // Stepping by hand lets the ASSERT below end the whole test; in a RunUntil callback it would
    // leave only the callback. The loop stops in the first bubble frame, when bubbledAt is no
    // longer 0, or after 1200 frames.
    for (int i = 0; i < 20 * 60 && bubbledAt == 0; ++i) {
        rt().Step();
        if (hero().state == "easyBubble")
            bubbledAt = hero().transform().position().x;
        else
            ASSERT_TRUE(Lanterns().empty()) << "a lantern before the bubble, frame " << i;
    }
    ASSERT_NE(bubbledAt, 0) << "the hero never entered the bubble";
    // Gives the lantern two frames to appear before it is counted.
    rt().Run(2);
    auto lanterns = Lanterns();
    // Must stay an ASSERT, since the next check reads element 0. With the hero at x 10, the points
    // at 4.5 and 8.5 lie behind him and 12.5 is the one left.
    ASSERT_EQ(lanterns.size(), 1u);
    // The spawner's points lie at 4.5, 8.5 and 12.5; the hero floats up from the pit at 8 to 11.
    EXPECT_NEAR(lanterns[0]->transform().position().x, 12.5f, 0.01f) << "hero at " << bubbledAt;
    // Two more seconds would show a spawner that keeps handing out lanterns.
    rt().Run(120);
    EXPECT_EQ(Lanterns().size(), 1u)
        << "one lantern for one entry into the bubble";
}

TEST_F(PlayTest, ABuoyWithoutReachIsRefusedWithTheMapTheObjectAndTheField) {
    // Zero is the edge of the refused range and -1 lies beyond it. The map is read again for each
    // value because StartMap takes it over by move.
    for (float reach : {0.0f, -1.0f}) {
        SCOPED_TRACE(reach);
        Fresh();
        engine::TiledMap map;
        std::string mapDir, error;
        ASSERT_TRUE(
            engine::ReadTiledMap(LevelPath("lanterns/buoy_crossing.tmj"), map, mapDir, error))
            << error;
        // Changes the property in the loaded copy only, so the level file stays as it is.
        for (engine::TiledLayer& l : map.layers)
            for (engine::TiledObject& o : l.objects)
                for (engine::TiledProperty& p : o.properties.list)
                    if (p.name == "Buoy.maxDist") p.value = reach;
        EXPECT_FALSE(game_level::StartMap(std::move(map), mapDir, "", error));
        // The whole line reads clean, from the map's name on.
        EXPECT_EQ(error.rfind("buoy_crossing.tmj: object \"Buoy\"", 0), 0u) << error;
        // The start of the message names the map and the object; this part names the field and its
        // rule.
        EXPECT_NE(error.find("maxDist must be above 0"), std::string::npos) << error;
    }
}

TEST_F(PlayTest, AMapOfEveryLanternTemplateLoadsAndRunsWithoutAnErrorLine) {
    const char* templates[] = {"Ghost_Lantern",    "Flying_Lantern", "Lantern_Spawner",
                               "Hold_One_Lantern", "Lantern_Platform", "Rail_Platform",
                               "Buoy",             "Cloud_Ride"};
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(LevelPath("first_steps.tmj"), map, mapDir, error)) << error;
    // Points into map.layers, so it is good only until the map is moved into StartMap. Adding
    // objects grows the layer's own list and leaves the pointer valid.
    engine::TiledLayer* objects = nullptr;
    for (engine::TiledLayer& l : map.layers)
        if (l.kind == engine::TiledLayer::Kind::Objects) objects = &l;
    ASSERT_NE(objects, nullptr);
    // Ids run from 1000 to 1007, and x from 96 in steps of 64 up to 544, so the eight objects
    // share neither an id nor a place.
    int id = 1000;
    float x = 96;
    for (const char* t : templates) {
        engine::TiledObject o;
        o.id = id++;
        o.name = t;
        o.className = std::string("Prefabs/Lanterns/") + t;
        o.shape = engine::TiledShape::Point;
        o.x = x;
        o.y = 32;
        x += 64;
        objects->objects.push_back(o);
    }
    // Set up before StartMap so that errors logged while loading are counted along with those from
    // the 240 frames after it.
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), mapDir, "", error)) << error;
    rt().Run(240);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (const char* cls : {"GhostLanturn", "GhostLanturnObj", "GhostLight", "HoldOnlyOneLanturn",
                            "GiveLanturnOnSecondChance", "GrabFlyingLanturn",
                            "GhostLanturnPlatform", "ConstructionPlatform", "Buoy", "BuoyBell",
                            "NimbusPlatform"})
        EXPECT_NE(engine::TypeRegistry::Get().Find(cls), nullptr) << cls;
}

}  // namespace
}  // namespace play_test
