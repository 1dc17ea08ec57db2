#pragma once
// What the camera, its rig and the pointer cursor need of parts that live in libraries built on
// this one: the hero and the placing controller. Those libraries fill in the entries when they
// register their types; an empty entry means the part is not there (no hero, no placing
// controller), and the camera goes on without it.
#include <functional>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

// Player.Instance as the camera sees it.
struct CameraHero {
    engine::GameObject* object = nullptr;  // null: there is no hero
    engine::Vector3 position;
    float facing = 1;  // 1 right, -1 left
    std::string state;
    bool grounded = false;  // collisions.below
};

struct CameraSeams {
    // The hero right now; `object` null when there is none.
    static inline std::function<CameraHero()> hero;
    // BlockPlaceController.scrollMode of the level's placing controller (GameManager.tilePlacer).
    static inline std::function<bool()> placerScrollMode;

    static CameraHero Hero() { return hero ? hero() : CameraHero{}; }
    static bool PlacerScrollMode() { return placerScrollMode && placerScrollMode(); }

    static void Reset() {
        hero = nullptr;
        placerScrollMode = nullptr;
    }
};

// A parallax layer that moves with the camera (the stage backgrounds implement it and add
// themselves to GameCamera::backgroundLayers).
class CameraBackgroundLayer {
  public:
    virtual ~CameraBackgroundLayer() = default;
    virtual void CamUpdate(engine::Vector2 moveAmount) = 0;
};
