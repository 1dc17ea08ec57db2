/*
 * Exercises the render system through whole frames: camera passes and their hooks, render
 * textures, point conversion, culling, materials and sprite drawing. Most tests create cameras and
 * sprites with the fixture, step the runtime and compare the null backend's passes, draws and
 * blits. Those records cover one frame, so counts taken after several frames describe the last.
 * Hooks run inside a camera's pass, before or after its draws, and can redirect the pass or add
 * blits.
 */
#include <gtest/gtest.h>

#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

class RenderSystemTest : public RenderFixture {};

TEST_F(RenderSystemTest, HooksRunAroundEachCameraPassInDepthOrder) {
    Names calls;
    Camera* overlay = MakeCamera("Overlay", {0, 0, -10});
    overlay->depth = 5;
    // Builds a hook that logs its label with the number of draws recorded so far. The label is
    // captured by value because the hook runs after this call has returned, while the log is
    // shared by reference.
    auto note = [&](const char* what) {
        return [&calls, what, this](Camera&) {
            calls.push_back(std::string(what) + " @" + std::to_string(null().draws().size()));
        };
    };
    MakeSprite("s", {});
    // The overlay's hooks are added first, so the expected order can come from camera depth and
    // not from the order of registration. Hooks on one camera do keep that order.
    overlay->AddPreDrawHook(nullptr, note("overlay pre"));
    overlay->AddPostDrawHook(nullptr, note("overlay post"));
    camera->AddPreDrawHook(nullptr, note("main pre 1"));
    camera->AddPreDrawHook(nullptr, note("main pre 2"));
    camera->AddPostDrawHook(nullptr, note("main post"));
    rt.Step();
    // The main camera (depth 0) first; each pre hook sees nothing drawn yet for its pass.
    EXPECT_EQ(calls, (Names{"main pre 1 @0", "main pre 2 @0", "main post @1", "overlay pre @1",
                            "overlay post @2"}));
    ASSERT_EQ(null().passes().size(), 2u);
    EXPECT_EQ(null().passes()[0].camera, camera);
    // Two passes still make one presented frame.
    EXPECT_EQ(null().framesPresented(), 1);
}

// Headless and unrecorded, a frame collects and passes nothing, yet every hook runs (they
// may change game state) and blits from them are still kept.
TEST_F(RenderSystemTest, UnrecordedNullFramesRunHooksAndDrawNothing) {
    RenderSystem& rs = rt.GetSystem<RenderSystem>();
    rs.RecordNullDraws(false);
    MakeSprite("s", {});
    auto target = RenderTexture::Create(16, 16, 0);
    int pre = 0, post = 0;
    camera->AddPreDrawHook(nullptr, [&](Camera&) { ++pre; });
    camera->AddPostDrawHook(nullptr, [&](Camera&) {
        ++post;
        Graphics::BlitToScreen(*target);
    });
    // Hooks are counted over both frames, but the blit list below holds one entry because it
    // starts afresh with each frame.
    rt.Run(2);
    EXPECT_EQ(pre, 2);
    EXPECT_EQ(post, 2);
    EXPECT_TRUE(null().passes().empty());
    EXPECT_TRUE(null().draws().empty());
    EXPECT_EQ(null().blits().size(), 1u);
    // Recording can be switched back on between frames, and the next frame is recorded in full.
    rs.RecordNullDraws(true);
    rt.Step();
    EXPECT_EQ(null().passes().size(), 1u);
    EXPECT_EQ(DrawnNames(), Names{"s"});
}

TEST_F(RenderSystemTest, HooksFollowTheirOwner) {
    Names calls;
    GameObject* ownerGo = GameObject::Create("owner");
    auto* owner = ownerGo->AddComponent<SpriteRenderer>();
    // The sprite renderer has no sprite and serves only as the hook's owner. The returned id is
    // what removes the hook later.
    int id = camera->AddPreDrawHook(owner, [&](Camera&) { calls.push_back("pre"); });
    rt.Step();
    owner->SetEnabled(false);
    rt.Step();
    owner->SetEnabled(true);
    rt.Step();
    camera->RemoveHook(id);
    rt.Step();
    // Four frames give two calls: the first frame and the one after re-enabling. The hook is
    // silent while its owner is disabled and after its removal.
    EXPECT_EQ(calls, (Names{"pre", "pre"}));

    camera->AddPostDrawHook(owner, [&](Camera&) { calls.push_back("post"); });
    // The owner is destroyed before a frame has run with this hook, so the count must stay at 2.
    Destroy(ownerGo);
    rt.Run(2);
    EXPECT_EQ(calls.size(), 2u);  // a destroyed owner's hooks no longer run
}

