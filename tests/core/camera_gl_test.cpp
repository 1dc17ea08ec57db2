// The pixel-perfect output on the GL backend (SDL's offscreen driver, Mesa llvmpipe): what the
// player sees for pixelation, fades, a shrunk screen, smoothing and a wipe.
#include <gtest/gtest.h>

#include <cstdlib>

#include "camera_golden.h"
#include "core/camera/camera_transition.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/camera/register_core_camera_types.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "manager_fixture.h"

namespace {

constexpr int kW = 682, kH = 448;  // twice the game picture of 341 x 224

class CameraGl : public ::testing::Test, public ManagerWorld {
  protected:
    bool Start() {
        // The scene below names PixelPerfectRenderer as a component, so the types are registered
        // before it is loaded.
        RegisterCoreCameraTypes();
        engine::RenderSettings s;
        s.backend = engine::RenderSettings::Backend::GL;
        s.offscreen = true;
        s.width = kW;
        s.height = kH;
        std::string error;
        // A machine without an offscreen GL context is no failure: the reason goes into skip and
        // the test is skipped.
        if (!rt.GetSystem<engine::RenderSystem>().Init(s, error)) {
            skip = "no offscreen GL context: " + error;
            return false;
        }
        gm = StartGame(R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "fields": {"backgroundColor": [0.35, 0.55, 0.85, 1]}},
                           {"type": "PixelPerfectRenderer"}]},
            {"name": "ground", "position": [0, -2.5, 0], "scale": [11, 2, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/engine/shapes#square",
                                                      "color": [0.3, 0.7, 0.25, 1]}}]},
            {"name": "ball", "position": [-2, 0.5, 0], "scale": [2, 2, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/engine/shapes#circle",
                                                      "color": [0.95, 0.8, 0.2, 1]}}]},
            {"name": "checker", "position": [2.5, 0, 0], "scale": [1.5, 1.5, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/engine/checker"}}]},
            {"name": "cursor", "position": [0.5, 1, 0], "scale": [2, 2, 1], "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "sprites/cursor/cursor#button"}}]})");
        ppr = PixelPerfectRenderer::Main();
        // The tests set the effect material and the sizes themselves, as the transitions would.
        if (gm && gm->transitions) gm->transitions->SetEnabled(false);
        return gm && ppr;
    }

    // Steps the game by one frame, then reads back the output. Settings changed between two calls
    // therefore show in the second image, and each call also advances the game.
    engine::Image Frame() {
        rt.Step();
        engine::Image img;
        std::string error;
        EXPECT_TRUE(rt.GetSystem<engine::RenderSystem>().renderer().ReadPixels(nullptr, img, error))
            << error;
        return img;
    }

    // Allows up to about 5 of 255 levels per channel, so rounding does not count as light.
    static bool IsBlack(engine::Color c) { return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f; }

    // Without this check a broken shader could pass unnoticed, since the fallback still draws a
    // picture.
    void TearDown() override {
        // A shader that fails to build is logged and drawn with the sprite program.
        for (const auto& line : log.lines()) {
            if (line.level != engine::LogLevel::Error) continue;
            // "hader" matches both "Shader" and "shader". Errors about anything else do not fail
            // the test here.
            EXPECT_EQ(line.text.find("hader"), std::string::npos) << line.text;
        }
    }

    // Both pointers are null until Start has loaded the scene.
    GameManager* gm = nullptr;
    PixelPerfectRenderer* ppr = nullptr;
    std::string skip;
};

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in and so
// has to expand inside the test body.
#define START_OR_SKIP() \
    if (!Start()) GTEST_SKIP() << skip

// Compares the two diagonal pixels of each 2 x 2 block. Of the 341 x 224 = 76384 blocks fewer than
// 20 may differ, which blurred scaling would exceed along the shapes' edges.
TEST_F(CameraGl, TheGamePictureIsEnlargedWithSharpPixels) {
    START_OR_SKIP();
    engine::Image img = Frame();
    ASSERT_EQ(img.width, kW);
    EXPECT_TRUE(MatchesCameraGolden(img, "picture"));
    // Every game pixel is a 2 x 2 block.
    int mismatched = 0;
    for (int y = 0; y < kH; y += 2)
        for (int x = 0; x < kW; x += 2)
            if (!(img.GetPixel(x, y) == img.GetPixel(x + 1, y + 1))) ++mismatched;
    EXPECT_LT(mismatched, 20);
}

TEST_F(CameraGl, APixelatedFrameIsBlocky) {
    START_OR_SKIP();
    Frame();
    ppr->blitTwice = true;
    // A tenth of the resolution spread over 682 pixels makes each block about 20 pixels wide.
    ppr->screenSize = gm->transitions->fullRes * 0.1f;  // 34 x 22 blocks
    engine::Image img = Frame();
    EXPECT_TRUE(MatchesCameraGolden(img, "pixelated"));
    // Along a row the colour changes at most once per block, and every run is about 20 wide.
    for (int y : {100, 224, 380}) {
        // run is the length of the current stretch of equal colour. Neighbouring blocks of the
        // same colour merge into one stretch, so there can be fewer changes than blocks, and
        // longer runs, but not shorter ones.
        int changes = 0, run = 1, shortest = kW;
        for (int x = 1; x < kW; ++x) {
            if (img.GetPixel(x, y) == img.GetPixel(x - 1, y)) {
                ++run;
                continue;
            }
            ++changes;
            // x - run is where the stretch began. One that starts at the left edge is left out,
            // and the last one is not measured either because no change ends it; the picture's
            // border may cut both short.
            if (x - run > 0) shortest = std::min(shortest, run);
            run = 1;
        }
        EXPECT_LE(changes, 34) << y;
        // One pixel less than the block width, since 682 does not divide evenly into the blocks.
        EXPECT_GE(shortest, 19) << y;
    }
}

// Values set on the material stay set. The second image is a full fade in white, and the third
// lowers the fade to a half with the white still on.
TEST_F(CameraGl, FadeOneIsBlackAndWhiteTransitionOneIsWhite) {
    START_OR_SKIP();
    ppr->transition->SetFloat("_Fade", 1);
    engine::Image black = Frame();
    ppr->transition->SetFloat("_WhiteTransition", 1);
    engine::Image white = Frame();
    ppr->transition->SetFloat("_Fade", 0.5f);
    engine::Image half = Frame();
    int notBlack = 0, notWhite = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!IsBlack(black.GetPixel(x, y))) ++notBlack;
            engine::Color c = white.GetPixel(x, y);
            // One channel below the limit is enough to count the pixel as not white.
            if (c.r < 0.98f || c.g < 0.98f || c.b < 0.98f) ++notWhite;
        }
    EXPECT_EQ(notBlack, 0);
    EXPECT_EQ(notWhite, 0);
    EXPECT_TRUE(MatchesCameraGolden(half, "white_fade_half"));
}

