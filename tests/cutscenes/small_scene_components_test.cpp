// The small scene dressings: the letter shifter, the line between two objects, the delayed
// sprite and the spawner.
#include <gtest/gtest.h>

#include <string>

#include "core/manager/game_manager.h"
#include "cutscene_world.h"
#include "cutscenes/small/letter_shifter.h"
#include "cutscenes/small/line_between.h"
#include "cutscenes/small/small_components.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "text/game_text.h"

namespace {

// Each test builds a world of its own, creates a few objects in code, attaches the component under
// test and steps frames. The result is read from whatever the component acts on: a parent's
// position, a line's points, a sprite's enabled flag, the copies in the world or the captured log.
// Durations turn into frame counts at 60 frames a second. Removal is not immediate, so the tests
// that destroy something, or expect a removal, run two frames before looking.
TEST(SmallSceneComponents, ALetterShifterMovesItsAnchorALetterPerLetterBeyondItsDefault) {
    CutsceneWorld w;
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform().SetLocalPosition({1, 2, 0});
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform().SetParent(&anchor->transform(), false);
    auto* text = label->AddComponent<GameText>();
    text->letterWidth = 8;  // a quarter unit
    // The text is in place before the shifter is added, and the first row repeats it, so four
    // letters become the default length that the other rows are measured against.
    text->text = "four";
    label->AddComponent<LetterShifter>();
    struct Row {
        const char* text;
        float x;  // of the anchor
    } rows[] = {{"four", 1}, {"sixsix", 0.5f}, {"fivee", 0.75f}, {"ab", 1.5f}};
    // The rows share one world, so each starts from the shift the last one left. "sixsix" has two
    // letters too many: 1 - 2 * 0.25 = 0.5. "fivee" then gives 1 - 0.25 = 0.75, which shows that
    // the shift is counted from the anchor's first position and does not add up. "ab" is two
    // letters short and moves the other way, to 1.5.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        text->text = row.text;
        w.rt.Step();
        EXPECT_FLOAT_EQ(anchor->transform().localPosition().x, row.x);
        EXPECT_FLOAT_EQ(anchor->transform().localPosition().y, 2);
    }
}

TEST(SmallSceneComponents, ALineFollowsItsEndsAndHidesWhenOneIsGone) {
    CutsceneWorld w;
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    a->transform().SetPosition({-1, 0.5f, 3});
    b->transform().SetPosition({2, 1, 0});
    engine::GameObject* go = engine::GameObject::Create("Line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* between = go->AddComponent<LineBetween>();
    between->objA = a;
    between->objB = b;
    w.rt.Step();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0).x, -1);
    // Object A stands at z = 3, yet the line's point lies at z = 0: x and y are followed, depth is
    // not.
    EXPECT_EQ(line->GetPosition(0).z, 0);
    EXPECT_EQ(line->GetPosition(1).y, 1);
    EXPECT_EQ(line->sortingLayerName, "Gameplay");
    EXPECT_TRUE(line->enabled());
    engine::Destroy(b);
    w.rt.Run(2);
    EXPECT_FALSE(line->enabled()) << "a line to nothing stays drawn";
}

TEST(SmallSceneComponents, ASpriteShowsItselfOnceItsTimeIsUp) {
    // With 0 the sprite must be visible after the very first step. Half a second is 30 frames, so
    // it is still hidden after one step and must be visible after 32.
    for (float after : {0.0f, 0.5f}) {
        SCOPED_TRACE(after);
        CutsceneWorld w;
        engine::GameObject* go = engine::GameObject::Create("Late");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        auto* show = go->AddComponent<ShowAfterTime>();
        show->showAfter = after;
        w.rt.Step();
        EXPECT_EQ(sprite->enabled(), after == 0);
        w.rt.Run(31);
        EXPECT_TRUE(sprite->enabled());
        // The component switches itself off once it has shown the sprite.
        EXPECT_FALSE(show->enabled());
    }
}

TEST(SmallSceneComponents, ASpawnerScattersCopiesWithinItsRadiusOncePerRate) {
    CutsceneWorld w;
    engine::GameObject* source = engine::GameObject::Create("Leaf");
    source->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    go->transform().SetPosition({3, -1, 0});
    auto* spawner = go->AddComponent<SpawnInRadius>();
    spawner->obj = source;
    spawner->rate = 0.25f;
    spawner->radius = 0.5f;
    spawner->rotation = {0, 0, 90};
    w.rt.Run(60);  // about four attempts
    int copies = 0;
    for (auto* r : engine::World::Current().FindObjectsOfType<engine::SpriteRenderer>(true)) {
        // The template itself carries a sprite renderer and would be counted too; the name of the
        // clones tells them apart.
        if (r->gameObject().name != "Leaf(Clone)") continue;
        const engine::Transform* t = &r->transform();
        ++copies;
        engine::Vector3 p = t->position();
        const float dx = p.x - 3, dy = p.y + 1;
        // Compares squares to avoid a root: the radius of 0.5 gives 0.25, measured from the
        // spawner at (3, -1).
        EXPECT_LE(dx * dx + dy * dy, 0.25f + 1e-5f);
        EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3f);
    }
    // One second at a rate of 0.25 s has room for four copies; three are accepted because the
    // fourth falls right at the end of the run.
    EXPECT_GE(copies, 3);
    EXPECT_LE(copies, 4);
}

TEST(SmallSceneComponents, AMissingSpawnTemplateIsSaidOnce) {
    CutsceneWorld w;
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    auto* spawner = go->AddComponent<SpawnInRadius>();
    // No template is set. In 40 frames, two thirds of a second, a rate of 0.1 s comes due about
    // six times, but the message may appear once.
    spawner->rate = 0.1f;
    w.rt.Run(40);
    int lines = 0;
    for (const auto& line : w.log.lines())
        lines += line.text.find("has no template") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(SmallSceneComponents, AMotionOnlyPartStaysOnlyForMotionControlsPlayedDocked) {
    // The first row is the one combination that stays; the second takes motion away, and the last
    // two each add one flag that rules it out.
    struct Row {
        bool motion, handheld, touch, stays;
    } rows[] = {{true, false, false, true},
                {false, false, false, false},
                {true, true, false, false},
                {true, false, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.motion << row.handheld << row.touch);
        CutsceneWorld w;
        ASSERT_TRUE(w.Load("Grass Zone"));
        w.rt.Step();
        GameManager& gm = *GameManager::Instance;
        // The flags are set before the component exists, so it meets the finished combination
        // whenever it first reads them.
        gm.motionControlMode = row.motion;
        gm.handheldMode = row.handheld;
        gm.touchMode = row.touch;
        engine::GameObject* go = engine::GameObject::Create("Tilt Hint");
        go->AddComponent<RemoveIfNotMotion>();
        w.rt.Run(2);
        bool found = false;
        // Searches by the object's name as well as by type, so that a component of this type
        // belonging to the loaded scene can't pass for the test's own.
        for (auto* c : engine::World::Current().FindObjectsOfType<RemoveIfNotMotion>(true))
            found = found || c->gameObject().name == "Tilt Hint";
        EXPECT_EQ(found, row.stays);
    }
}

}  // namespace
