#pragma once
// The game camera on the main camera object of every scene (GameManager.cam). It picks the
// game's virtual resolution from the screen's aspect, follows its target (normally the camera
// rig) with smoothing, along an optional camera track and stopped by camera walls, and after
// each frame moves, then shakes, then moves the parallax layers. It stands at z = -10.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class CameraShake;
class GameManager;
class PixelPerfectRenderer;
class StayOnObjectXYCam;

class GameCamera : public engine::Component {
  public:
    engine::Bounds cameraBounds;
    engine::Bounds nextBounds;
    std::vector<engine::Vector3> cameraTrack;
    std::vector<engine::Vector3> verticalWalls;
    std::vector<engine::Vector3> horizontalWalls;
    bool ignoreWalls = false;
    bool lockCamera = false;
    engine::Vector2 lockCameraPos;
    int camTrackFrom = 0;
    int camTrackTo = 1;
    engine::Vector3 move;
    engine::Ref<engine::GameObject> target;
    bool intialPositioning = false;
    float cameraMovePercent = 1;
    float smoothingTime = 0.35f;
    float timeSlowFreezeCam = 1;
    engine::Vector2 cameraVelocity;
    engine::Vector3 lastCamMove;
    engine::Vector3 nonShakePos;
    engine::Ref<GameManager> gm;
    engine::Ref<PixelPerfectRenderer> pixelPerfectRenderer;
    engine::Ref<CameraShake> shake;
    // Components that implement CameraBackgroundLayer; each adds itself when set up.
    std::vector<engine::Ref<engine::Component>> backgroundLayers;
    engine::Ref<StayOnObjectXYCam> lockCamToObj;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The virtual resolution for the screen's aspect; -1 means the screen's height.
    void GameResolution(float _screenHeight = -1);
    void SetSnesMode() { GameResolution(-1); }
    // The camera rectangle for on-screen tests, grown by _expand; it keeps the centre of the
    // previous call (or of this frame's wall test), then the stored rectangle is re-centred.
    engine::Bounds GetCamBounds2D(float _expand = 0);
    // The view in world units from the full resolution.
    engine::Vector2 GetCameraSize(float yAdd = 0) const;
    void MoveCamera(bool useUnscaledTime = false);
    // Shifts the camera at once; the result is the unshaken position.
    void MoveCamera(engine::Vector2 _move);
    void CameraWalls(engine::Vector2 moveAmout);
    virtual void ActuallyMoveCamera();
    engine::Vector2 GetPosOnTrack() const;
    engine::Vector2 GetLastCamMove() const { return {lastCamMove.x, lastCamMove.y}; }
    void SetNonShakePos();

    // The game width in pixels for a screen of width x height, and whether that is the 4:3
    // retro mode (then 256).
    static int WidthForScreen(float width, float height, bool& retro);

  private:
    engine::Vector2 FullRes() const;
    bool HasTrack() const;
    engine::Vector3 TargetPosition() const;
    void SetCameraInPlace();
    void GetCamToFrom();
};
