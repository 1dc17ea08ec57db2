#pragma once
// A small ray-cast contact sensor: each frame near the camera it casts short rays out of the
// watched sides of its box and stays `triggered` for one frame after the last frame in which a
// ray met an object carrying `triggerTag`. Springs read it to know that someone stands on them.
// The left flag looks out of the right side and the right flag out of the left side.
#include <string>

#include "engine/object/object.h"
#include "player/movement/raycast_controller.h"

class GameManager;
class GameCamera;

class Trigger : public RaycastController {
  public:
    std::string triggerTag = "Player";
    bool triggered = false;
    int triggerFrames = 0;
    bool requireCollideUp = false;
    bool requireCollideDown = false;
    bool requireCollideLeft = false;
    bool requireCollideRight = false;
    float rayLength = 0.1f;
    bool active = false;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCamera> cam;

    Trigger() = default;
    Trigger(const Trigger&) = default;

    void Awake() override;
    void Update() override;

    // With no side watched at all, true whatever is asked; otherwise the last asked side decides.
    bool RequiredCollisions(bool requireUp, bool requireDown, bool requireLeft, bool requireRight);

  private:
    enum class Dir { Up, Down, Left, Right };
    bool CollideCheck(Dir dir);
};
