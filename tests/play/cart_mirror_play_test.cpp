// The cart and mirror levels played by their solution scripts: the hero rides the cart over
// track drawn across a pit, and a mirror pair carries him through a wall too high to jump.
#include <cmath>

#include "engine/object/world.h"
#include "level/cart/mine_cart.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Plays two levels with a per-frame callback that watches the hero and sets flags, then checks the
// flags after the run. Winning alone would not show how he crossed, so the flags record the
// crossing itself: the cart on its track above the pit, or the hero vanished and not seen inside
// the wall. One level is also run without input to show that the cart alone does not win it.
constexpr int kMaxFrames = 60 * 60;

std::string Solution(const std::string& level) {
    // Cuts the four characters of ".tmj", so "tools/cart_gap.tmj" becomes "tools/cart_gap.input";
    // the name must end in an extension of that length.
    return LevelPath(level.substr(0, level.size() - 4) + ".input");
}

// Gives the first active cart not marked for destruction, or null. Callers look it up anew in each
// frame, so they hold no pointer to a cart that has since gone.
MineCart* LiveCart() {
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->destroyRequested() && go->activeInHierarchy())
            if (auto* c = go->GetComponent<MineCart>()) return c;
    return nullptr;
}

int LiveNamed(const std::string& name) {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name == name && !go->destroyRequested()) ++n;
    return n;
}

TEST_F(PlayTest, TheHeroRidesTheCartOverTrackDrawnAcrossThePit) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/cart_gap.tmj"), Solution("tools/cart_gap.tmj"),
                                  error))
        << error;
    // The pit runs from x 10 to 13.5 at ground height 1.
    bool rodeOverThePit = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            MineCart* cart = LiveCart();
            if (!cart || !cart->playerRiding || !Player::Instance) return;
            const engine::Vector3 c = cart->transform().position();
            // The x range lies inside the pit's edges, so a cart still on the ground at either
            // side does not count. The height must be between 0.92 and 1.02: a cart falling
            // through 0.8 is no ride.
            if (c.x > 10.5f && c.x < 13 && std::fabs(c.y - 0.97f) < 0.05f && cart->onTrack &&
                Player::Instance->state == "ridingCart")
                rodeOverThePit = true;
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_TRUE(rodeOverThePit);
    EXPECT_EQ(LiveNamed("TRACK"), 1);
}

TEST_F(PlayTest, WithoutTrackTheCartCarriesTheHeroIntoThePit) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/cart_gap.tmj"), "", error)) << error;
    bool rode = false;
    game_level::RunUntil(
        true, [&] { rode = rode || (LiveCart() && LiveCart()->playerRiding); }, 60 * 15);
    EXPECT_TRUE(rode);
    EXPECT_FALSE(session().won());
    EXPECT_NE(hero().state, "ridingCart");
}

TEST_F(PlayTest, AMirrorPairCarriesTheHeroThroughTheWall) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/mirror_wall.tmj"),
                                  Solution("tools/mirror_wall.tmj"), error))
        << error;
    // The wall stands from x 10 to 11.
    bool vanished = false, turned = false, seenInTheWall = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            Player& h = hero();
            const float x = h.transform().position().x, s = h.transform().localScale().x;
            if (s == 0) vanished = true;
            if (h.facing < 0) turned = true;
            // The wall is widened by 0.4 on both sides. At x 10.5 and height 2 a hero of scale 0.5
            // counts as seen, one shrunk to 0 does not.
            if (x > 9.6f && x < 11.4f && s > 0.05f && h.transform().position().y < 5)
                seenInTheWall = true;
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_TRUE(vanished);
    EXPECT_FALSE(turned) << "the wall turned him back";
    EXPECT_FALSE(seenInTheWall);
}

}  // namespace
}  // namespace play_test
