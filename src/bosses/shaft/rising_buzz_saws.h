#pragma once
// The row of buzz saws that rises up the wood shaft: faster the further the hero is above it,
// never letting the camera sink to within `camMinHeight` of it, rumbling the view the closer the
// hero comes (with `nearShake`) and vibrating its two saw sprites. The wood boss switches it on
// when the fight starts and off at its defeat.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class CameraMan;
class GameCamera;
class Player;

class RisingBuzzSaws : public engine::Component {
  public:
    float riseSpeed = 1;
    float fastRise = 5;
    engine::Ref<engine::GameObject> sawVisualObject;
    engine::Ref<engine::GameObject> sawVisualObject2;
    float currentRiseSpeed = 1;
    float maxSpeedDist = 15;
    float minSpeedDist = 2.5f;
    float maxShake = 0.78125f;
    float minShake = 0;
    bool normalShake = true;
    float camMinHeight = 2;
    bool nearShake = false;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<GameCamera> cam;
    engine::Ref<Player> player;
    engine::Vector2 amp{1.0f / 60, 1.0f / 30};
    engine::Vector2 freq{60, 60};

    RisingBuzzSaws() = default;
    RisingBuzzSaws(const RisingBuzzSaws&) = default;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The rise of one frame.
    void あげます();
    // Keeps the camera above the saws.
    void カメラ();
    void Shake();
    void ShakeSaw();
    void StartCameraShake();
    float SinWave(float amplitude, float frequency, float timeAlt) const;
    // The rise speed for a hero `h` units above the saws.
    float SpeedFor(float h) const;
};
