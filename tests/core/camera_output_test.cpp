// The game resolution, the resolution presets and the pixel-perfect output pass on the Null
// renderer: what size each texture is, through which material each copy goes, and that
// replaced textures go away.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_world.h"
#include "core/camera/res_list.h"
#include "core/camera/xbr.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace {

using engine::Vector2;

TEST(GameResolution, WidthForEachScreen) {
    struct Case {
        float w, h;
        int width;
        bool retro;
    } cases[] = {{1920, 1080, 340, false}, {2160, 1080, 400, false}, {2340, 1080, 426, false},
                 {2400, 1080, 436, false}, {1920, 1200, 314, false}, {1280, 1024, 245, false},
                 {1024, 768, 256, true},   {1280, 720, 340, false},  {2048, 1536, 256, true}};
    for (const Case& c : cases) {
        bool retro = !c.retro;
        EXPECT_EQ(GameCamera::WidthForScreen(c.w, c.h, retro), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(retro, c.retro) << c.w << "x" << c.h;
    }
}

TEST(ResList, PresetWidths) {
    struct Case {
        int option;
        float width;
    } cases[] = {{0, 363.99997f}, {1, 256},        {2, 341.33328f},  {3, 341.33328f},
                 {4, 373.33331f}, {5, 398.22226f}, {-1, 398.22226f}, {6, 398.22226f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ResList::GetGameResStretch(c.option), c.width) << c.option;
    EXPECT_EQ(ResList::GetStretch(ResList::zdv), ResList::GetStretch(273, 224, 640, 480));
    EXPECT_EQ(ScreenSizes::sizes[static_cast<size_t>(0)], 1440);
}

class CameraOutput : public ::testing::Test, public CameraWorld {
  protected:
    const engine::NullRenderer::BlitRecord& ToScreen() {
        const auto& blits = null().blits();
        EXPECT_EQ(blits.size(), 2u);
        return blits.back();
    }
    const engine::NullRenderer::BlitRecord& Reduce() { return null().blits().front(); }
};

TEST_F(CameraOutput, WithoutAGameCameraTheDefaultResolutionIsTheStretchedPreset) {
    StartScene(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                   "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"}]})");
    rt.Step();
    EXPECT_FLOAT_EQ(ppr().screenSize.x, 341.33328f);
    EXPECT_EQ(ppr().src->width(), 341);
    EXPECT_EQ(ppr().src->height(), 224);
    EXPECT_EQ(ppr().src->depth(), 24);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 3.5f);
    // The camera drew into src; the copies go src -> game-size texture -> screen.
    ASSERT_EQ(null().passes().size(), 1u);
    EXPECT_EQ(null().passes()[0].target, ppr().src.get());
    EXPECT_EQ(Reduce().source, ppr().src.get());
    EXPECT_EQ(Reduce().destination->width(), 341);
    EXPECT_TRUE(Reduce().hasMaterial);
    EXPECT_EQ(ToScreen().destination, nullptr);
    EXPECT_EQ(ToScreen().uvScale, (Vector2{1, 1}));
    // Outside a pass the camera sees the window, so screen points of others stay in pixels.
    EXPECT_EQ(engine::Camera::main()->targetTexture(), nullptr);
}

TEST_F(CameraOutput, TheGameCameraPicksTheResolutionFromTheScreen) {
    display.mode = {2340, 1080, 60};
    GameManager* gm = StartScene(CameraObject());
    rt.Step();
    EXPECT_FALSE(gm->snesMode);
    EXPECT_EQ(gm->transitions->fullRes, (Vector2{426, 224}));
    EXPECT_EQ(ppr().screenSize, (Vector2{426, 224}));
    EXPECT_EQ(ppr().src->width(), 426);
    EXPECT_EQ(cam().GetCameraSize(), (Vector2{426.0f / 32, 7}));
    EXPECT_FLOAT_EQ(cam().cameraBounds.size().x, 426.0f / 32);

    display.mode = {1024, 768, 60};
    cam().GameResolution(600);  // retro mode: the height argument sizes the window
    EXPECT_TRUE(gm->snesMode);
    EXPECT_EQ(gm->transitions->fullRes, (Vector2{256, 224}));
    EXPECT_EQ(ppr().src->width(), 256);
    EXPECT_EQ(display.mode.width, 800);
    EXPECT_EQ(display.mode.height, 600);

    display.mode = {1920, 1080, 60};
    gm->snesMode = false;  // on this screen only the player's setting asks for retro mode
    cam().GameResolution(600);  // elsewhere it doesn't
    EXPECT_EQ(display.mode.width, 1920);
    EXPECT_EQ(display.mode.height, 1080);
    EXPECT_EQ(ppr().src->width(), 340);
}

