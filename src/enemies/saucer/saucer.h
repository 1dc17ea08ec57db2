#pragma once
// The saucer cat: it drops in from above, hovers just ahead of the hero and on a fixed rhythm
// aims and fires a beam straight down that kills him while it fires. A stomp only knocks it
// aside and tilts it; placed blocks it runs into break and bounce it back; past `leaveX` it
// flies off for good. The beam is its own component on a child object, which reads the
// saucer's `state` for it after every frame.
#include "enemies/enemy.h"
#include "engine/math/vector.h"
#include "engine/object/layers.h"

class BreakableObject;
class CameraMan;
class GameCamera;
class SauserBeam;
namespace engine {
class LineRenderer;
class Material;
class TypeRegistry;
}  // namespace engine

class EnemySaucerCat : public Enemy {
  public:
    Clip attack, fly;
    Clip bottomIdle, bottomAttack;
    engine::Ref<engine::Animator> bottom;
    float speed = 0;
    engine::Ref<engine::GameObject> breakParticle;
    float lockPosition = 0.7f;
    float xSin = 0.5f;
    bool moveType2 = false;
    bool scaleWithTime = true;
    float xTargetOffset = 2.2f;
    float targetXPos = 0;
    float preAttackTime = 0.75f;
    float attackTime = 2.6f;
    float timer = 0;
    float attackRate = 3.9f;
    float advanceToAttackPos = 1.5f;
    float attackMoveSpeed = 1.25f;
    Sound jumpOnSound;
    Sound beamChargeSound, beamFireSound, beamFireUndertone;
    int loopSlot = 0, undertoneLoopSlot = 0;
    bool soundPlaying = false;
    engine::Ref<SauserBeam> beam;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<GameCamera> cam;
    float leaveX = 0;
    bool leaving = false;
    float shakeTime = 0;
    float verticalShakeDir = 1;
    float flyHeight = 2.75f;
    engine::Vector2 enterTo;
    float attackSpeedSmoothing = 0;
    engine::Vector2 entranceVelocitySmoothing;
    float tiltSmoothVelocity = 0, slowdownSmoothing = 0, vSmoothVelocity = 0;
    float amp = 1.5f;
    float freq = 3;

    void Start() override;
    void States() override;
    void Squish(engine::Transform* t) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void GetTargetX();
    void GetVelocity();
    void TryToMaintainAttackSpeed();
    float WaveYPos(float amplitude, float frequency) const;
    void HitSideObjects();
    void BreakBlock(BreakableObject* bo);
    void BounceBack();
    void PlayClip(const Clip& clip);

  private:
    void SetBeam(int s);
    void PlayBottom(const Clip& clip);
    // Smooth-damps the position toward `goal`; true once the saucer is within 0.05 of it.
    bool GlideTo(engine::Vector2 goal, float smoothing);
    void StopLoops();
    void StateStep();
};

class SauserBeam : public engine::Component {
  public:
    engine::LayerMask layerMask;
    engine::Ref<EnemySaucerCat> saucerCat;
    std::shared_ptr<engine::Material> preBeamMat, beamMat;
    int state = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<Player> player;

    SauserBeam() = default;
    SauserBeam(const SauserBeam&) = default;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerStay2D(other); }
    void PositionBeam();
    // The beam's length this frame (8 without ground below either ray).
    float length = 8;
};

void RegisterSaucerTypes(engine::TypeRegistry& r);
