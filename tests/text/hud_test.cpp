// The sprite-digit number, the HUD root's positions, the coins against the level's tracker and
// the second-chance icon, each loaded from the shipped templates.
#include <gtest/gtest.h>

#include <string>

#include "core/flow/level_coins.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/anim/anim_types.h"
#include "engine/render/sprite_renderer.h"
#include "level/register_level_types.h"
#include "player/hero/player.h"
#include "text/hud.h"
#include "text/hud/coin.h"
#include "text/hud/number.h"
#include "text/hud/second_chance_icon.h"
#include "text_world.h"

namespace {

// Loads numbers, the HUD, coins and the second-chance icon into a HudWorld, steps it and checks
// what is shown or counted. HudWorld registers the component types in its constructor, before a
// test can load a template that uses them. For numbers, Digits supplies the sprite list,
// MakeNumber builds the component from it, and Shown turns the sprites back into a string that can
// be compared. The other tests call StartGame first and reach HUD, LevelCoins and Player through
// their static Instance.
std::string Digits() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += std::string(i ? ", " : "") + "\"sprites/tools/tools#num " + std::to_string(i) + "\"";
    return "[" + s + "]";
}

// One character per holder: ' ' empty, a digit, 'i' the unlimited (or minus) sign.
std::string Shown(const Number& n) {
    std::string out;
    // The characters follow the order of the holders, not the order on screen, so a number that
    // runs right to left reads backwards here.
    for (const auto& sr : n.digits) {
        // Whether the holder is enabled is asked first, so a sprite on a disabled holder does not
        // count as shown.
        if (!sr->enabled()) {
            out += ' ';
            continue;
        }
        if (sr->sprite == n.infinity) {
            out += 'i';
            continue;
        }
        // A sprite that is none of the ten digits stays '?', so the comparison fails visibly
        // instead of passing as a blank.
        char c = '?';
        for (size_t d = 0; d < n.numbers.size(); ++d)
            if (sr->sprite == n.numbers[d]) c = static_cast<char>('0' + d);
        out += c;
    }
    return out;
}

struct HudWorld : TextWorld {
    HudWorld() {
        // The base class is fully built at this point, and the test body has not started yet.
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimTypes();
        RegisterPlayerTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
    }

    Number& MakeNumber(int maxNumber, bool zeroEmpty, bool allowNegative, bool leftToRight,
                       const std::string& extra = "") {
        // extra goes in directly after the digit list, inside "fields", so it has to begin with a
        // comma.
        auto roots = Load(R"({"objects": [{"name": "N", "components": [{"type": "Number",
            "fields": {"maxNumber": )" + std::to_string(maxNumber) +
                          ", \"zeroEmptyDigits\": " + (zeroEmpty ? "true" : "false") +
                          ", \"allowNegative\": " + (allowNegative ? "true" : "false") +
                          ", \"leftToRight\": " + (leftToRight ? "true" : "false") +
                          R"(, "infinity": "sprites/tools/tools#num inf", "numbers": )" +
                          Digits() + extra + "}}]}]}");
        return *roots.at(0)->GetComponent<Number>();
    }

    // Copies of the coin template, the effect the cases spawn.
    int CountCoins() {
        int n = 0;
        // The world's list can also hold templates and objects that are waiting to be destroyed;
        // neither counts as a spawned copy.
        for (engine::GameObject* go : rt.world().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->GetComponent<Coin>()) ++n;
        return n;
    }
};

class HudTest : public ::testing::Test, public HudWorld {};

TEST_F(HudTest, NumbersFillTheirHoldersAsDecided) {
    // The length of maxNumber sets the number of holders: 9 gives one, 99 two and 999 three. A
    // minus sign uses up one of them, so -123 on two holders leaves room for one digit and shows
    // the sign and 9. Without allowNegative, -1 stands for unlimited.
    struct Case {
        int maxNumber;
        bool zeroEmpty, allowNegative, leftToRight;
        int value;
        const char* shown;
    } cases[] = {
        {99, true, false, true, 7, "07"},
        {99, false, false, true, 7, " 7"},
        {9, false, false, true, 0, "0"},      // the last holder is never emptied
        {99, false, false, true, 0, " 0"},
        {999, false, false, true, 105, "105"},  // an inner zero follows a digit
        {99, true, false, true, -1, "i "},    // the unlimited sign, first holder only
        {99, true, false, true, 123, "99"},   // too long: the most the holders show
        {999, true, true, true, -5, "i05"},   // the sign leads, zeros follow it
        {999, false, true, true, -5, " i5"},
        {99, true, true, true, -123, "i9"},
        {99, true, false, false, 42, "24"},   // right to left: the units sit at the origin
    };
    for (const Case& c : cases) {
        Number& n = MakeNumber(c.maxNumber, c.zeroEmpty, c.allowNegative, c.leftToRight);
        n.number = c.value;
        rt.Step();
        EXPECT_EQ(Shown(n), c.shown) << c.value << " on max " << c.maxNumber;
        // currentNumber keeps the value as it was set, even when the holders cannot show it: 123
        // stays 123 although 99 is drawn.
        EXPECT_EQ(n.currentNumber, c.value);
    }
}

