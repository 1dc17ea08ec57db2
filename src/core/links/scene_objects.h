#pragma once
// Components of higher folders that core components meet on an object and find with
// GetComponent<Interface>(): they need no connection.
#include "engine/math/vector.h"

// The cutscene driver (CutsceneManager) beside a scene preloader.
class SceneCutscene {
  public:
    virtual ~SceneCutscene() = default;
    // The preloaded scene may be entered.
    virtual bool SceneComplete() const = 0;
    virtual bool Pixelate() const = 0;             // pixelated fade-out when leaving
    virtual bool NoSceneChangeEffect() const = 0;  // leave without fade or pixelation
    virtual bool PixelateIn() const = 0;           // pixelated fade-in of the next scene
};

// An enemy under a sine mover: the sway goes through its collision mover, so walls stop it.
class SwayedBody {
  public:
    virtual ~SwayedBody() = default;
    virtual void SwayMove(engine::Vector2 amount) = 0;
};
