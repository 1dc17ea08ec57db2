#pragma once
// The pixel-perfect output: the main camera draws the game into a small render texture `src` at
// the game resolution, and after each camera pass the picture is copied to the screen, through
// the screen-effect material (`transition`: fades and wipes) or, with pixel smoothing on,
// through the smoothing material at a multiple of the game resolution and then the effect. A
// screen scale below 1 shrinks the picture about the centre of the window.
//
// The pointer helpers map window pixels to the world through the same scale and offset, so a
// finger or the mouse lies over what is drawn under it at any screen scale.
#include <cstdint>
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/render_enums.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class Shader;
}  // namespace engine

class GameManager;

class PixelPerfectRenderer : public engine::Component {
  public:
    enum class Depth : int32_t { none = 0, sixteen = 1, twentyfour = 2 };

    std::shared_ptr<engine::Material> screenMaterialBackup;
    engine::FilterMode filterMode = engine::FilterMode::Point;
    bool useCustomScreenSize = false;
    engine::Vector2 screenSize{340, 224};
    Depth depth = Depth::twentyfour;
    bool blitTwice = false;
    bool recalculateScreen = false;
    bool showSquarePixels = false;
    engine::Vector2 unstretchedScreenSize;
    bool inSquarePxMode = false;
    bool letterboxMade = false;
    bool manual = false;
    bool debugSwitchMode = false;
    engine::Vector2 screenScale{1, 1};
    engine::Vector2 screenOffset;
    // The shape the picture keeps on the screen (width / height), with black bars beside or
    // above it where the window is another shape; 0 fills the window (the picture was chosen
    // for its shape). The retro presentation sets 4:3.
    float pictureAspect = 0;
    // Scale position (0 at scale 1, 1 at scale 0.5) to offset magnitude; the default keeps the
    // shrunk picture centred.
    engine::AnimationCurve offsetCurve = CenteringOffsetCurve();
    float globalStretchPercent = 1;
    // Default: a material on the "screen_transition" shader (fade, white fade, wipe).
    std::shared_ptr<engine::Material> transition;
    // Default: the "pixel_smoothing" shader.
    std::shared_ptr<engine::Shader> pixelSmoothing;
    int32_t pxSmothingScale = 4;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Camera> renderCamera;
    std::shared_ptr<engine::RenderTexture> src;
    std::shared_ptr<engine::RenderTexture> dest;
    bool isFullScreen = false;
    // The material of the smoothing pass. The scene transitions may put theirs here (made on
    // `pixelSmoothing`); without one a material on `pixelSmoothing` is made on first use.
    std::shared_ptr<engine::Material> smoothMaterial;

    // The main camera's renderer, or null.
    static PixelPerfectRenderer* Main();
    static int DepthCalc(Depth d);
    static engine::AnimationCurve CenteringOffsetCurve();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The set-up done at creation; runs once, whichever asks first (the game camera beside it
    // asks before choosing the resolution, so the renderer is ready for it).
    void EnsureCreated();
    void MakeBlackBarsForUnstretchedScreen();
    void RecacluateAspect();
    void SetRenderCam();
    void SetEffectMaterial(std::shared_ptr<engine::Material> mat, bool blitTwice);
    void ResetEffectMaterial();
    engine::Vector2 GetCameraSize() const;

    // The size `src` is built for: the unstretched size in square-pixel mode, else the full game
    // resolution (the transitions' fullRes while a pixelation shrinks screenSize).
    engine::Vector2 SourceSize() const;

    // Window pixels (bottom-left origin) to the world through the camera and the output's screen
    // scale and offset, and back.
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;
    // The window point's place on the game picture (0..1 over the picture).
    engine::Vector2 ScreenToPicture(engine::Vector2 screen) const;

  private:
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
        bool created = false;
        int preHook = 0;
        int postHook = 0;
    };

    void PreDraw(engine::Camera& cam);
    void OutputPass(engine::Camera& cam);
    engine::Material* SmoothingMaterial();
    engine::Vector2 WindowSize() const;
    // The part of the window the picture fills, as a scale and an offset from window
    // coordinates (0..1) to picture coordinates, for `pictureAspect`.
    void Letterbox(engine::Vector2& scale, engine::Vector2& offset) const;

    Live live_;
};

// Window pixels to the world through the main camera and its pixel-perfect output; through the
// camera alone when it has no such output. z is 0.
engine::Vector3 GameScreenToWorld(engine::Vector2 screen);
