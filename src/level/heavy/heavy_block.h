#pragma once
// A block that falls under the hero's gravity: it crushes the hero and the enemies it falls on,
// lands with a sound (not in its first second, and only after a real fall) and, riding a moving
// platform, carries what stands on it and pushes what it runs into. Far below the camera it
// sleeps; while time stands still only a block standing on ground moves, by real time.
#include <memory>
#include <vector>

#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

namespace engine {
class AudioClip;
}

class Player;

class HeavyBlock : public Controller2D {
  public:
    engine::LayerMask crushMask;
    engine::LayerMask pushMask;
    engine::Vector2 velocity;
    float gravity = -1;
    bool shake = false;
    std::shared_ptr<engine::AudioClip> landSound;
    float pitch = 1;
    int soundSlot = 3;
    bool readayForSound = false;
    engine::Ref<Player> player;
    float belowCameraDeactivate = 6;
    float noSoundCountdown = 1;
    float lastSolidY = 0;
    float minFallDist = 0.2f;

    HeavyBlock() = default;
    HeavyBlock(const HeavyBlock&) = default;

    void Start() override;
    void LateUpdate() override;
    void PostMove(engine::Vector2 moveAmount) override;

    void Crush(engine::Vector2 moveAmount);
    void BecomeAMovingPlatformCarrier(engine::Vector2 moveAmount);

  private:
    void GravityStep();
    void Land();
    // Ray results, not copied.
    struct Hits {
        Hits() = default;
        Hits(const Hits&) {}
        Hits& operator=(const Hits&) { return *this; }
        std::vector<engine::RaycastHit2D> hits;
    };
    Hits scratch_;
};
