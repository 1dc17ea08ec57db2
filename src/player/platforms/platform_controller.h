#pragma once
// The base of every moving platform. Once active (near the camera or the hero, or when ridden)
// it follows its waypoints or a circle with waits at the stops and a short dip under a new
// rider. Each frame it finds the bodies it touches on its passenger layers, moves them before or
// after itself, marks pushed bodies as blocked on the pushing side, and crushes an enemy or
// kills the hero pressed between its underside and the ground. Subclasses change it through the
// virtual hooks.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "player/movement/raycast_controller.h"

namespace engine {
class AudioClip;
class GameObject;
struct RaycastHit2D;
}  // namespace engine

class AudioManager;
class Controller2D;
class GameCamera;
class Player;

class PlatformController : public RaycastController {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    // One passenger's share of a frame.
    struct PassengerMovement {
        engine::Ref<engine::GameObject> transform;
        engine::Vector2 moveAmount;
        bool standingOnPlatform = false;  // rides on top
        bool moveBeforePlatform = false;  // else moved after the platform
        bool sidePush = false;
        PassengerMovement(engine::GameObject* t, engine::Vector2 move, bool standing, bool before,
                          bool side)
            : transform(t),
              moveAmount(move),
              standingOnPlatform(standing),
              moveBeforePlatform(before),
              sidePush(side) {}
    };

    engine::LayerMask passengerMask;
    // Waypoints: units per second; circle: quarter turns per second.
    float speed = 0;
    // One-way: pushes nothing sideways or down, crushes nothing, lets the rising hero through.
    bool cloud = false;
    std::vector<engine::Vector2> localWaypoints;
    std::vector<engine::Vector2> globalWaypoints;
    bool cyclic = false;
    bool dontLoopBack = false;
    float startingWayPointPercent = 0;
    int startingWaypoint = 0;
    bool circle = false;
    float radius = 0;
    float startindDegrees = 0;  // 0 above the centre, 90 to its right
    bool randomStartingDegrees = false;
    float waitTime = 0;
    bool platformWaiting = false;
    bool active = false;
    bool ingoreActiveDistance = false;
    float activateDistance = 8;
    bool activeDistFromPlayer = false;
    bool activateWhenRidden = false;
    bool deactiveWhenNotRidden = false;
    bool deactivateAfterCycle = false;
    engine::Ref<engine::GameObject> crushEnemyParticle;
    Sound crushEnemySound;
    bool useUnscaledTime = false;
    engine::Vector2 manualMove;
    engine::Vector2 addedMoveAmount;
    bool newPassengerDip = false;
    float dipDistance = 0.15f;
    float dipTime = 0.33f;
    engine::Ref<engine::GameObject> dipParticle;
    float dipTimer = 0;
    bool newPassenger = false;
    bool dipStarted = false;
    int lastPassengerCount = 0;
    Sound dipSound;
    float dipDelay = -0.2f;
    bool collideWithWalls = false;
    bool playerIsPassenger = false;
    bool cantHurtPlayer = false;
    bool sortPassengersInXMoveDir = false;
    engine::Vector2 lastMove;
    engine::Vector2 lastAttemptedMove;
    int fromWaypointIndex = 0;
    float percentBetweenWaypoints = 0;
    float nextMoveTime = 0;
    engine::Vector2 centerPt;
    float circleDegrees = 0;
    std::vector<PassengerMovement> passengerMovement;
    engine::Ref<Player> player;
    engine::Ref<GameCamera> gameCamera;
    engine::Ref<AudioManager> am;
    engine::Ref<Controller2D> controller2D;
    float _platXMoveDir = 1;

    PlatformController() = default;
    PlatformController(const PlatformController&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Hooks for the platform kinds.
    virtual void PreMovement() {}
    virtual void PostMovement() {}
    virtual void UpdateOverride(engine::Vector2& moveAmount) { (void)moveAmount; }
    virtual void CheckForActivate();
    virtual engine::Vector2 CalculatePlatformMovement();
    virtual float CurveWaypointPercent(float percent) { return percent; }
    virtual void PlatfromArrive() {}
    virtual void PlatfromLeave() {}

    static engine::Vector2 GetPointOnCircle(engine::Vector2 center, float angle, float radius);
    const std::vector<engine::Vector2>& GetWaypoints() const { return globalWaypoints; }
    std::vector<engine::Vector3> GetWaypointsV3() const;
    void Dip(engine::Vector2& moveAmount, bool newPassenger, bool useDipDelay);
    static float SinWave(float amplitude, float frequency, float time);
    int NumPassengers() const { return static_cast<int>(passengerMovement.size()); }
    bool CheckNewPassenger() const { return newPassenger; }
    void TrackNewPassengers();

    void CalculatePassengerMovement(engine::Vector2 moveAmount);
    bool CloudShouldContinue(const engine::RaycastHit2D& hit, engine::Vector2 moveAmount) const;
    void MovePassengers(bool beforeMovePlatform, float xDir);
    bool SortPassengerByX(const PassengerMovement& a, const PassengerMovement& b) const;

  private:
    // The passenger's ray-cast body, looked up once per object (an absent one too).
    RaycastController* PassengerBody(engine::GameObject& go);
    void Crush(engine::GameObject& go, RaycastController& body);
    void PlaySound(const Sound& clip);
    // The camera's (or, without one, the hero's) position for the activation distance; false
    // when there is neither.
    bool ActivationCentre(engine::Vector2& at) const;
    bool InCameraView(float expand) const;

    struct CachedBody {
        engine::Ref<engine::GameObject> owner;
        engine::Ref<RaycastController> body;
    };
    // Not copied: a copy meets its passengers anew.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }
        std::unordered_map<const engine::GameObject*, CachedBody> bodies;
    };
    Cache passengerDictionary;
    // The objects a frame's rays already took, kept for its storage.
    engine::Scratch<std::vector<const engine::GameObject*>> taken_;
};