TEST_F(RenderSystemTest, PreDrawHookRedirectsThePassToATexture) {
    auto target = RenderTexture::Create(341, 224, 24);
    // The target is set during the pass, so the render system has to read it after the pre hooks
    // have run. Reading it earlier would draw this frame to the screen.
    camera->AddPreDrawHook(nullptr, [&](Camera& c) { c.SetTargetTexture(target); });
    camera->AddPostDrawHook(nullptr, [&](Camera& c) {
        // Putting the screen back leaves the camera unchanged for the next frame. The recorded
        // pass must still name the texture it was drawn to.
        c.SetTargetTexture(nullptr);
        Graphics::BlitToScreen(*target, {1 / 0.9f, 1 / 0.9f}, {-0.05f, -0.05f});
    });
    MakeSprite("s", {});
    rt.Step();
    ASSERT_EQ(null().passes().size(), 1u);
    EXPECT_EQ(null().passes()[0].target, target.get());
    // The viewport takes the texture's size, not the display's.
    EXPECT_EQ(null().passes()[0].viewport, (Rect{0, 0, 341, 224}));
    ASSERT_EQ(null().blits().size(), 1u);
    EXPECT_EQ(null().blits()[0].destination, nullptr);
    EXPECT_FLOAT_EQ(null().blits()[0].uvScale.x, 1 / 0.9f);
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

// The pixel-perfect pass rebuilds its texture whenever its size changes and takes a temporary
// every frame; nothing may pile up.
class Rebuilder : public Component {
  public:
    std::shared_ptr<RenderTexture> src;
    std::shared_ptr<Material> effect = std::make_shared<Material>(Shader::Find("transition"));
    int frame = 0;
    void OnEnable() override {
        Camera* cam = Camera::main();
        // Passing this component as the owner ends both hooks when it is destroyed. The source is
        // empty until the first Update, and the post hook dereferences it, so Update has to run
        // before the frame is drawn.
        cam->AddPreDrawHook(this, [this](Camera& c) { c.SetTargetTexture(src); });
        cam->AddPostDrawHook(this, [this](Camera& c) {
            c.SetTargetTexture(nullptr);
            // The temporary is 0, 1 or 2 pixels narrower than the source, so requests vary in size
            // and the pool cannot serve them all with one texture.
            auto dest = RenderTexture::GetTemporary(src->width() - frame % 3, src->height());
            Graphics::Blit(*src, dest.get(), effect.get());
            Graphics::BlitToScreen(*dest);
            // Handing the temporary back in the same frame is what brings the pool's in-use count
            // to zero between frames.
            RenderTexture::ReleaseTemporary(dest);
        });
    }
    void Update() override {
        ++frame;
        // The width changes from frame to frame, from 301 up to 349 and then 300 again. Assigning
        // the new texture drops this component's hold on the old one, and the camera's was dropped
        // in the post hook.
        src = RenderTexture::Create(300 + frame % 50, 224, 24);
        effect->SetFloat("_Fade", static_cast<float>(frame % 10) / 10);
    }
};

TEST_F(RenderSystemTest, RenderTexturesBalanceOverAThousandFramesOfRebuilds) {
    // Taken before the component exists, so textures that are already alive do not count towards
    // the peak.
    const int baseline = RenderTexture::LiveCount();
    GameObject* go = GameObject::Create("ppr");
    go->AddComponent<Rebuilder>();
    int peak = 0, peakTargets = 0;
    for (int i = 0; i < 1000; ++i) {
        rt.Step();
        // Sampled after each step, so a brief build-up is caught even if it is gone by the end.
        peak = std::max(peak, RenderTexture::LiveCount() - baseline);
        peakTargets = std::max(peakTargets, null().stats().liveRenderTargets);
    }
    auto& pool = rt.GetSystem<RenderSystem>().pool();
    EXPECT_EQ(pool.inUse(), 0);
    EXPECT_LE(pool.size(), 3);
    // The limit does not grow with the number of frames, so textures that pile up over the run
    // will exceed it.
    EXPECT_LE(peak, 1 + 3 + RenderTexturePool::kIdleFrames);
    EXPECT_LE(peakTargets, 1 + 3 + RenderTexturePool::kIdleFrames);
    // One blit goes from the source to the temporary through the effect, and one from the
    // temporary to the screen.
    ASSERT_EQ(null().blits().size(), 2u);
    EXPECT_FLOAT_EQ(null().blits()[0].material.GetFloat("_Fade"), 0.0f);  // frame 1000

    Destroy(go);
    // The pool keeps released textures for a number of idle frames, so the run must outlast that
    // before everything is expected to be gone.
    rt.Run(RenderTexturePool::kIdleFrames + 2);
    EXPECT_EQ(pool.size(), 0);
    EXPECT_EQ(RenderTexture::LiveCount(), baseline);
}

TEST_F(RenderSystemTest, MainCameraIsTheFirstEnabledOneTagged) {
    Camera* other = MakeCamera("Other", {});
    EXPECT_EQ(Camera::main(), camera);
    other->gameObject().tag = "MainCamera";
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    // A camera whose object is inactive does not count either, and with both ruled out the result
    // is null.
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderSystemTest, ScreenViewportAndWorldPointsConvert) {
    // The display is exactly four times 341 by 224, so the fixed aspect below matches it.
    Display::SetResolution(1364, 896, FullScreenMode::Windowed);
    camera->transform().SetPosition({2, 1, -10});
    camera->SetAspect(341.0f / 224.0f);
    const float halfW = 3.5f * 341.0f / 224.0f;
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // Screen z is the distance in front of the camera: 10 from z = -10 lands on world z = 0, and 0
    // stays at -10. In the last case 341 is a quarter of the width and 672 three quarters of the
    // height, hence half a half-width left and 1.75 up.
    const Case cases[] = {
        {{0, 0, 10}, {2 - halfW, 1 - 3.5f, 0}},
        {{1364, 896, 10}, {2 + halfW, 1 + 3.5f, 0}},
        {{682, 448, 10}, {2, 1, 0}},
        {{341, 672, 0}, {2 - halfW / 2, 1 + 1.75f, -10}},
    };
    for (const Case& c : cases) {
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 back = camera->WorldToScreenPoint(c.world);
        // A unit covers 896 / 7 = 128 pixels, so the tolerance in pixels is wider than the one in
        // world units.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    }
    Vector3 v = camera->WorldToViewportPoint({2 + halfW, 1, 0});
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    // Viewport (0, 1) is the top-left corner, so y is the camera's 1 plus the half height of 3.5.
    Vector3 w = camera->ViewportToWorldPoint({0, 1, 10});
    EXPECT_NEAR(w.x, 2 - halfW, 1e-4f);
    EXPECT_NEAR(w.y, 4.5f, 1e-4f);

    // Without a fixed aspect the camera takes its viewport's; a half-width viewport halves it.
    camera->ResetAspect();
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelRect(), (Rect{682, 0, 682, 896}));
    EXPECT_NEAR(camera->aspect(), 682.0f / 896.0f, 1e-6f);
    // Screen x = 682 is the left edge of this camera's own viewport, so it maps to the left edge
    // of its view and not to the middle.
    EXPECT_NEAR(camera->ScreenToWorldPoint({682, 0, 0}).x, 2 - 3.5f * 682.0f / 896.0f, 1e-4f);
}

TEST_F(RenderSystemTest, CullsByViewAndLayerMask) {
    MakeSprite("visible", {0, 0, 0});
    MakeSprite("edge", {6.5f, 0, 0});  // overlaps the right edge of a 16:9 view
    MakeSprite("far away", {40, 0, 0});
    // This sprite sits in the middle of the view, so the layer mask alone can remove it.
    SpriteRenderer* ui = MakeSprite("ui", {0, 0, 0});
    ui->gameObject().SetLayer(5);
    // The half width becomes 3.5 * 16 / 9, about 6.22. The sprite centred at 6.5 is drawn only if
    // culling tests its bounds and not its position.
    camera->SetAspect(16.0f / 9.0f);
    camera->cullingMask = ~LayerMask::Layer(5);
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"visible", "edge"}));
}

