#pragma once
// Small camera components: the endless sway of ship stages, the ladder trigger that shifts the
// camera track once, and the keeper of one camera per scene with its camera-bound objects.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameCamera;

// Starts the slow endless sway of a ship stage; torpedoes restart it after their blasts.
class ShipCameraSway : public engine::Component {
  public:
    static inline engine::Ref<ShipCameraSway> Instance;

    void Awake() override;
    void Start() override;
    void RestartSway();

  private:
    bool duplicate_ = false;
};

// The first two points of the camera track move by moveTrackBy, once, when the hero climbs a
// ladder through the trigger.
class MoveCamTrack : public engine::Component {
  public:
    engine::Vector2 moveTrackBy{0, 9};
    engine::Ref<engine::GameObject> player;
    engine::Ref<GameCamera> cam;
    bool done = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class OneCamera : public engine::Component {
  public:
    static inline engine::Ref<OneCamera> Instance;

    engine::Ref<engine::GameObject> levelCamObjects;  // a template
    engine::Ref<engine::GameObject> camObjects;
    engine::Ref<GameCamera> gameCamera;

    void Start() override;
    void SetupCamera();
    void TeardownCamera();
};
