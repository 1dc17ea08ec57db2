// The GL backend on SDL's offscreen driver (Mesa llvmpipe), judged by small golden pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_types.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "support/golden.h"

namespace engine::testing {
namespace {

constexpr int kGameW = 341, kGameH = 224;

class Gl : public ::testing::Test {
  protected:
    // Each test gets its own window of the size it needs.
    bool Start(int width, int height, bool gles = false) {
        RegisterRenderTypes();
        RenderSettings s;
        s.backend = RenderSettings::Backend::GL;
        s.offscreen = true;
        s.width = width;
        s.height = height;
        s.gles = gles;
        std::string error;
        if (!rt.GetSystem<RenderSystem>().Init(s, error)) {
            skipReason = "no offscreen GL context: " + error;
            return false;
        }
        return true;
    }

    Camera* MakeCamera(Vector3 pos, float size) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(pos);
        Camera* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        c->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
        return c;
    }

    SpriteRenderer* MakeSprite(const char* name, Vector3 pos, const char* sprite, float scale = 1) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->transform().SetLocalScale({scale, scale, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::Load<Sprite>(sprite);
        return sr;
    }

    Image Screen() {
        Image img;
        std::string error;
        EXPECT_TRUE(rt.GetSystem<RenderSystem>().renderer().ReadPixels(nullptr, img, error))
            << error;
        return img;
    }

    Runtime rt;
    std::string skipReason;
};

#define START_OR_SKIP(...) \
    if (!Start(__VA_ARGS__)) GTEST_SKIP() << skipReason

// What the game's pixel-perfect pass does: the camera draws into a small render texture,
// which is then copied to the screen enlarged.
struct PixelPass {
    std::shared_ptr<RenderTexture> src = RenderTexture::Create(kGameW, kGameH, 24);
    std::shared_ptr<Material> effect;
    Vector2 uvScale{1, 1};

