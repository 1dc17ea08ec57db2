#pragma once
// A plank that turns about its own centre and carries what stands on it. Each frame it turns it
// finds its passengers with one-pixel rays along its upper face (the lower one too when asked,
// and always its raised end), refuses a turn that would sweep it into a wall, turns, and then
// moves each passenger by the distance its point of contact travelled. It turns by itself at
// `rotateSpeed`, or is driven from outside (`RotateTo`, `MoveTo`) by a rope or a beetle.
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "player/movement/raycast_controller.h"

namespace engine {
class GameObject;
}

class GameManager;
class MovingBlockTickSound;
class Player;

class RotatingBlock : public RaycastController {
  public:
    struct PassengerMovement {
        engine::Ref<engine::GameObject> transform;
        engine::Ref<engine::GameObject> markerTransform;
        int passengerNum = 0;
        engine::Vector2 makerPos;
        engine::Vector2 moveAmount;
        PassengerMovement(engine::GameObject* t, int num, engine::Vector2 pos,
                          engine::GameObject* marker)
            : transform(t), markerTransform(marker), passengerNum(num), makerPos(pos) {}
        void SetPassengerMoveAmount(engine::Vector2 move) { moveAmount = move; }
    };

    engine::LayerMask passengerMask;
    std::vector<PassengerMovement> passengerMovement;
    std::vector<engine::Ref<engine::GameObject>> passengerMarkers;
    float rotateSpeed = 0;
    bool turnableFromBottom = false;
    float length = 0;
    float width = 0;
    bool activeImmediatly = false;
    bool activated = false;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    bool playerOn = false;
    engine::Ref<MovingBlockTickSound> tickSnd;

    RotatingBlock() = default;
    RotatingBlock(const RotatingBlock&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool CheckRangeActivation();
    // The turning step: refused whole into a wall, then the passengers are carried.
    void Rotate(float deg);
    void RayHit(float& deg);
    void GetPassengers();
    void CalculatePassengerMovement(float deg);
    void MovePassengers(PassengerMovement& p);
    void RotateTo(float rotation);
    void MoveTo(engine::Vector2 pos);
    void GetMovementCollisions(engine::Vector2& move);

    // The plank's rotation about the depth axis in [0, 360).
    float Z() const;
    // How many movers the passenger cache holds (gone passengers are dropped from it).
    size_t CachedPassengers() const { return passengerDictionary.bodies.size(); }

  protected:
    void RunStartRoutine();
    // The activation rule shared with the see-saw: true when the plank runs this frame.
    bool ActiveThisFrame();
    void SetZ(float z);
    // The shared tick sound, looked up again while the plank has none (it may start later).
    MovingBlockTickSound* TickSound();

  private:
    engine::GameObject* AddMarker(engine::Vector2 hit, int index, bool mirror);
    // Face origin i on the face that `g` picks (+1 upper normal side, -1 lower).
    engine::Vector2 FaceOrigin(int i, float g) const;
    RaycastController* PassengerBody(engine::GameObject& go);
    void ForgetGonePassengers();

    struct CachedBody {
        engine::Ref<engine::GameObject> owner;
        engine::Ref<RaycastController> body;
    };
    // Weak handles only, not copied: a copy meets its passengers anew.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }
        std::unordered_map<const engine::GameObject*, CachedBody> bodies;
    };
    Cache passengerDictionary;
};
