// The shrinking lamp from its shipped template: held, it comes back to full glow, which lasts
// 3 s and 24 frames after it is let go, then flickers and burns down; broken, its chain goes
// link by link from the last and the whole lamp is removed.
#include <cmath>

#include "bosses/lamp/shrinking_light.h"
#include "bosses/register_boss_types.h"
#include "core/helpers/register_core_helper_types.h"
#include "engine/render/sprite_renderer.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope_attached.h"
#include "level_world.h"

namespace level_test {
namespace {

class Lamp : public LevelWorld {
  protected:
    Lamp() {
        RegisterCoreHelperTypes();
        RegisterBossTypes();
        StartServices();
        cursor->SetEnabled(false);
        cam->transform().SetPosition({0, 2, -10});
        cam->cameraBounds = {{0, 2, 0}, {20, 20, 0}};
    }
    engine::GameObject* MakeLamp(Vector2 at, int links) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Lanterns/Shrinking_Lamp", error);
        EXPECT_NE(t, nullptr) << error;
        engine::GameObject* go = engine::Instantiate(*t, Vector3{at.x, at.y, 0});
        go->GetComponent<RopeAttached>()->totalSegments = links;
        return go;
    }
    ShrinkingLight* Light(engine::GameObject* lamp) {
        return lamp->GetComponentInChildren<ShrinkingLight>();
    }
};

TEST_F(Lamp, AHeldLampStaysFullThenFlickersAndBurnsDown) {
    engine::GameObject* lamp = MakeLamp({0, 5}, 12);
    ShrinkingLight* light = Light(lamp);
    rt.Step();
    // Burnt down to its smallest glow.
    light->stayMode = false;
    light->timer = 0;
    rt.Step();
    ASSERT_NEAR(light->transform().localScale().x, 0.33f, 1e-4);

    GrabbaleObject* grab = light->dragablePlatform->grab.get();
    ASSERT_NE(grab, nullptr);
    // Held 0.4 s and a frame (no press is held here; the handle would let go by itself).
    for (int i = 0; i < 25; ++i) {
        grab->held = true;
        rt.Step();
    }
    EXPECT_TRUE(light->stayMode);
    EXPECT_NEAR(light->transform().localScale().x, 1, 1e-4);
    grab->held = false;

    int held = 0, full = 0, flicker = 0;
    while (light->stayGrabbed > 0 && held < 100) {
        rt.Step();
        ++held;
    }
    while (!light->flicker && full < 400) {
        rt.Step();
        ++full;
    }
    while (light->flicker && flicker < 100) {
        rt.Step();
        ++flicker;
    }
    EXPECT_NEAR(held, 25, 1);
    EXPECT_NEAR(held + full, 24 + 180, 2);  // 24 frames, then 3 s
    EXPECT_NEAR(flicker, 36, 1);            // 0.6 s
    EXPECT_TRUE(light->sr->enabled());
    for (int i = 0; i < 4 * 60 + 5; ++i) rt.Step();
    EXPECT_NEAR(light->transform().localScale().x, 0.33f, 1e-4);
}

TEST_F(Lamp, ABrokenLampLosesItsChainFromTheLastLinkAndIsRemoved) {
    engine::GameObject* lamp = MakeLamp({0, 6}, 20);
    ShrinkingLight* light = Light(lamp);
    rt.Step();
    auto* rope = lamp->GetComponent<RopeAttached>();
    ASSERT_EQ(rope->numSegments, 20);
    light->BreakLight();
    int frames = 0;
    bool lastFirst = false;
    const engine::Ref<engine::GameObject> held = lamp;
    while (held && !held->destroyRequested() && frames < 200) {
        rt.Step();
        ++frames;
        if (!lastFirst && !rope->GetSegementObject(19)->activeSelf())
            lastFirst = rope->GetSegementObject(0)->activeSelf();
    }
    EXPECT_TRUE(lastFirst);
    // 0.15 s, then 19 more links at 0.05 s.
    EXPECT_NEAR(frames, 66, 2);
    EXPECT_TRUE(!held || held->destroyRequested());
}

}  // namespace
}  // namespace level_test
