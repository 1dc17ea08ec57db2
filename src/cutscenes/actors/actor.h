#pragma once
// The base of every scripted performer of the interstitial scenes and the menu backdrops. An
// actor runs its list of named steps one after another on real time; the concrete actor's Act
// maps the current step's name to a step operation that, every frame, sets the step's length,
// plays a clip and calls at most one of the movement operations below.
//
// A step of length T lasts T plus one frame: its first frame counts no time. A length of -1 or 0
// makes a step of exactly one frame; a step that sets no length keeps the one before it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class SpriteRenderer;
class GameObject;
}  // namespace engine

class Actor : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    bool debug = false;
    bool masked = true;  // shown only inside sprite masks
    float initalPause = 1;
    std::vector<std::string> actionList;
    int current = -1;
    engine::Vector2 actionStartPos{0, 0};
    bool sceneEnd = false;
    float timer = 0;
    float actionTime = 0;
    bool firstFrame = false;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;
    virtual void Act() {}

    void NextAction();
    const std::string& GetCurrent() const;
    float PercentComplete() const { return timer / actionTime; }
    void SetInitalPause(float pause) { initalPause = pause; }

    // Plays the clip unless it already plays, so a step may ask for it every frame.
    void PlayAnimation(const Clip& clip, float speed);
    void StopAnimation();
    void FlipX();

    // A step that has no length, or is handed a degenerate shape, leaves the object where it is.
    void MoveTo(engine::Vector2 end, bool relative);
    void MoveTowards(const engine::Transform* target, float speed);
    void Jump(engine::Vector2 destination, float maxHeight, float startingPercent = 0,
              float endingPercent = 1);
    static float ArcPercent(float x) { return 1 - (2 * x - 1) * (2 * x - 1); }
    void CircularMovement(float swings, float maxAngle, engine::Vector2 centerPt,
                          float startPercent);
    static engine::Vector2 GetPointOnCircle(engine::Vector2 center, float angle, float radius);
    void ColorChange(engine::Color colorA, engine::Color colorB);

    // The step operations shared by every actor.
    void Hold(float seconds) { actionTime = seconds; }
    void OneFrame() { actionTime = -1; }
    void Restart() {
        actionTime = 0;
        current = -1;
    }

  protected:
    // A copy of `source` at this actor's position plus `offset`; a missing template is logged
    // once and skipped.
    engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& source, engine::Vector3 offset,
                              const char* what);
    void SetXY(float x, float y);
    // The sprite renderer; a missing one is logged once.
    engine::SpriteRenderer* Sprite();

  private:
    bool warnedSprite_ = false;
    bool warnedAnim_ = false;
    bool warnedSpawn_ = false;
};