// The first scene's start-up settings hand the stored window height to the camera: on a 4:3
// screen (retro mode) it sizes the window; a stored index outside the table keeps the current one.
TEST_F(CameraOutput, StartUpSettingsGiveTheStoredWindowHeightToTheCamera) {
    const struct {
        int stored;
        int expectIndex;
        int width, height;
        int warnings;
    } cases[] = {{4, 4, 960, 720, 0}, {99, 0, 1920, 1440, 1}, {-1, 0, 1920, 1440, 1}};
    for (const auto& c : cases) {
        display.mode = {1024, 768, 60};
        GameManager* gm = StartScene(CameraObject());
        // After the save service has mirrored the slot into the store, as a stored value would be.
        engine::Preferences::SetInt("resolution", c.stored);
        engine::LogCapture log;
        Load(R"({"objects": [{"name": "Initial Settings",
            "components": [{"type": "SetInitialSettings"}]}]})");
        EXPECT_EQ(gm->screenSizeInt, c.expectIndex) << c.stored;
        EXPECT_TRUE(gm->snesMode) << "the camera decides retro mode from the screen";
        EXPECT_EQ(display.mode.width, c.width) << c.stored;
        EXPECT_EQ(display.mode.height, c.height) << c.stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.stored;
        engine::World::Current().DestroyAll();
        GameManager::Instance = nullptr;
    }
}

TEST_F(CameraOutput, TextureSizesWithAndWithoutSmoothingAndWhilePixelated) {
    GameManager* gm = StartScene(R"({"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"}]})");
    ppr().pxSmothingScale = 4;
    struct Case {
        bool smoothing;
        float pixelate;  // fraction of the full resolution; 1 = none
        int destW, destH;
    } cases[] = {
        {false, 1, 341, 224}, {true, 1, 1365, 896}, {false, 0.1f, 34, 22}, {true, 0.1f, 136, 89}};
    for (const Case& c : cases) {
        gm->pixelSmoothing = c.smoothing;
        // What the transitions' pixelation does: shrink the copied size, keep the full one.
        ppr().blitTwice = c.pixelate < 1;
        ppr().screenSize =
            c.pixelate < 1 ? gm->transitions->fullRes * c.pixelate : Vector2{341.33328f, 224};
        rt.Step();
        SCOPED_TRACE(testing::Message() << c.smoothing << " " << c.pixelate);
        EXPECT_EQ(null().passes()[0].target->width(), 341) << "the camera draws the full picture";
        EXPECT_EQ(ppr().src->width(), 341);
        EXPECT_EQ(ppr().src->height(), 224);
        EXPECT_EQ(Reduce().destination->width(), c.destW);
        EXPECT_EQ(Reduce().destination->height(), c.destH);
        if (c.smoothing) {
            EXPECT_EQ(Reduce().material.GetVector("texture_size"),
                      (engine::Vector4{ppr().screenSize.x, ppr().screenSize.y, 0, 0}));
            EXPECT_EQ(Reduce().material.GetTexture("decal").get(), ppr().src.get());
            EXPECT_EQ(Reduce().destination->depth(), 0);
        }
    }
}

TEST_F(CameraOutput, ScreenScaleIsClampedAndCentresThePicture) {
    StartScene(CameraObject());
    ppr().screenScale = {0.4f, 0.8f};
    rt.Step();
    EXPECT_EQ(ppr().screenScale, (Vector2{0.5f, 0.8f}));
    EXPECT_FLOAT_EQ(ToScreen().uvScale.x, 2);
    EXPECT_FLOAT_EQ(ToScreen().uvScale.y, 1.25f);
    // The window's centre samples the picture's centre: 0.5 x scale + offset = 0.5.
    EXPECT_NEAR(0.5f * ToScreen().uvScale.x + ToScreen().uvOffset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(0.5f * ToScreen().uvScale.y + ToScreen().uvOffset.y, 0.5f, 1e-5f);
    ppr().manual = true;
    ppr().screenOffset = {0.01f, 0.02f};
    rt.Step();
    EXPECT_EQ(ToScreen().uvOffset, (Vector2{0.01f, 0.02f}));
}

TEST_F(CameraOutput, SquarePixelsBuildTheBarsOnceAndAnUnstretchedSource) {
    StartScene(CameraObject());
    auto bars = [] {
        int n = 0;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name.rfind("black bar", 0) == 0 && !go->destroyRequested()) ++n;
        return n;
    };
    ppr().showSquarePixels = true;
    rt.Step();
    EXPECT_EQ(bars(), 2);
    EXPECT_TRUE(ppr().inSquarePxMode);
    rt.Step();
    EXPECT_EQ(ppr().src->width(), 398);
    EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), 398.22223f / 224);
    ppr().showSquarePixels = false;
    rt.Run(2);
    ppr().showSquarePixels = true;
    rt.Run(2);
    EXPECT_EQ(bars(), 2);
}