TEST_F(HudTest, OnlyChangedDigitsSparkleAndNotOnTheFirstDraw) {
    StartGame();
    // The coin template serves as the particle, so CountCoins tells how many effects were spawned.
    Number& n = MakeNumber(99, true, false, true,
                           R"(, "numberUpdateParticle": {"template": "Prefabs/Coin"})");
    n.number = 19;
    rt.Step();
    EXPECT_EQ(CountCoins(), 0);
    n.number = 18;
    rt.Step();
    // The counts add up over the test, as the coins stay in the world. From 19 to 18 one digit
    // changes, which makes 1; from 18 to 20 both change, which makes 3.
    EXPECT_EQ(CountCoins(), 1);
    n.number = 20;
    rt.Step();
    EXPECT_EQ(CountCoins(), 3);
    rt.Step();  // the same value draws nothing again
    EXPECT_EQ(CountCoins(), 3);
}

TEST_F(HudTest, HiddenOrDormantNumbersWaitAndDrawAtOnceWhenBack) {
    Number& n = MakeNumber(99, true, false, true);
    n.number = 5;
    rt.Step();
    n.HideShow(false);
    n.number = 42;
    rt.Step();
    // The step with 42 draws nothing while the number is hidden; the holders stay empty.
    EXPECT_EQ(Shown(n), "  ");
    n.HideShow(true);
    // No step in between: HideShow(true) draws the waiting value itself, so the old 5 is not seen
    // for a frame.
    EXPECT_EQ(Shown(n), "42");
    n.Disable();
    // Disable gives up the holders altogether, and Enable has to build them again before it can
    // draw the 3 that was set meanwhile.
    EXPECT_TRUE(n.digits.empty());
    n.number = 3;
    rt.Step();
    n.Enable();
    EXPECT_EQ(Shown(n), "03");
    EXPECT_EQ(n.GetDigits().size(), 2u);
}

TEST_F(HudTest, TheHudHidesSevenUpAndTheHideSettingKeepsItHiddenButShowsSingleParts) {
    GameManager* gm = StartGame();
    Load(R"({"objects": [{"template": "Prefabs/HUD"}]})");
    HUD* hud = HUD::Instance.get();
    ASSERT_TRUE(hud);
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->transform().SetParent(&hud->transform(), false);
    hud->timeBar = bar;

    hud->Hide();
    // Hiding moves the root up by 7 and deactivates nothing, so its children can still be placed
    // and shown one by one.
    EXPECT_EQ(hud->transform().localPosition(), (engine::Vector3{0, 7, 0}));
    hud->Show();
    EXPECT_EQ(hud->transform().localPosition(), (engine::Vector3{0, 0, 0}));

    // With this setting on, Show leaves the root at 7, as the next check proves.
    gm->hideHud = true;
    hud->Hide();
    hud->Show();
    EXPECT_EQ(hud->transform().localPosition(), (engine::Vector3{0, 7, 0}));
    hud->ShowOnlyBar();
    // The bar is a child of the raised root, so its local y takes the 7 back: 2.25 - 7 = -4.75. In
    // the world that is 7 - 4.75 = 2.25 above the root's parent, the place it has when the HUD is
    // visible.
    EXPECT_EQ(bar->transform().localPosition(), (engine::Vector3{0, 2.25f - 7, 10}));
    EXPECT_EQ(bar->transform().position().y, hud->transform().parent()->position().y + 2.25f);
    hud->Show();
    // The root is still hidden, so putting the bar back at its normal local place takes it off
    // again together with the rest.
    EXPECT_EQ(bar->transform().localPosition(), (engine::Vector3{0, 2.25f, 10}));
    EXPECT_FALSE(hud->timeBarOnly);

    // The bubble's arrow is made once.
    std::string error;
    // A coin is used as the arrow, so CountCoins can show that the second call makes no second
    // one.
    hud->bubbleArrow = rt.loader().Template("Prefabs/Coin", error);
    hud->ShowBubbleWithArrow();
    hud->ShowBubbleWithArrow();
    EXPECT_EQ(CountCoins(), 1);

    // A second HUD removes itself; the first stays the instance.
    Load(R"({"objects": [{"template": "Prefabs/HUD"}]})");
    // The second HUD needs a step to remove itself.
    rt.Step();
    EXPECT_EQ(HUD::Instance.get(), hud);
    int huds = 0;
    for (engine::GameObject* go : rt.world().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->GetComponent<HUD>()) ++huds;
    EXPECT_EQ(huds, 1);
}

