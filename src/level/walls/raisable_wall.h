#pragma once
// A wall or lift that rises to `moveToMax` above its start while any of its level buttons is on
// and sinks back when all are off, carrying what stands on it like every platform. Switched
// half way, it turns back from where it is. Its gears and chains run while it moves, at full
// speed rising and slower sinking, and stand still at either end.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "level/small/checked_fields.h"
#include "player/platforms/platform_controller.h"

namespace engine {
class Animator;
}

class ControllerButton;

class RaisableWall : public PlatformController {
  public:
    std::vector<engine::Ref<ControllerButton>> buttons;
    NonZeroVector2 moveToMax = engine::Vector2{0, 1};
    float onSpeed = 1;
    float offSpeed = 1;
    std::vector<engine::Ref<engine::Animator>> animatedDecorations;
    engine::Vector2 statingPos;
    bool on = false;
    float startingPercentBetweenWaypoints = 0;
    engine::Ref<engine::GameObject> container;
    bool wasOn = false;
    bool arrived = false;
    int playerWasAirborne = 0;
    engine::Ref<engine::GameObject> playerStandingOn;

    RaisableWall() = default;
    RaisableWall(const RaisableWall&) = default;

    void Start() override;
    engine::Vector2 CalculatePlatformMovement() override;

    // Holds the wall and its decorations, so that the decorations stay where they stand.
    void MoveDecorations();
};
