#pragma once
// The hero (Player.Instance) as the core needs it: the camera and its rig follow it, the scene
// flow poses and resets it between levels, the level data starts it and watches it, the touch
// controls show its speed mode. The hero's folder implements it; start-up connects it.
#include <string>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

class HeroLevel;

// What the camera reads of the hero in one frame.
struct HeroView {
    engine::GameObject* object = nullptr;  // null: there is no hero
    engine::Vector3 position;
    float facing = 1;  // 1 right, -1 left
    std::string state;
    bool grounded = false;  // collisions.below
};

// The clips the scene flow plays on the hero.
enum class HeroClip { levelStartGanbare, ganbareSingle, jump };

class HeroLink {
  public:
    virtual ~HeroLink() = default;

    // Every call below acts on the current hero and does nothing when there is none.
    virtual HeroView View() const = 0;
    // Player.speedMode.
    virtual bool SpeedMode() const = 0;

    virtual void SetLevelStartPosition(engine::Vector2 position) = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void LevelReset(bool resetCheckpoints) = 0;
    // The hero's animator runs on real time (poses while time is stopped) or on game time.
    virtual void SetAnimationUnscaled(bool unscaled) = 0;
    // Sets the state and plays the clip once.
    virtual void Pose(const std::string& state, HeroClip clip) = 0;
    // The cheer after a message: state "ganbare" and the ganbare clip (unless it already plays).
    virtual void Cheer() = 0;
    // A copy of the hero's landing dust where he stands.
    virtual void SpawnDust() = 0;
    // Ends the rest after a death, if it runs.
    virtual void StopDeathRest() = 0;
    // The level's start: the hero takes the level's data, start point and facing, and counts
    // the try. Returns the hero's tries so far (0 without a hero).
    virtual int BeginLevel(HeroLevel& level, engine::Vector2 start, float facing) = 0;
    // The hero fell out of the level; `cameraAt` is where the camera looks.
    virtual void FallDeath(engine::Vector2 cameraAt) = 0;
};
