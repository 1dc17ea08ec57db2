#pragma once
// Particles at intervals while a body of the chosen layers stays in this trigger (a splash
// where something wades). Only with `continuous`; a body entering makes nothing by itself.
// The interval is `rate` plus or minus `random`; bodies staying at once share the one timer.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class CreatParticleOnContact : public engine::Component {
  public:
    engine::Ref<engine::GameObject> particle;
    engine::LayerMask layerMask;
    bool continuous = false;
    float rate = 0.5f;
    float random = 0.1f;
    float spawnPointRatio = 0.5f;
    engine::Vector2 spawnOffset;
    float timer = 0;

    void OnTriggerStay2D(engine::Collider2D& col) override;
    void SpawnParticle(engine::Collider2D& col);
};
