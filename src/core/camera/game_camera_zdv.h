#pragma once
// A second camera component for scenes that want it (beside a PixelPerfectRenderer): a focus
// area follows the bounds of the target's collider, and after each frame the camera moves from
// where it is by a pull toward the nearest visible camera track (a line it should sit on), a push
// away from camera walls (lines the view must not cross) and a decaying shake. A look-at mode
// glides it toward an object instead. Lines are (x, y, length): horizontal from (x, y) to
// (x + length, y), vertical to (x, y + length).
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

class GameManager;
class PixelPerfectRenderer;

class GameCameraZDV : public engine::Component {
  public:
    struct FocusArea {
        engine::Vector2 center;
        engine::Vector2 velocity;  // the shift of the last update
        float left = 0, right = 0, top = 0, bottom = 0;

        FocusArea() = default;
        FocusArea(const engine::Bounds& targetBounds, engine::Vector2 size);
        void Update(const engine::Bounds& targetBounds);
    };
    struct Track {
        bool active = false;
        bool vert = false;
        engine::Vector3 track;
    };
    struct CameraEdges {
        float left = 0, right = 0, top = 0, bottom = 0;
        float actualLeft = 0, actualRight = 0, actualTop = 0, actualBottom = 0;
    };

    engine::Ref<engine::GameObject> lookAt;
    engine::Ref<engine::GameObject> target;
    float verticalOffset = 0;
    float lookAheadDstY = 1.7f;
    float movingBackYLook = 1;
    float lookSmoothTimeY = 0.3f;
    engine::Vector2 focusAreaSize{1.5f, 0.5f};
    std::vector<engine::Vector3> horizontalTracks;
    std::vector<engine::Vector3> verticalTracks;
    std::vector<engine::Vector3> horizontalWalls;
    std::vector<engine::Vector3> verticalWalls;
    bool ignoreTracks = false;
    bool ignoreWalls = false;
    bool ignoreTempWalls = false;
    float width = 0, height = 0, hWidth = 0, hHeight = 0;
    engine::Vector3 change;
    engine::Vector3 lastPos;
    engine::Bounds cameraBounds;
    std::vector<engine::Vector3> tempHorizontalWalls;
    std::vector<engine::Vector3> tempVerticalWalls;
    FocusArea focusArea;
    float currentLookAheadY = 0, targetLookAheadY = 0, smoothLookVeloityY = 0;
    float xOffsetSmoothedToZero = 0, targetLookAheadX = 0, smoothLookVeloityX = 0;
    CameraEdges cameraEdges;
    engine::Vector2 focusPosition;
    bool stopping = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PixelPerfectRenderer> pixelPerfectRenderer;
    engine::Ref<GameManager> gm;
    float teamMeatupTimer = 0.03f;
    float teamMatupTime = 0.03f;
    engine::Vector2 potentialMeetUpPoint, lastMeetUpPoint, meetUpPoint;
    float fallTime = 0, focusOffset = 0, focusOffsetSmooth = 0;
    engine::Vector2 lookAtSpeed;
    float smoothLookX = 0, smoothLookY = 0;
    Track currentTracks;
    float smoothToTrackV = 0, smoothToTrackH = 0;
    float leaveTrackTime = 1;
    float focusOffsetX = 0, focusOffsetY = 0;
    bool shaking = false;
    float shakeTimer = 0, shakeAmount = 0, shakeDecreasePercent = 0;
    bool shakeUnscaledTime = false;
    float xShakeMod = 0, yShakeMod = 0;
    engine::Vector3 shake;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void GetCameraSize();
    void RecalculateCameraAfterStretch() { GetCameraSize(); }
    void SetCameraTarget();
    void PositionOnTarget();
    void SetViewportSize();
    void SmoothFall(float _focusOffset, float _fallTime);
    bool OnCamera(engine::Vector2 pos, float padding);
    void SetLookAt(engine::GameObject* lookAtObject, float xLookSpeed, float yLookSpeed);
    engine::Routine ResetYLookAhead();
    void UpdateFocusArea(bool updateCenter);
    engine::Vector2 GetFocusAreaCenter() const { return focusArea.center; }
    float LineOnCamera(engine::Vector3 line, bool vert);
    void UpdateCurrentTracks();
    std::string ClosestLineToPlayer(engine::Vector3 hLine, engine::Vector3 vLine);
    static float HorizontalLineDistanceFromPoint(engine::Vector3 line, engine::Vector3 point);
    static float VerticalLineDistanceFromPoint(engine::Vector3 line, engine::Vector3 point);
    void CameraTrack();
    engine::Vector2 CheckWallsVert(engine::Vector2 focusPos, bool moveCamera,
                                   bool onlycheckTemporaryWalls);
    engine::Vector2 CheckWallsHorizontal(engine::Vector2 focusPos, bool moveCamera,
                                         bool onlycheckTemporaryWalls);
    void UpdateCameraEdges(engine::Vector2 focusPos);
    void AddTempWall(engine::Vector3 tempWall, bool horizontal);
    void ShakeCamera(float _shakeAmmount, float _shakeTime, float _decreaseShakeByPercent,
                     bool _unscaledTime, float _xShakeMod, float _yShakeMod);
    static float PlusOrMinus();

  private:
    engine::Bounds TargetBounds() const;
    engine::Vector3 HeroPosition() const;
    void LookAtMode();
    void ShakeStep();
};
