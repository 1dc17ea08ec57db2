// The placement pop, the freeze-time frame and the billboard.
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "tools/effects/billboard_sprite.h"
#include "tools/effects/freeze_time_frame.h"
#include "tools/effects/place_block_effect.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

TEST_F(ToolsTest, APlacedBlockPopsFromTenPercentLargerInFiftyMillisecondsOfRealTime) {
    engine::GameObject* block =
        engine::Instantiate(*Template("Prefabs/Tools/Block"), Vector3{1.5f, 1.5f, 0});
    auto* box = block->GetComponent<engine::BoxCollider2D>();
    auto* pop = block->GetComponent<PlaceBlockEffect>();
    // The pop runs on real time: it completes while the slow control has stopped time.
    engine::Time::timeScale = 0;
    rt.Step();
    // The first frame already shows the full enlargement, so the block never appears at its final
    // size before the pop.
    EXPECT_FLOAT_EQ(block->transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(block->transform().localScale().y, 1.1f);
    int frames = 1;
    while (pop->enabled() && frames < 10) {
        // The collider makes up for the growing sprite: at a scale of 1.1 its own size has to be
        // about 0.909 for the bounds to stay one unit wide. Otherwise a popping block would push
        // into its neighbours.
        EXPECT_NEAR(box->bounds().size().x, 1.0f, 1e-5) << "frame " << frames;
        EXPECT_NEAR(box->bounds().size().y, 1.0f, 1e-5) << "frame " << frames;
        rt.Step();
        ++frames;
    }
    // 0.05 s is three frames at 60 a second; the fourth or fifth frame ends the pop.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 5);
    EXPECT_EQ(block->transform().localScale(), Vector3(1, 1, 1));
    // The box's own size has to come back along with the scale, or the block would keep a smaller
    // collider for good.
    EXPECT_EQ(box->size(), Vector2(1, 1));
    EXPECT_FALSE(pop->enabled());
}

TEST_F(ToolsTest, TheFreezeFrameFadesOnlyInReleaseModeWithoutSlowOnPress) {
    engine::GameObject* go = engine::GameObject::Create("Frame");
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto* frame = go->AddComponent<FreezeTimeFrame>();
    rt.Step();
    frame->ShowFrame();
    rt.Run(10);
    EXPECT_EQ(sr->material().GetFloat("_Alpha"), 0) << "slow-on-press is on by default";
    gm->mouseUpPlace = true;
    gm->slowTimeOnMousedown = false;
    // ShowFrame isn't called again: the earlier request still stands and takes effect once the
    // modes allow it. Three frames reach one half, so a whole fade takes six, a tenth of a second
    // at 60 a second.
    rt.Run(3);
    EXPECT_NEAR(sr->material().GetFloat("_Alpha"), 0.5f, 1e-4);
    // Four more frames are one more than the fade needs, which shows that the alpha stops at 1.
    rt.Run(4);
    EXPECT_EQ(sr->material().GetFloat("_Alpha"), 1);
    frame->HideFrame();
    rt.Run(7);
    EXPECT_EQ(sr->material().GetFloat("_Alpha"), 0);

    engine::GameObject* second = engine::GameObject::Create("Frame 2");
    // The Ref turns null when its object is destroyed, so it can be tested after the step, where a
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> kept = second;
    second->AddComponent<engine::SpriteRenderer>();
    second->AddComponent<FreezeTimeFrame>();
    rt.Step();
    EXPECT_FALSE(kept) << "a second frame removes itself";
    EXPECT_EQ(FreezeTimeFrame::Instance.get(), frame);
}

TEST_F(ToolsTest, ABillboardFacesTheMainCamera) {
    engine::GameObject* go = engine::GameObject::Create("Sign");
    go->transform().SetPosition({3, 1, 0});
    go->AddComponent<BillboardSprite>();
    rt.Step();
    // Local +z is the facing direction here. The expected vector runs from the sign to a camera at
    // (0, 0, -10), which is (-3, -1, -10) before normalizing.
    const Vector3 forward = go->transform().rotation() * Vector3{0, 0, 1};
    const Vector3 toCamera = (Vector3{0, 0, -10} - Vector3{3, 1, 0}).normalized();
    EXPECT_NEAR(forward.x, toCamera.x, 1e-5);
    EXPECT_NEAR(forward.y, toCamera.y, 1e-5);
    EXPECT_NEAR(forward.z, toCamera.z, 1e-5);
}

}  // namespace
}  // namespace tools_test
