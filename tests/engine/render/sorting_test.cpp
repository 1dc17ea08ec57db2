/*
 * Checks the order in which sprites are drawn, back to front. The scene tests build sprites with
 * MakeSprite, advance the runtime and compare DrawnNames() with the full expected list; a change
 * to a sprite shows only after another step. The last test needs no runtime: it calls DrawsBefore
 * on hand-made keys to pin down what each field decides.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

class Sorting : public RenderFixture {};

TEST_F(Sorting, LayerThenOrderThenFurtherZThenCreation) {
    struct Spec {
        const char* name;
        const char* layer;
        int order;
        float z;
    };
    // Created in this order; drawn back to front.
    const Spec specs[] = {
        {"hud", "Hud", 0, 0},            // a later sorting layer than everything else
        {"front", "Front", -5, 0},       // layer beats order
        {"back", "Back", 100, 0},        // "Back" is the first layer
        {"default b", "Default", 1, 0},  // order within a layer
        {"default a", "Default", 0, 0},
        {"near", "Gameplay", 0, -1},  // same order: nearer (smaller z) draws later
        {"far", "Gameplay", 0, 2},
        {"tie 1", "Gameplay", 0, 0},  // full tie: creation order
        {"tie 2", "Gameplay", 0, 0},
        {"tiles", "Tiles Front", 0, 0},
    };
    for (const Spec& s : specs) MakeSprite(s.name, {0, 0, s.z}, s.layer, s.order);
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"back", "tiles", "default a", "default b", "far", "tie 1",
                                   "tie 2", "near", "front", "hud"}));
}

// The misspelt sprite lands in Default by its own order: 0 puts it before the sprite with order 1,
// and both come before Gameplay although that one was created first. Three frames run so that a
// warning repeated each frame would show in the count.
TEST_F(Sorting, UnknownLayerDrawsAsDefaultAndIsReportedOnce) {
    LogCapture log;
    MakeSprite("gameplay", {}, "Gameplay");
    MakeSprite("typo", {}, "Gamplay", 0);
    MakeSprite("default", {}, "Default", 1);
    rt.Run(3);
    EXPECT_EQ(DrawnNames(), (Names{"typo", "default", "gameplay"}));
    EXPECT_EQ(log.CountEqual("Unknown sorting layer \"Gamplay\"; drawing it as Default"), 1);
}

TEST_F(Sorting, ChangesApplyOnTheNextFrame) {
    SpriteRenderer* a = MakeSprite("a", {});
    MakeSprite("b", {});
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"a", "b"}));
    a->sortingOrder = 1;
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"b", "a"}));
    a->sortingOrder = 0;
    a->sortingLayerName = "Back";
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"a", "b"}));
}

TEST_F(Sorting, CreationOrderOfCopiesFollowsTheirOriginals) {
    SpriteRenderer* a = MakeSprite("a", {});
    MakeSprite("b", {});
    // The copy is made after b, so with everything else equal it draws last, not beside its
    // original.
    GameObject* copy = Instantiate(a->gameObject());
    copy->name = "a copy";
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"a", "b", "a copy"}));
}

TEST(SortKeys, CompareFieldByField) {
    SortKey base{3, 2, 0.5f, 10, 0};
    // Changes one field in a copy of base, so each expectation rests on that field alone. z runs
    // the other way: 0.6 draws before 0.5.
    auto with = [&](auto f) {
        SortKey k = base;
        f(k);
        return k;
    };
    EXPECT_TRUE(DrawsBefore(with([](SortKey& k) { k.layer = 2; }), base));
    EXPECT_TRUE(DrawsBefore(with([](SortKey& k) { k.order = 1; }), base));
    EXPECT_TRUE(DrawsBefore(with([](SortKey& k) { k.z = 0.6f; }), base));
    EXPECT_TRUE(DrawsBefore(with([](SortKey& k) { k.creation = 9; }), base));
    EXPECT_TRUE(DrawsBefore(base, with([](SortKey& k) { k.sub = 1; })));
    // A key must not come before itself, as standard sorting requires of a comparison.
    EXPECT_FALSE(DrawsBefore(base, base));
}

}  // namespace
}  // namespace engine::testing
