#pragma once
// A crusher on the base waypoint path, eased in and out and paced in real time (slowing the game
// does not slow it), that shakes the camera when it lands at its lowest stop in view. As a blast
// door it runs on game time, eased in, only once the hero is past it, and stays shut once it
// has landed in view.
#include "engine/object/object.h"
#include "player/platforms/platform_controller.h"

class GameCamera;

class StarCrusher : public PlatformController {
  public:
    bool debug = false;
    bool blastDoorMode = false;
    float playerStartingXSign = 0;
    float downPt = 0;
    engine::Ref<GameCamera> cam;

    StarCrusher() = default;
    StarCrusher(const StarCrusher&) = default;

    void Start() override;
    void CheckForActivate() override;
    float CurveWaypointPercent(float p) override;
    void PlatfromArrive() override;

    void GetDownPoint();
    // Its box meets the camera's view grown by `shrinkCam` units.
    bool OnScreen(float shrinkCam);
};

// A moving platform that is the base platform and nothing more: a kind of its own for levels.
class BeetlePlatform : public PlatformController {
  public:
    BeetlePlatform() = default;
    BeetlePlatform(const BeetlePlatform&) = default;
};