// Fault: the game camera chose the resolution before the renderer beside it was set up, and the
// renderer's set-up then put its own default back, so a 340-pixel game was drawn into 341.
TEST_F(CameraOutput, TheRendererIsReadyBeforeTheCameraChoosesItsResolution) {
    StartScene(CameraObject());  // Camera, GameCamera, then PixelPerfectRenderer
    rt.Step();
    EXPECT_EQ(ppr().screenSize, (Vector2{340, 224}));
    EXPECT_EQ(null().passes()[0].target->width(), 340);
    EXPECT_EQ(Reduce().destination->width(), 340);
}

// Fault: a full resolution that changed after src was built (a scene without a game camera
// after one that chose 340) squeezed every frame by a pixel.
TEST_F(CameraOutput, ANewFullResolutionRebuildsTheSourceBeforeTheNextDraw) {
    GameManager* gm = StartScene(R"({"name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"}]})");
    rt.Step();
    ASSERT_EQ(ppr().src->width(), 341);
    gm->transitions->fullRes = {340, 224};
    ppr().screenSize = gm->transitions->fullRes;  // what the end of a fade puts back
    rt.Step();
    EXPECT_EQ(null().passes()[0].target->width(), 340);
    EXPECT_EQ(Reduce().destination->width(), 340);
    // During a pixelation the shrunk size never rebuilds src.
    engine::RenderTexture* before = ppr().src.get();
    ppr().blitTwice = true;
    ppr().screenSize = {34, 22.4f};
    rt.Step();
    EXPECT_EQ(ppr().src.get(), before);
}

// Fault: with smoothing on, the fade and wipe material was skipped, so scene changes showed no
// fade at all.
TEST_F(CameraOutput, SmoothingStillCopiesThroughTheScreenEffect) {
    GameManager* gm = StartScene(CameraObject());
    gm->pixelSmoothing = true;
    ppr().transition->SetFloat("_Fade", 1);
    ppr().transition->SetFloat("_Cutoff", 0.5f);
    rt.Step();
    ASSERT_TRUE(ToScreen().hasMaterial);
    EXPECT_EQ(ToScreen().material.GetFloat("_Fade"), 1);
    EXPECT_EQ(ToScreen().material.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(ToScreen().material.shader()->name(), "screen_transition");
}

// Fault: every fade replaced textures without freeing the old ones.
TEST_F(CameraOutput, AThousandFadesLeaveNoTexturesBehind) {
    GameManager* gm = StartScene(CameraObject());
    rt.Run(3);
    const int live = engine::RenderTexture::LiveCount();
    const Vector2 full = gm->transitions->fullRes;
    for (int fade = 0; fade < 1000; ++fade) {
        ppr().blitTwice = true;
        ppr().screenSize = full * (0.05f + 0.45f * static_cast<float>(fade % 7) / 6);
        gm->pixelSmoothing = fade % 2 == 0;
        rt.Step();
        ppr().blitTwice = false;
        ppr().screenSize = full;
        ppr().SetRenderCam();  // as a full-screen change does
        rt.Step();
    }
    gm->pixelSmoothing = false;
    rt.Run(engine::RenderTexturePool::kIdleFrames + 2);
    EXPECT_LE(engine::RenderTexture::LiveCount(), live + 1);
    EXPECT_LE(null().stats().liveRenderTargets, 4);
}

// Fault: the upscaling pass rebuilt its texture whenever the copied size changed, which a
// pixelation does every frame.
TEST_F(CameraOutput, XbrRebuildsOnlyWhenTheFullSizeChanges) {
    GameManager* gm = StartScene(CameraObject());
    gm->pixelSmoothing = true;
    Xbr* xbr = engine::Camera::main()->gameObject().AddComponent<Xbr>();
    rt.Step();
    ASSERT_TRUE(xbr->enabled());
    ASSERT_EQ(xbr->builds(), 1);
    EXPECT_EQ(xbr->renT->width(), 340);
    for (int i = 1; i <= 30; ++i) {
        ppr().blitTwice = true;
        ppr().screenSize = gm->transitions->fullRes * (1.0f - static_cast<float>(i) / 40);
        rt.Step();
    }
    EXPECT_EQ(xbr->builds(), 1);
    ppr().blitTwice = false;
    display.mode = {2160, 1080, 60};
    cam().SetSnesMode();
    rt.Step();
    EXPECT_EQ(xbr->builds(), 2);
    EXPECT_EQ(xbr->renT->width(), 400);
    const auto& blits = null().blits();
    ASSERT_FALSE(blits.empty());
    EXPECT_EQ(blits.back().destination, nullptr);
}

}  // namespace