TEST_F(RenderSystemTest, DisabledAndInactiveRenderersAreNotDrawn) {
    SpriteRenderer* a = MakeSprite("a", {});
    SpriteRenderer* b = MakeSprite("b", {});
    MakeSprite("c", {});
    a->SetEnabled(false);
    b->gameObject().SetActive(false);
    rt.Step();
    EXPECT_EQ(DrawnNames(), (Names{"c"}));
    a->SetEnabled(true);
    rt.Step();
    // The re-enabled sprite returns ahead of "c", so equal sort keys do not fall back to the order
    // of enabling.
    EXPECT_EQ(DrawnNames(), (Names{"a", "c"}));
}

TEST_F(RenderSystemTest, MaterialInstanceIsMadeOnFirstWrite) {
    auto shared = std::make_shared<Material>(Shader::Find("transition"));
    SpriteRenderer* a = MakeSprite("a", {});
    SpriteRenderer* b = MakeSprite("b", {});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasMaterialInstance());

    // Asking for material() swaps the shared material for a private copy, so the write does not
    // reach "b".
    a->material().SetFloat("_Fade", 0.75f);
    Material* instance = &a->material();
    EXPECT_EQ(&a->material(), instance);  // made once
    EXPECT_NE(instance, shared.get());
    // From here sharedMaterial() returns the instance too, which is why the copied object below
    // starts out with it.
    EXPECT_EQ(a->sharedMaterial().get(), instance);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Fade"), 0);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // A copy shows the instance until it writes, then has its own.
    GameObject* copy = Instantiate(a->gameObject());
    auto* c = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(c->sharedMaterial().get(), instance);
    c->material().SetFloat("_Fade", 0.25f);
    EXPECT_FLOAT_EQ(instance->GetFloat("_Fade"), 0.75f);

    rt.Step();
    ASSERT_EQ(null().draws().size(), 3u);
    EXPECT_EQ(null().draws()[0].material, instance);
    EXPECT_EQ(null().draws()[1].material, shared.get());
    EXPECT_FLOAT_EQ(null().draws()[2].material->GetFloat("_Fade"), 0.25f);
}

