#pragma once
// A cannon the hero walks into. While he sits inside it takes over the pointer: the barrel turns
// towards the cursor in 15-degree steps between straight up and horizontal, a row of dots shows
// the flight arc, and a click, a lifted finger or a gamepad button fires him out along the
// barrel. For that time its aim tool (CannonAimCO) holds the placing controller's dispatch, so
// nothing else is placed while aiming.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CannonAimCO;
class GameCursor;
class GameManager;
class InputManager;
class Player;
class PlayerInputs;

class Cannon : public engine::Component {
  public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::SpriteRenderer> sr;
    bool loaded = false;
    // The barrel tilted right by 0 (straight up) .. 90 (horizontal) degrees.
    SpriteRef cannon0, cannon15, cannon30, cannon45, cannon60, cannon75, cannon90;
    Sound aimSound;
    float aimSoundTime = 0.05f;
    float aimSoundTimer = 0;
    SpriteRef archDot;
    int dotNum = 9;
    std::vector<engine::Ref<engine::GameObject>> dots;  // their transforms place the dots
    std::vector<engine::Ref<engine::SpriteRenderer>> dotsSr;
    engine::Vector2 shootFromPos;
    // Tilt from vertical: positive to the left (sprite flipped), negative to the right.
    float currentAngle = 0;
    engine::Ref<engine::GameObject> loadCannonParticle;
    engine::Ref<engine::GameObject> shootCannonParticle;
    float shootForce = 12;
    Sound enterCannonSound, shootCannonSound;
    // The hero sits at least this long before a shot; twice it blocks a new entry after one.
    float minLoadingCannonTime = 0.1f;
    float timer = 0;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCursor> cursor;
    engine::Ref<Player> player;
    // Owned by the input manager, which outlives every level.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<CannonAimCO> cannonAimCO;
    engine::Ref<InputManager> im;

    Cannon() = default;
    Cannon(const Cannon&) = default;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    void LoadCannon();
    void AimCannon();
    void Shoot();
    void VisualizeArch();
    void MakeDots();
    void ShowHideDots(bool show);
    // Offset from shootFromPos of the arc point t along, over maxDistance, launched at the angle.
    engine::Vector2 CalculateArchPoint(float t, float maxDistance, float angleRadians) const;

  private:
    Player* Hero() const;
    bool ShotPressed() const;
    void Play(const Sound& clip) const;
    float HeroGravity() const;
};

// The aim step (0, 15 .. 90) for an angle in degrees between the aim and straight up.
float CannonAimStep(float degreesFromUp);
