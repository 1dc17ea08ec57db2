#pragma once
// A fixed cannon of a level. While it is active (in view, in view or a world box, or with the
// hero inside a box around it) it plays its `shoot` clip every `frequency` seconds; the clip's
// frame event `Shoot` fires a cannonball along its aim, mirrored with the cannon's x scale.
// Its countdown stands still while it is inactive.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class EnemyCannon : public engine::Component {
  public:
    float frequency = 1;
    float initalWait = 0;
    std::shared_ptr<engine::AnimationClip> shoot;
    float power = 3;
    engine::Vector2 cannonballAngle{1, 1};
    engine::Ref<engine::GameObject> cannonball;
    engine::Ref<engine::GameObject> smoke;
    engine::Vector2 activateRange;
    engine::Vector2 activateOffset;
    bool rangeIsGlobalBounds = false;
    std::shared_ptr<engine::AudioClip> cannonFireSound;
    engine::Vector2 firePt{-0.75f, 1};
    bool active = false;
    float timer = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;

    void Start() override;
    void Update() override;

    // The clip's frame event: the ball, the smoke and the bang.
    void Shoot();
    bool CheckRangeActivation(float addedBuffer);
};