TEST_F(CameraGl, AScreenScaleOfPointEightIsCentred) {
    START_OR_SKIP();
    ppr->screenScale = {0.8f, 0.8f};
    engine::Image img = Frame();
    EXPECT_TRUE(MatchesCameraGolden(img, "screen_scale_08"));
    // Counts the black pixels from one edge inward, along the middle row or along the column at a
    // quarter of the width. If nothing is lit it returns the full length, which then fails the
    // comparisons below.
    auto firstLit = [&](bool horizontal, bool fromStart) {
        const int n = horizontal ? kW : kH;
        for (int i = 0; i < n; ++i) {
            int at = fromStart ? i : n - 1 - i;
            engine::Color c = horizontal ? img.GetPixel(at, kH / 2) : img.GetPixel(kW / 4, at);
            if (!IsBlack(c)) return i;
        }
        return n;
    };
    const int left = firstLit(true, true), right = firstLit(true, false);
    const int top = firstLit(false, true), bottom = firstLit(false, false);
    // A picture scaled to 0.8 leaves 0.2 of each side, half of it at either end: 68.2 pixels left
    // and right, 44.8 above and below. The tolerance covers the rounding to whole pixels.
    EXPECT_NEAR(left, kW * 0.1, 1.5);
    EXPECT_NEAR(right, kW * 0.1, 1.5);
    EXPECT_NEAR(top, kH * 0.1, 1.5);
    EXPECT_NEAR(bottom, kH * 0.1, 1.5);
}

TEST_F(CameraGl, SmoothingRoundsTheStepsAndStillFades) {
    START_OR_SKIP();
    gm->pixelSmoothing = true;
    ppr->pxSmothingScale = 4;
    engine::Image smooth = Frame();
    EXPECT_TRUE(MatchesCameraGolden(smooth, "smoothing"));
    // The smoothing stays on, so this shows that the fade also reaches the smoothed output and
    // leaves no lit pixel.
    ppr->transition->SetFloat("_Fade", 1);
    engine::Image faded = Frame();
    int notBlack = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!IsBlack(faded.GetPixel(x, y))) ++notBlack;
    EXPECT_EQ(notBlack, 0);
}

TEST_F(CameraGl, ACircleWipeCoversTheOutsideFirst) {
    START_OR_SKIP();
    // The mask is about half the game picture in each direction, 171 x 112 against 341 x 224.
    ppr->transition->SetTexture("_TransitionTex", CameraTransition::MakeCircleMask(171, 112));
    // Halfway through the wipe, centred on the screen: the corners must already be covered while
    // the middle is still open.
    ppr->transition->SetFloat("_Cutoff", 0.5f);
    ppr->transition->SetFloat("_XPos", 0.5f);
    ppr->transition->SetFloat("_YPos", 0.5f);
    engine::Image img = Frame();
    EXPECT_TRUE(MatchesCameraGolden(img, "circle_wipe"));
    EXPECT_TRUE(IsBlack(img.GetPixel(2, 2)));
    EXPECT_TRUE(IsBlack(img.GetPixel(kW - 3, kH - 3)));
    EXPECT_FALSE(IsBlack(img.GetPixel(kW / 2, kH / 2)));
}

}  // namespace
