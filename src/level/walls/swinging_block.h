#pragma once
// A block on a chain under a fixed pivot (`centerPt`) that swings like a pendulum between
// +`angle` and -`angle` from straight down, carrying what stands on it. Without a button it
// swings for ever; with one, each press gives one half swing to the other side, where it waits.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "level/small/checked_fields.h"
#include "player/platforms/platform_controller.h"

namespace engine {
class Sprite;
}

class ControllerButton;

class SwingingBlock : public PlatformController {
  public:
    // A chain longer than this many links is a typo in the level; it is drawn this long.
    static constexpr int kMaxLinks = 256;

    float angle = 60;
    float swingRadius = 2;
    PositiveFloat swingTime = 1.0f;
    float swingTimer = 0;
    float swingPercent = 0;
    bool backswing = false;
    float swingAngle = 0;
    std::shared_ptr<engine::Sprite> connectionPt;
    engine::Vector2 linkOffset{0, -0.15625f};
    std::shared_ptr<engine::Sprite> chainLink;
    PositiveFloat distToLink = 0.4f;
    std::string linkLayer = "Gameplay";
    std::vector<engine::Ref<engine::GameObject>> links;
    engine::Ref<ControllerButton> button;
    bool toggledOn = true;
    bool turnedOff = false;

    SwingingBlock() = default;
    SwingingBlock(const SwingingBlock&) = default;

    void Start() override;
    void PostMovement() override;
    engine::Vector2 CalculatePlatformMovement() override;

    // From the block's starting position to its pivot.
    engine::Vector2 OffsetCenterBasedOnStartingPos() const;
    void BuildLinks();
    void BuildConnectionPt();
    void CheckOnOff();
    void UpdateLinkLocations();
};
