/*
 * Checks the geometry that line and tilemap components hand to the render system, and the cell
 * bookkeeping of the tilemap itself. A test builds objects in the fixture's runtime, then either
 * collects one camera's view into a DrawList and reads the vertices, or steps a frame and reads
 * what the null backend recorded. Collect replaces the list's earlier contents, so a test can
 * change a component and collect into the same list again. The last two tests load a map from
 * scene text and wake it before reading tiles.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/tilemap.h"
#include "engine/render/tilemap_renderer.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class Lines : public RenderFixture {};

TEST_F(Lines, StripFollowsPointsWithBlendedWidthAndColour) {
    GameObject* go = GameObject::Create("rope");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    DrawList list;
    // Collect runs without a frame step here, so the vertices can be read directly instead of
    // through the null backend's draw records.
    rt.GetSystem<RenderSystem>().Collect(*camera, list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].indexCount, 12u);  // two segments
    const auto& v = list.vertices();
    // Three points give two vertices each, so the two segments share the pair at the corner.
    // Separate quads would give eight.
    ASSERT_EQ(v.size(), 6u);
    // First point: width 0.2 across a segment along +x.
    EXPECT_NEAR(v[0].y, -0.1f, 1e-5f);
    // The width is split evenly about the line: 0.2 puts one vertex 0.1 below the point and one
    // 0.1 above.
    EXPECT_NEAR(v[1].y, 0.1f, 1e-5f);
    // Last point: width 0.6 across a segment along +y.
    EXPECT_NEAR(std::abs(v[4].x - v[5].x), 0.6f, 1e-5f);
    EXPECT_EQ(v[0].color, PackColor(Color::red()));
    EXPECT_EQ(v[5].color, PackColor(Color::blue()));
    // Stretch: u runs 0..1 along the length; the corner is halfway.
    EXPECT_NEAR(v[2].u, 0.5f, 1e-5f);
    EXPECT_NEAR(v[4].u, 1.0f, 1e-5f);

    line->textureMode = LineTextureMode::Tile;
    rt.GetSystem<RenderSystem>().Collect(*camera, list);
    // The two segments are 2 units long each, so the last pair of vertices has u = 4 where Stretch
    // gave 1.
    EXPECT_NEAR(list.vertices()[4].u, 4.0f, 1e-5f);  // once per world unit
}

TEST_F(Lines, LocalSpaceFollowsTheObject) {
    GameObject* go = GameObject::Create("rope");
    go->transform().SetPosition({1, 1, 0});
    go->transform().SetLocalScale({2, 2, 1});
    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    DrawList list;
    rt.GetSystem<RenderSystem>().Collect(*camera, list);
    ASSERT_EQ(list.vertices().size(), 4u);
    // The point (1, 0) is scaled by 2 and then moved by 1, giving x = 3.
    EXPECT_NEAR(list.vertices()[2].x, 3, 1e-5f);
    // The line lies at world y = 1 and its lower edge is 0.05 beneath it. No width is set in this
    // test, so the value also depends on the component's default.
    EXPECT_NEAR(list.vertices()[2].y, 0.95f, 1e-5f);

    // The list still holds the strip from the collect above, so the empty result also shows that
    // old items are dropped.
    line->SetPositionCount(1);
    rt.GetSystem<RenderSystem>().Collect(*camera, list);
    EXPECT_TRUE(list.items().empty());  // one point is no line
}

class Tilemaps : public RenderFixture {};

TEST_F(Tilemaps, TilesGrowTheGridAndConvertCells) {
    GameObject* go = GameObject::Create("map");
    // The offset keeps world positions and cell numbers apart, so a conversion that ignored the
    // transform would fail below.
    go->transform().SetPosition({-2, -1, 0});
    auto* map = go->AddComponent<Tilemap>();
    auto tile = Resources::Load<Sprite>("sprites/engine/tiles#tile 2");
    map->SetTile({0, 0}, tile);
    map->SetTile({-3, 4}, tile);
    EXPECT_EQ(map->tileCount(), 2);
    // The block spans both tiles: x from -3 to 0 is 4 columns and y from 0 to 4 is 5 rows.
    EXPECT_EQ(map->cellMin(), (Vector2Int{-3, 0}));
    EXPECT_EQ(map->cellCount(), (Vector2Int{4, 5}));
    EXPECT_EQ(map->GetTile({-3, 4}), tile);
    // This cell is inside the block but was never set, while the next one is far outside it. Both
    // must read as empty.
    EXPECT_FALSE(map->HasTile({-2, 4}));
    EXPECT_FALSE(map->HasTile({100, 100}));
    EXPECT_EQ(map->WorldToCell({-1.5f, -0.5f, 0}), (Vector2Int{0, 0}));
    // Relative to the map this is (-0.5, -0.5), which must round down to -1. Truncating towards
    // zero would put it in cell (0, 0).
    EXPECT_EQ(map->WorldToCell({-2.5f, -1.5f, 0}), (Vector2Int{-1, -1}));
    // The centre of cell (1, 1) is (1.5, 1.5) in the map's space, and adding (-2, -1) gives (-0.5,
    // 0.5).
    EXPECT_EQ(map->GetCellCenterWorld({1, 1}), (Vector3{-0.5f, 0.5f, 0}));
    uint32_t v = map->version();
    // Setting a null tile erases the cell. The version must rise for that as well as for an added
    // tile.
    map->SetTile({0, 0}, nullptr);
    EXPECT_GT(map->version(), v);
    EXPECT_EQ(map->tileCount(), 1);
    map->ClearAllTiles();
    EXPECT_EQ(map->tileCount(), 0);
}

// Tiles set one by one in any order (rows upwards, downwards, columns leftwards) all stay in
// their cells while the grid grows with room to spare; the block stays the tiles' bounds.
TEST_F(Tilemaps, GrowingInEveryDirectionKeepsEveryTile) {
    auto tile = Resources::Load<Sprite>("sprites/engine/tiles#tile 2");
    auto other = Resources::Load<Sprite>("sprites/engine/tiles#tile 1");
    // The signs of the steps along x and y, so one pair of loops can grow the map towards each of
    // the four corners.
    struct Order {
        int dx, dy;
    };
    for (Order o : {Order{1, 1}, Order{-1, -1}, Order{1, -1}, Order{-1, 1}}) {
        GameObject* go = GameObject::Create("map");
        auto* map = go->AddComponent<Tilemap>();
        const int n = 40;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                map->SetTile({i * o.dx, j * o.dy}, (i + j) % 3 == 0 ? other : tile);
        EXPECT_EQ(map->tileCount(), n * n);
        EXPECT_EQ(map->cellCount(), (Vector2Int{n, n}));
        // Growing in the negative direction fills cells 0 down to -39, so the minimum is 1 - 40 =
        // -39.
        EXPECT_EQ(map->cellMin(), (Vector2Int{o.dx > 0 ? 0 : 1 - n, o.dy > 0 ? 0 : 1 - n}));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(map->GetTile({i * o.dx, j * o.dy}), (i + j) % 3 == 0 ? other : tile)
                    << i << ", " << j;
        EXPECT_FALSE(map->HasTile({n * o.dx, 0})) << "spare room holds no tile";
        int seen = 0;
        // The range reaches far past the block on every side. The count matches only if empty
        // cells and spare room are passed over.
        map->ForEachTile({-1000, -1000}, {1000, 1000},
                         [&](Vector2Int, const Sprite&, Color) { ++seen; });
        EXPECT_EQ(seen, n * n);
    }
}

// Cells too far apart for one map are left out with one line, not one line per cell.
TEST_F(Tilemaps, CellsBeyondTheCapAreToldOnce) {
    GameObject* go = GameObject::Create("far");
    auto* map = go->AddComponent<Tilemap>();
    auto tile = Resources::Load<Sprite>("sprites/engine/tiles#tile 2");
    map->SetTile({0, 0}, tile);
    LogCapture log;
    // A hundred different cells are refused, yet one error is expected and the tile already placed
    // must survive.
    for (int i = 0; i < 100; ++i) map->SetTile({5000 + i, 5000}, tile);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(map->tileCount(), 1);
    map->SetTile({10, 10}, tile);  // near cells still come in
    EXPECT_EQ(map->tileCount(), 2);
}

TEST_F(Tilemaps, RendererDrawsVisibleTilesTintedByMapAndTile) {
    GameObject* go = GameObject::Create("map");
    auto* map = go->AddComponent<Tilemap>();
    auto* tr = go->AddComponent<TilemapRenderer>();
    tr->sortingLayerName = "Tiles";
    auto sheet = Resources::Load<SpriteSheet>("sprites/engine/tiles");
    // Masking with 7 keeps the index in 0 to 7 for negative columns too: -100 & 7 is 4 and -1 & 7
    // is 7, where the remainder operator could give a negative index.
    for (int x = -100; x < 100; ++x)
        map->SetTile({x, 0}, sheet->sprites()[static_cast<size_t>(x & 7)]);
    map->color = {1, 1, 1, 0.5f};
    map->SetColor({0, 0}, Color::red());
    rt.Step();
    // The visible tiles share one draw although they use different sprites of the sheet.
    ASSERT_EQ(null().draws().size(), 1u);
    // The camera sees about 12 x 7 units: only those columns (plus a margin) are drawn.
    EXPECT_GE(null().draws()[0].quads, 12);
    EXPECT_LE(null().draws()[0].quads, 16);
    EXPECT_EQ(null().draws()[0].key.layer, 1);

    DrawList list;
    rt.GetSystem<RenderSystem>().Collect(*camera, list);
    // Cell (0, 0)'s tile is centred on (0.5, 0.5) and 1 unit wide (8 pixels at 8 per unit).
    bool found = false;
    // A quad is four consecutive vertices. The wanted one is found by its first corner at the
    // origin, so the test does not depend on the order of the quads.
    for (size_t i = 0; i + 3 < list.vertices().size(); i += 4) {
        const Vertex& a = list.vertices()[i];
        if (std::abs(a.x) < 1e-5f && std::abs(a.y) < 1e-5f) {
            found = true;
            EXPECT_NEAR(list.vertices()[i + 2].x, 1, 1e-5f);
            // The tints multiply: the tile's red with alpha 1 times the map's white with alpha 0.5
            // gives red at alpha 0.5.
            EXPECT_EQ(a.color, PackColor({1, 0, 0, 0.5f}));
        }
    }
    // Without this, the checks inside the loop would pass unnoticed when no quad starts at the
    // origin.
    EXPECT_TRUE(found);
}

// The quads are kept between frames; every change that moves or tints a tile shows at once.
TEST_F(Tilemaps, KeptQuadsFollowTilesTintTransformAndCellSize) {
    GameObject* go = GameObject::Create("map");
    auto* map = go->AddComponent<Tilemap>();
    go->AddComponent<TilemapRenderer>();
    auto tile = Resources::Load<Sprite>("sprites/engine/tiles#tile 2");
    map->SetTile({0, 0}, tile);
    map->SetTile({1, 0}, tile);
    DrawList list;
    // Refills the shared list and returns the number of quads, so reads of the list after a call
    // see the state at that call.
    auto collect = [&] {
        rt.GetSystem<RenderSystem>().Collect(*camera, list);
        return list.vertices().size() / 4;
    };
    auto corner = [&](size_t quad) { return Vector2{list.vertices()[quad * 4].x, list.vertices()[quad * 4].y}; };
    EXPECT_EQ(collect(), 2u);
    EXPECT_EQ(corner(1), (Vector2{1, 0}));
    EXPECT_EQ(collect(), 2u) << "a second frame draws the same";

    map->SetTile({2, 0}, tile);
    EXPECT_EQ(collect(), 3u);
    map->SetColor({0, 0}, Color::red());
    collect();
    EXPECT_EQ(list.vertices()[0].color, PackColor(Color::red()));
    map->color = {1, 1, 1, 0.5f};
    collect();
    EXPECT_EQ(list.vertices()[0].color, PackColor({1, 0, 0, 0.5f}));
    // The item carries the map's tint alone, while the vertex colour above already combines it
    // with the tile's.
    EXPECT_EQ(list.items()[0].color, (Color{1, 1, 1, 0.5f}));
    go->transform().SetPosition({-1, 0, 0});
    collect();
    EXPECT_EQ(corner(0), (Vector2{-1, 0}));
    map->cellSize = {2, 2};
    collect();
    // The tile keeps its size of 1 when cells grow to 2. In world space the anchor is at -1 + 1.5
    // * 2 = 2 and 0.5 * 2 = 1, and taking off half a tile gives (1.5, 0.5).
    EXPECT_EQ(corner(1), (Vector2{1.5f, 0.5f}));  // cell 1's anchor at x 3, less the half tile
    map->tileAnchor = {0, 0};
    collect();
    // With the anchor at the cell's own corner, cell 1 starts at world (1, 0), and half a tile
    // less is (0.5, -0.5).
    EXPECT_EQ(corner(1), (Vector2{0.5f, -0.5f}));
    map->ClearAllTiles();
    EXPECT_EQ(collect(), 0u);
}

TEST_F(Tilemaps, SceneListsTilesBottomRowFirst) {
    // Six indices fill three columns from x = -1 and two rows from y = 0. The first three are the
    // bottom row, and -1 leaves its cell empty.
    const char* scene = R"({ "objects": [ { "id": 1, "name": "Level", "components": [
        { "type": "Tilemap", "fields": { "sheet": "sprites/engine/tiles", "origin": [-1, 0], "size": [3, 2],
                                        "tiles": [0, -1, 1, 7, 7, 9] } },
        { "type": "TilemapRenderer", "fields": { "sortingLayerName": "Tiles" } } ] } ] })";
    std::vector<GameObject*> roots;
    std::string error;
    LogCapture log;
    // The load succeeds despite the index that the sheet lacks. That tile is reported and skipped.
    ASSERT_TRUE(rt.loader().LoadText(scene, "level.json", 0, roots, error)) << error;
    rt.world().Wake(roots);
    auto* map = roots[0]->GetComponent<Tilemap>();
    EXPECT_EQ(map->GetTile({-1, 0})->name(), "tile 0");
    EXPECT_FALSE(map->HasTile({0, 0}));
    EXPECT_EQ(map->GetTile({1, 0})->name(), "tile 1");
    EXPECT_EQ(map->GetTile({0, 1})->name(), "tile 7");
    EXPECT_FALSE(map->HasTile({1, 1}));  // 9 is not in the sheet
    EXPECT_TRUE(log.ContainsSubstring("tile 9 is not in sprites/engine/tiles"));
    // Six entries less the empty one and the unknown one.
    EXPECT_EQ(map->tileCount(), 4);
}

TEST_F(Tilemaps, AMissingSheetIsOneLineNotOnePerTile) {
    const char* scene = R"({ "objects": [ { "id": 1, "name": "Level", "components": [
        { "type": "Tilemap", "fields": { "sheet": "sprites/engine/no_such_sheet", "size": [3, 2],
                                        "tiles": [0, 1, 2, 3, 4, 5] } } ] } ] })";
    std::vector<GameObject*> roots;
    std::string error;
    LogCapture log;
    ASSERT_TRUE(rt.loader().LoadText(scene, "level.json", 0, roots, error)) << error;
    rt.world().Wake(roots);
    // All six indices need the sheet that cannot be loaded, but the failure is reported once and
    // loading the scene still succeeds.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("sprites/engine/no_such_sheet.json"));
    EXPECT_EQ(roots[0]->GetComponent<Tilemap>()->tileCount(), 0);
}

}  // namespace
}  // namespace engine::testing