TEST_F(HudTest, ACoinCollectedBeforeACheckpointCountsAgainAfterTheRestart) {
    StartGame();
    // The tracker is created apart from the loaded coins, so destroying the coins below does not
    // take it along.
    engine::GameObject* t = engine::GameObject::Create(LevelCoins::kObjectName);
    t->AddComponent<LevelCoins>();
    LevelCoins& tracker = *LevelCoins::Instance;
    // The same text is loaded twice, so the coins of both attempts agree in name and position.
    const std::string coins = R"({"objects": [
        {"template": "Prefabs/Coin", "name": "A", "position": [1, 1, 0]},
        {"template": "Prefabs/Coin", "name": "B", "position": [2, 1, 0]},
        {"template": "Prefabs/Coin", "name": "Carrot", "position": [3, 1, 0],
         "overrides": {"Coin": {"bigCoin": true}}}]})";
    auto first = Load(coins);
    rt.Step();
    // Two and not three: the big coin is left out of the total and is tracked by a flag of its
    // own.
    EXPECT_EQ(tracker.totalCoins, 2);
    Coin& a = *first[0]->GetComponent<Coin>();
    a.Collect();
    a.Collect();  // once only
    EXPECT_EQ(tracker.coinsAquired, 1);
    EXPECT_FALSE(first[0]->GetComponent<engine::SpriteRenderer>()->enabled());
    // Saving is what lets coin A outlast the restart; the clearing below would otherwise forget
    // it.
    tracker.CheckpointSaveAquiredCoins();

    // The restart: the level's objects go, the tracker stays and forgets this attempt's count.
    for (engine::GameObject* go : first) engine::Destroy(go);
    rt.Step();
    // Cleared after the old coins are gone and before the new ones load, so the total is counted
    // afresh and comes to 2 again.
    tracker.ClearCoinList();
    auto second = Load(coins);
    rt.Step();
    EXPECT_EQ(tracker.totalCoins, 2);
    EXPECT_EQ(tracker.coinsAquired, 1);
    Coin& again = *second[0]->GetComponent<Coin>();
    // The reloaded A already knows that it was collected, so collecting it once more leaves the
    // count at 1.
    EXPECT_TRUE(again.aquired);
    again.Collect();
    EXPECT_EQ(tracker.coinsAquired, 1);
    second[1]->GetComponent<Coin>()->Collect();
    second[2]->GetComponent<Coin>()->Collect();
    // B brings the count to 2. The big coin, collected right after it, sets its flag and adds
    // nothing.
    EXPECT_EQ(tracker.coinsAquired, 2);
    EXPECT_TRUE(tracker.bigCoinAquired);
}

TEST_F(HudTest, AnObjectNotTaggedPlayerCollectsNoCoin) {
    StartGame();
    engine::GameObject::Create(LevelCoins::kObjectName)->AddComponent<LevelCoins>();
    // The box has a body and a collider and lies exactly on the coin, so they overlap from the
    // start and just the tag is lacking.
    auto roots = Load(R"({"objects": [
        {"template": "Prefabs/Coin", "name": "C", "position": [0, 0, 0]},
        {"name": "Box", "position": [0, 0, 0], "components": [
          {"type": "Rigidbody2D", "fields": {"bodyType": 1}},
          {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]}]})");
    // Several steps, so that physics has time to report the overlap.
    for (int i = 0; i < 3; ++i) rt.Step();
    EXPECT_FALSE(roots[0]->GetComponent<Coin>()->aquired);
    EXPECT_EQ(LevelCoins::Instance->coinsAquired, 0);
}

TEST_F(HudTest, UsingTheSecondChanceFlashesTheUsedSpriteForATenthOfASecond) {
    GameManager* gm = StartGame();
    // Set before the hero and the HUD are loaded, so that both start out in easy mode.
    gm->easyMode = true;
    Load(R"({"objects": [{"template": "Prefabs/Player", "name": "Hero"},
                         {"template": "Prefabs/HUD"}]})");
    rt.Step();
    SecondChanceIcon* icon = engine::FindObjectOfType<SecondChanceIcon>();
    ASSERT_TRUE(icon && Player::Instance);
    engine::SpriteRenderer& sr = *icon->sr;
    EXPECT_TRUE(sr.enabled());
    EXPECT_EQ(sr.sprite, icon->enabledSprite);
    EXPECT_FALSE(icon->thirdChanceSR->enabled());

    // The icon watches this field and reacts in the next step.
    Player::Instance->seccondChance = false;
    rt.Step();
    EXPECT_TRUE(sr.enabled());
    EXPECT_EQ(sr.sprite, icon->usedSprite);
    // The step that started the flash counts too: 4 steps at 60 a second are 0.067 s, and 7 are
    // 0.117 s. The two checks lie on either side of the tenth of a second.
    for (int i = 0; i < 3; ++i) rt.Step();  // 0.067 s in
    EXPECT_TRUE(sr.enabled());
    for (int i = 0; i < 3; ++i) rt.Step();  // 0.117 s in
    EXPECT_FALSE(sr.enabled());
    // The normal sprite is put back when the icon goes out, so the used one does not reappear when
    // it is next shown.
    EXPECT_EQ(sr.sprite, icon->enabledSprite);

    // Having the chance is not enough: without either easy mode the icon stays off.
    gm->easyMode = false;
    Player::Instance->seccondChance = true;
    rt.Step();
    EXPECT_FALSE(sr.enabled());
    // The temporary mode alone brings the icon back, and unlike easyMode it also lights the third
    // chance.
    gm->tempEasyMode = true;
    rt.Step();
    EXPECT_TRUE(sr.enabled());
    EXPECT_TRUE(icon->thirdChanceSR->enabled());
}

}  // namespace