    void Attach(Camera& cam, Component* owner) {
        cam.SetAspect(static_cast<float>(kGameW) / kGameH);
        cam.AddPreDrawHook(owner, [this](Camera& c) { c.SetTargetTexture(src); });
        cam.AddPostDrawHook(owner, [this](Camera& c) {
            c.SetTargetTexture(nullptr);
            if (effect) {
                auto dest = RenderTexture::GetTemporary(kGameW, kGameH);
                Graphics::Blit(*src, dest.get(), effect.get());
                Graphics::BlitToScreen(*dest, uvScale);
                RenderTexture::ReleaseTemporary(dest);
            } else {
                Graphics::BlitToScreen(*src, uvScale);
            }
        });
    }
};

TEST_F(Gl, CheckerIsEnlargedExactlyFourTimesFromTheGameTexture) {
    START_OR_SKIP(kGameW * 4, kGameH * 4);
    // Half a pixel to the right: the odd width then puts texel edges on whole pixels.
    Camera* cam = MakeCamera({0.5f / 32, 0, -10}, kGameH / 64.0f);
    PixelPass pass;
    pass.Attach(*cam, cam);
    MakeSprite("checker", {0, 0, 0}, "sprites/engine/checker");
    MakeSprite("checker 2", {3, 1.5f, 0}, "sprites/engine/checker", 2);
    rt.Step();

    Image small;
    std::string error;
    ASSERT_TRUE(rt.GetSystem<RenderSystem>().renderer().ReadPixels(pass.src.get(), small, error))
        << error;
    Image big = Screen();
    ASSERT_EQ(big.width, kGameW * 4);
    ASSERT_EQ(big.height, kGameH * 4);
    int mismatches = 0;
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            if (big.GetPixel(x, y) != small.GetPixel(x / 4, y / 4)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    // The sprite's top-left 8x8 texels are red: 16 game pixels left and 16 up from the centre.
    Color topLeft = small.GetPixel(170 - 16 + 1, 112 - 16 + 1);
    EXPECT_GT(topLeft.r, 0.8f);
    EXPECT_LT(topLeft.g, 0.3f);
    EXPECT_TRUE(MatchesGolden(small, "checker_game_texture"));
    EXPECT_TRUE(MatchesGolden(big, "checker_4x"));
}

TEST_F(Gl, MaskClipsTheSpritesThatAskForIt) {
    START_OR_SKIP(96, 96);
    MakeCamera({0, 0, -10}, 1.5f);
    SpriteRenderer* inside = MakeSprite("inside", {0, 0, 0}, "sprites/engine/checker", 2.5f);
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SpriteRenderer* outside = MakeSprite("outside", {0, 0, 1}, "sprites/engine/shapes#square", 3);
    outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    GameObject* maskGo = GameObject::Create("mask");
    maskGo->transform().SetLocalScale({2, 2, 1});
    auto* mask = maskGo->AddComponent<SpriteMask>();
    mask->sprite = Resources::Load<Sprite>("sprites/engine/shapes#circle");
    rt.Step();
    Image img = Screen();
    // Corner: outside the circle, so the yellow square shows; centre: the checker.
    Color corner = img.GetPixel(4, 4);
    EXPECT_NEAR(corner.r, 1.0f, 0.02f);
    EXPECT_NEAR(corner.b, 0.0f, 0.02f);
    Color centre = img.GetPixel(48, 48);
    EXPECT_FALSE(centre.r > 0.9f && centre.b < 0.1f);
    EXPECT_TRUE(MatchesGolden(img, "mask_circle"));

    // A cut-off above every texel's alpha removes the mask: nothing is inside any more.
    mask->alphaCutoff = 1.0f;
    rt.Step();
    Image cut = Screen();
    Color c = cut.GetPixel(48, 48);
    EXPECT_NEAR(c.r, 1.0f, 0.02f);
    EXPECT_NEAR(c.b, 0.0f, 0.02f);
}

TEST_F(Gl, MaterialParameterChangesTheOutput) {
    START_OR_SKIP(kGameW, kGameH);
    Camera* cam = MakeCamera({0.5f / 32, 0, -10}, kGameH / 64.0f);
    PixelPass pass;
    pass.effect = std::make_shared<Material>(Shader::Find("transition"));
    pass.Attach(*cam, cam);
    auto shared = std::make_shared<Material>(Shader::Find("transition"));
    SpriteRenderer* a = MakeSprite("a", {-2, 0, 0}, "sprites/engine/checker", 2);
    SpriteRenderer* b = MakeSprite("b", {2, 0, 0}, "sprites/engine/checker", 2);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    rt.Step();
    const Color before = Screen().GetPixel(170 - 64, 112);

    // The screen effect: halfway to white.
    pass.effect->SetFloat("_Fade", 0.5f);
    pass.effect->SetFloat("_WhiteTransition", 1);
    rt.Step();
    const Color faded = Screen().GetPixel(170 - 64, 112);
    EXPECT_NEAR(faded.r, before.r * 0.5f + 0.5f, 0.02f);
    EXPECT_NEAR(faded.b, before.b * 0.5f + 0.5f, 0.02f);

    // A's own instance fades A to black; B keeps the shared material and is untouched.
    a->material().SetFloat("_Fade", 1);
    pass.effect->SetFloat("_Fade", 0);
    rt.Step();
    Image img = Screen();
    EXPECT_LT(img.GetPixel(170 - 64, 112).r + img.GetPixel(170 - 64, 112).b, 0.02f);
    EXPECT_EQ(img.GetPixel(170 + 64, 112), before);
    EXPECT_EQ(shared->GetFloat("_Fade"), 0);
    EXPECT_NEAR(img.GetPixel(5, 5).r, 0.1f, 0.02f);  // the background is untouched
    EXPECT_TRUE(MatchesGolden(img, "material_fade"));
}

// Overlapping, see-through sprites on three textures mixed within one sorting group, with one
// on a material of its own among them: a few draw calls, and the very picture one call per
// texture change made (the golden), so the order held.
TEST_F(Gl, MixedTexturesInOneGroupShareDrawCallsAndKeepTheirOrder) {
    START_OR_SKIP(kGameW, kGameH);
    Camera* cam = MakeCamera({0.5f / 32, 0, -10}, kGameH / 64.0f);
    PixelPass pass;
    pass.Attach(*cam, cam);
    const char* const sprites[] = {"sprites/engine/checker", "sprites/engine/shapes#circle",
                                   "sprites/engine/tiles#tile 3"};
    for (int i = 0; i < 30; ++i) {
        SpriteRenderer* sr = MakeSprite("s", {-4.5f + 0.3f * static_cast<float>(i),
                                              1.2f * std::sin(static_cast<float>(i)), 0},
                                        sprites[i % 3], 1.5f);
        sr->color = {1, 1, 1, 0.75f};
        if (i == 20) {
            sr->SetSharedMaterial(std::make_shared<Material>(Shader::Find("transition")));
            sr->material().SetFloat("_Fade", 0.5f);
        }
    }
    rt.Step();
    // Twenty on four textures at most, the one on its own material, nine more: three, plus the
    // blit to the screen (one call per texture change was 31).
    EXPECT_EQ(rt.GetSystem<RenderSystem>().renderer().stats().drawCalls, 4);
    Image small;
    std::string error;
    ASSERT_TRUE(rt.GetSystem<RenderSystem>().renderer().ReadPixels(pass.src.get(), small, error))
        << error;
    EXPECT_TRUE(MatchesGolden(small, "mixed_textures", 0, 0));
}

// A pass longer than one flush of overlapping see-through sprites, in runs on two, three and
// four textures, with wholly transparent ones among them: exactly the picture the same sprites
// give on a material of their own each (one draw call apiece, every one drawn). The plain copy
// to the screen enlarges it exactly four times.
TEST_F(Gl, LongMixedPassesWithTransparentSpritesKeepThePicture) {
    START_OR_SKIP(kGameW * 4, kGameH * 4);
    Camera* cam = MakeCamera({0, 0, -10}, kGameH / 64.0f);
    PixelPass pass;
    pass.Attach(*cam, cam);
    auto stripes = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes->SetPixel(x, y, {x / 7.0f, y / 7.0f, 0.5f, x % 3 == 0 ? 0.0f : 1.0f});
    stripes->Apply();
    const std::shared_ptr<Sprite> sprites[] = {
        Resources::Load<Sprite>("sprites/engine/checker"),
        Resources::Load<Sprite>("sprites/engine/shapes#circle"),
        Resources::Load<Sprite>("sprites/engine/tiles#tile 3"),
        Sprite::Create(stripes, {0, 0, 8, 8}, {0.5f, 0.5f}, 8, "stripes")};
    RandomGenerator rng(20);
    std::vector<SpriteRenderer*> all;
    for (int i = 0; i < 1500; ++i) {
        // The first third changes between two textures, the next between three, the rest four.
        const int textures = i < 500 ? 2 : i < 1000 ? 3 : 4;
        SpriteRenderer* sr = MakeSprite("s", {rng.Range(-5.5f, 5.5f), rng.Range(-3.7f, 3.7f), 0},
                                        "sprites/engine/checker", rng.Range(0.3f, 1.2f));
        sr->sprite = sprites[rng.Range(0, textures)];
        sr->color = {1, 1, 1, i % 7 == 3 ? 0.0f : rng.Range(0.3f, 0.9f)};
        // One on a material of its own ends each third's run.
        if (i == 499 || i == 999)
            sr->SetSharedMaterial(std::make_shared<Material>(Shader::Find("transition")));
        all.push_back(sr);
    }
    rt.Step();
    Image merged, big;
    std::string error;
    ASSERT_TRUE(rt.GetSystem<RenderSystem>().renderer().ReadPixels(pass.src.get(), merged, error))
        << error;
    big = Screen();
    EXPECT_LT(rt.GetSystem<RenderSystem>().renderer().stats().drawCalls, 30);
    ASSERT_EQ(big.width, merged.width * 4);
    ASSERT_EQ(big.height, merged.height * 4);
    int enlarged = 0;
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            enlarged += std::memcmp(&big.rgba[(static_cast<size_t>(y) * big.width + x) * 4],
                                    &merged.rgba[(static_cast<size_t>(y / 4) * merged.width +
                                                  x / 4) * 4],
                                    4) == 0;
    EXPECT_EQ(enlarged, big.width * big.height);

    // The transition shader at rest gives the sprite shader's colours, but on a material of
    // its own no sprite is merged with another or left out.
    for (SpriteRenderer* sr : all) {
        sr->SetSharedMaterial(std::make_shared<Material>(Shader::Find("transition")));
        sr->material().SetFloat("_Fade", 0);
    }
    rt.Step();
    EXPECT_GT(rt.GetSystem<RenderSystem>().renderer().stats().drawCalls, 1400);
    Image apart;
    ASSERT_TRUE(rt.GetSystem<RenderSystem>().renderer().ReadPixels(pass.src.get(), apart, error))
        << error;
    EXPECT_TRUE(apart.rgba == merged.rgba);
}

TEST_F(Gl, ScreenshotFollowsResize) {
    START_OR_SKIP(64, 48);
    MakeCamera({0, 0, -10}, 1);
    MakeSprite("checker", {0, 0, 0}, "sprites/engine/checker");
    const std::string path = ::testing::TempDir() + "fz_screenshot.png";
    std::filesystem::remove(path);
    auto& rs = rt.GetSystem<RenderSystem>();
    rs.RequestScreenshot(path);
    rt.Step();
    Image shot;
    std::string error;
    ASSERT_TRUE(Image::ReadPng(path, shot, error)) << error;
    EXPECT_EQ(shot.width, 64);
    EXPECT_EQ(shot.height, 48);

    Display::SetResolution(80, 60, FullScreenMode::Windowed);
    rs.RequestScreenshot(path);
    rt.Step();
    ASSERT_TRUE(Image::ReadPng(path, shot, error)) << error;
    EXPECT_EQ(shot.width, 80);
    EXPECT_EQ(shot.height, 60);
    EXPECT_EQ(rs.screenSize(), (Vector2Int{80, 60}));
}

TEST_F(Gl, EveryShaderCompilesAsGlslEs300) {
    START_OR_SKIP(16, 16, true);
    auto* gl = dynamic_cast<GlRenderer*>(&rt.GetSystem<RenderSystem>().renderer());
    ASSERT_NE(gl, nullptr);
    ASSERT_TRUE(gl->es());
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "shaders")) {
        if (entry.path().extension() != ".frag") continue;
        auto shader = Shader::Find(entry.path().stem().string());
        std::string error;
        EXPECT_TRUE(gl->CheckShader(*shader, error)) << shader->label() << ": " << error;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(Gl, BrokenShaderFallsBackToTheSpriteShaderWithOneError) {
    START_OR_SKIP(32, 32);
    MakeCamera({0, 0, -10}, 0.5f);
    SpriteRenderer* sr = MakeSprite("s", {0, 0, 0}, "sprites/engine/checker");
    auto bad =
        std::make_shared<Shader>("bad", Resources::Load<Shader>("shaders/sprite")->vertexSource(),
                                 "this is not glsl", "bad.frag");
    sr->SetSharedMaterial(std::make_shared<Material>(bad));
    LogCapture log;
    rt.Run(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("Shader bad.frag: fragment stage"));
    Color c = Screen().GetPixel(16, 16);
    EXPECT_GT(c.r + c.g + c.b, 0.5f);  // drawn, not black
}

TEST_F(Gl, RenderTargetsAreFreedOnTheGpu) {
    START_OR_SKIP(64, 48);
    Camera* cam = MakeCamera({0, 0, -10}, 1);
    MakeSprite("s", {0, 0, 0}, "sprites/engine/checker");
    std::shared_ptr<RenderTexture> src;
    int frame = 0;
    cam->AddPreDrawHook(nullptr, [&](Camera& c) {
        src = RenderTexture::Create(40 + frame++ % 7, 30, 24);  // rebuilt every frame
        c.SetTargetTexture(src);
    });
    cam->AddPostDrawHook(nullptr, [&](Camera& c) {
        c.SetTargetTexture(nullptr);
        auto dest = RenderTexture::GetTemporary(src->width() / 2, 15);
        Graphics::Blit(*src, dest.get());
        Graphics::BlitToScreen(*dest);
        RenderTexture::ReleaseTemporary(dest);
    });
    auto& renderer = rt.GetSystem<RenderSystem>().renderer();
    int peak = 0;
    for (int i = 0; i < 300; ++i) {
        rt.Step();
        peak = std::max(peak, renderer.stats().liveRenderTargets);
    }
    EXPECT_LE(peak, 2 + 4 + RenderTexturePool::kIdleFrames);
}

// By hand, in a real window (a window manager is needed for full screen):
//   FZ_WINDOW_TEST=resize SDL_VIDEODRIVER=x11 xvfb-run -a test_engine_render_gl
//   --gtest_filter=*RealWindow* FZ_WINDOW_TEST=fullscreen ... (with a window manager running on the
//   Xvfb display)
TEST_F(Gl, RealWindowResizesAndTogglesFullScreen) {
    const char* mode = std::getenv("FZ_WINDOW_TEST");
    if (!mode) GTEST_SKIP() << "set FZ_WINDOW_TEST=resize or fullscreen and run under a display";
    RegisterRenderTypes();
    RenderSettings s;
    s.backend = RenderSettings::Backend::GL;
    s.width = 640;
    s.height = 360;
    std::string error;
    auto& rs = rt.GetSystem<RenderSystem>();
    ASSERT_TRUE(rs.Init(s, error)) << error;
    MakeCamera({0, 0, -10}, 2);
    MakeSprite("checker", {0, 0, 0}, "sprites/engine/checker", 2);
    // The input system pumps window events in the game.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            SDL_PumpEvents();
            rt.Step();
            SDL_Delay(10);
        }
    };
    // The whole picture is drawn: the checker in the middle, the background in the corners.
    auto expectWholePicture = [&](Vector2Int size) {
        const std::string path = ::testing::TempDir() + "fz_window.png";
        rs.RequestScreenshot(path);
        frames(1);
        Image shot;
        ASSERT_TRUE(Image::ReadPng(path, shot, error)) << error;
        ASSERT_EQ(shot.width, size.x);
        ASSERT_EQ(shot.height, size.y);
        Color mid = shot.GetPixel(size.x / 2 + 2, size.y / 2 + 2);
        EXPECT_GT(mid.r + mid.b, 0.5f);
        for (Vector2Int corner :
             {Vector2Int{2, 2}, Vector2Int{size.x - 3, 2}, Vector2Int{size.x - 3, size.y - 3}})
            EXPECT_NEAR(shot.GetPixel(corner.x, corner.y).r, 0.1f, 0.02f)
                << corner.x << "," << corner.y;
    };
    frames(5);
    if (std::string(mode) == "resize") {
        EXPECT_EQ(rs.screenSize(), (Vector2Int{640, 360}));
        Display::SetResolution(800, 450, FullScreenMode::Windowed);
        frames(20);
        EXPECT_EQ(rs.screenSize(), (Vector2Int{800, 450}));
        expectWholePicture({800, 450});
        return;
    }
    Display::SetFullScreen(true);
    frames(20);
    EXPECT_TRUE(Display::IsFullScreen());
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(rs.screenSize(), (Vector2Int{desktop.w, desktop.h}));
    expectWholePicture(rs.screenSize());
    Display::SetFullScreen(false);
    frames(20);
    EXPECT_FALSE(Display::IsFullScreen());
    expectWholePicture(rs.screenSize());  // whatever size the window manager gives back
}

}  // namespace
}  // namespace engine::testing
