#pragma once
// Platforms moved with a lantern's handle (a GhostLanturn on the platform's own object). They
// only supply the frame's move; the platform base carries the passengers. The lantern platform
// falls and follows the goal while held; the rail platform slides sideways along its track,
// ticking; the buoy bobs on the waves, is dragged within its reach and drifts back to its rest
// point, leaning away from it. The two that carry the hero sideways slow the camera while he
// rides them held.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/platforms/platform_controller.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

class GameManager;
class GhostLanturn;

class GhostLanturnPlatform : public PlatformController {
  public:
    engine::Ref<GhostLanturn> lanturn;
    float gravMod = 0.5f;
    float gravity = 0;
    engine::Vector2 grav;  // units per frame

    GhostLanturnPlatform() = default;
    GhostLanturnPlatform(const GhostLanturnPlatform&) = default;

    void Start() override;
    void UpdateOverride(engine::Vector2& moveAmount) override;
};

// What the rail platform and the buoy share: dragged sideways within startingX ± maxDist, the
// camera slowed to 0.66 while the hero rides it held and restored once it is let go.
class RailDragPlatform : public PlatformController {
  public:
    float maxDist = 2.5f;
    float startingAnchorOffset = 0;
    float startingX = 0;
    engine::Ref<GhostLanturn> lanturn;
    bool justHeald = false;
    engine::Ref<GameManager> gm;

    RailDragPlatform() = default;
    RailDragPlatform(const RailDragPlatform&) = default;

  protected:
    bool Held() const;
    // The held step: the goal's x on top of `move`, the camera rule, the rail's ends.
    void HeldMove(engine::Vector2& move);
    // Let go: the camera back to its full follow.
    void ReleasedCamera();
};

class ConstructionPlatform : public RailDragPlatform {
  public:
    std::shared_ptr<engine::AudioClip> moveTick;
    float tickTimer = 0;
    float tickTime = 0.1f;
    engine::Ref<engine::GameObject> line;

    ConstructionPlatform() = default;
    ConstructionPlatform(const ConstructionPlatform&) = default;

    void Start() override;
    void UpdateOverride(engine::Vector2& moveAmount) override;
};

class Buoy : public RailDragPlatform {
  public:
    float lastSinY = 0;
    float newSinY = 0;
    engine::Ref<engine::GameObject> buoyArt;

    Buoy() = default;
    Buoy(const Buoy&) = default;

    void Start() override;
    void UpdateOverride(engine::Vector2& moveAmount) override;
    // The lean in degrees about the view axis: up to 5, away from the rest point.
    static float TiltDegrees(float offsetFromRest, float maxDist);
};

class BuoyBell : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> bellClip;
    std::shared_ptr<engine::AudioClip> ding;
    std::shared_ptr<engine::AudioClip> dong;
    engine::Ref<PlatformController> platform;
    bool playerOn = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<GameManager> gm;

    BuoyBell() = default;
    BuoyBell(const BuoyBell&) = default;

    void Start() override;
    void Update() override;
    void Ding(float v);
    void Dong();
};

namespace lantern_camera {
// Sets the game camera's follow factor, unless the hero floats in the second-chance bubble.
void SetFollow(GameManager* gm, float percent);
}  // namespace lantern_camera
