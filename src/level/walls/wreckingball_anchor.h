#pragma once
// The top of a wrecking ball's chain: it stands at its swinging block's pivot and stops the
// swing for good once the enemy riding the ball has died.
#include "engine/object/component.h"
#include "engine/object/object.h"

class Enemy;
class SwingingBlock;
namespace engine {
class TypeRegistry;
}

class EnemyWreckingballAnchor : public engine::Component {
  public:
    engine::Ref<SwingingBlock> swingingBlock;
    engine::Ref<Enemy> enemy;

    EnemyWreckingballAnchor() = default;
    EnemyWreckingballAnchor(const EnemyWreckingballAnchor&) = default;

    void Start() override;
    void Update() override;
};

void RegisterWreckingballTypes(engine::TypeRegistry& r);