TEST_F(RenderSystemTest, RendererWithoutMaterialDrawsWithTheDefault) {
    SpriteRenderer* a = MakeSprite("a", {});
    a->material().SetFloat("_Whatever", 1);  // an instance of the default
    MakeSprite("b", {});
    rt.Step();
    ASSERT_EQ(null().draws().size(), 2u);
    // The write on "a" must leave the default material in use by "b", while "a" draws with another
    // object that has the same shader.
    EXPECT_EQ(null().draws()[1].material, Material::Default().get());
    EXPECT_EQ(null().draws()[0].material->shader(), Material::Default()->shader());
    EXPECT_NE(null().draws()[0].material, Material::Default().get());
}

TEST_F(RenderSystemTest, MissingSpriteDrawsAPlaceholderAndIsLoggedOnce) {
    LogCapture log;
    MakeSprite("a", {}, "Default", 0, "sprites/engine/shapes#no such sprite");
    MakeSprite("b", {}, "Default", 0, "sprites/engine/shapes#no such sprite");
    rt.Run(3);
    // Two renderers over three frames request the same missing sprite, yet one log line is
    // expected. The draws are those of the last frame and keep the requested name.
    ASSERT_EQ(null().draws().size(), 2u);
    EXPECT_EQ(null().draws()[0].spriteName, "no such sprite");
    EXPECT_EQ(log.CountEqual("Missing sprite \"no such sprite\" in sprites/engine/shapes.json; "
                             "drawing a placeholder"),
              1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RenderSystemTest, NullSpriteDrawsNothing) {
    SpriteRenderer* a = MakeSprite("a", {});
    // A null sprite means there is nothing to draw, unlike a missing one, which gets a
    // placeholder.
    a->sprite = nullptr;
    rt.Step();
    EXPECT_TRUE(null().draws().empty());
}

TEST_F(RenderSystemTest, BoundsFollowTransformPivotAndFlip) {
    SpriteRenderer* sr =
        MakeSprite("s", {1, 2, 0}, "Default", 0, "sprites/engine/shapes#block/top:left ✓");
    // 16x16 pixels at 32 per unit, pivot at the top-left corner.
    Bounds b = sr->bounds();
    EXPECT_NEAR(b.min().x, 1, 1e-5f);
    EXPECT_NEAR(b.max().x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.min().y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.max().y, 2, 1e-5f);
    // Flipping mirrors about the pivot, so the block now extends to the left of x = 1. Doubled to
    // 1 unit it covers x from 0 to 1 and y from 1 to 2.
    sr->flipX = true;
    sr->transform().SetLocalScale({2, 2, 1});
    b = sr->bounds();
    EXPECT_NEAR(b.min().x, 0, 1e-5f);
    EXPECT_NEAR(b.max().x, 1, 1e-5f);
    EXPECT_NEAR(b.min().y, 1, 1e-5f);
}

TEST_F(RenderSystemTest, TiledDrawModeFillsTheSizeWithWholeAndCutTiles) {
    SpriteRenderer* sr = MakeSprite("tiled", {});
    sr->drawMode = SpriteDrawMode::Tiled;
    sr->size = {2.5f, 1};
    rt.Step();
    ASSERT_EQ(null().draws().size(), 1u);
    // A width of 2.5 takes two whole tiles and one cut in half.
    EXPECT_EQ(null().draws()[0].quads, 3);
    Bounds b = sr->bounds();
    // The bounds follow the requested size and are not rounded up to three whole tiles.
    EXPECT_NEAR(b.size().x, 2.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
