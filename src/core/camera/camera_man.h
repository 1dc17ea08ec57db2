#pragma once
// The camera rig (CameraMan.Instance, GameManager.cameraMan): an invisible point the game camera
// follows. It stands at the hero plus a look-ahead in the hero's facing direction, or glides to
// a point, an object, a point between two objects, back to the hero, or one screen further for
// an area transition; vertical, maze and right-only stages place it by their own rules.
// Glides are smoothsteps from where they began. It works after each frame.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameCamera;
class GameManager;

class CameraMan : public engine::Component {
  public:
    static inline engine::Ref<CameraMan> Instance;

    engine::Vector2 playerCameraOffset{3, 0.25f};
    float delayCameraFacingChange = 0.3f;
    bool verticalStage = false;
    bool isVerticalStage = false;
    bool mazeStage = false;
    bool mazeLocked = false;
    float changeFacingTimer = 0;
    float facingDir = 1;
    float changeCamFacingLookTime = 0.5f;
    bool lockFacingRight = false;
    bool onlyMoveRight = false;
    engine::Vector2 lastPos;
    bool watchPlayer = true;
    std::string mode;
    float areaTransitionTime = 3;
    bool useUnscaledTime = false;
    float deltaTime = 0;
    engine::Ref<engine::GameObject> focalObject;
    engine::Vector2 focalPoint;
    engine::Vector2 lookFrom;
    float lookTime = 0;
    float timer = 0;
    float tPercent = 0;
    int holdFrame = 0;
    float initialPause = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> lookBetweenObjects;
    float lookBetweenPercent = 0.5f;
    float camHeightY = 7;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::GameObject> player;
    engine::Ref<GameCamera> cam;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    engine::Vector2 PlayerPos() const;
    void HoldPosition(int _holdFrames = 1) { holdFrame += _holdFrames; }
    void LookAtObject(engine::GameObject* lookAt, float time, bool unscaledTime = false);
    void LookAtPoint(engine::Vector2 lookAtPoint, float time, bool unscaledTime = false);
    void SmoothLookAtPlayer(float time, bool unscaledTime = false);
    void SetLookBetween(engine::GameObject* obj1, engine::GameObject* obj2, float percent);
    void SmoothLookAtBetween(engine::GameObject* obj1, engine::GameObject* obj2, float percent,
                             float time, bool unscaledTime = false);
    void ClearLookBetween() { lookBetweenObjects.clear(); }
    void AreaTransition(engine::Vector2 dir);
    void SetChangeFaceTimer(float _setTo) { changeFacingTimer = _setTo; }
    bool VerticalStage() const { return isVerticalStage; }

  private:
    void BeginGlide(float time, bool unscaledTime, const char* newMode);
    void FacingUpdate();
    bool BetweenReady() const;
    engine::Vector2 BetweenPoint() const;
    engine::Vector2 Glide(engine::Vector2 to) const;
    void SetPos(engine::Vector2 p);
    engine::Vector2 Pos() const;
    void EndAreaTransition();
    // The rig's start beside the hero, with the camera standing on it.
    void PlaceAtStart();

    bool duplicate_ = false;
    bool placed_ = false;  // the first step has placed rig and camera where the level starts
    // The time scale when the area transition began, restored at its end.
    float timeScaleBeforeTransition_ = 1;
};
