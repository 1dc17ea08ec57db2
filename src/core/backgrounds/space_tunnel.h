#pragma once
// The scrolling space-tunnel backdrop: a drift of the material's second texture offset
// ("_XOffset2", "_YOffset2"), optionally on a sine wave in y. SpaceTunnelWave is the faint
// overlay (it starts at a quarter alpha) and drifts slower in y.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

class FuzzleSpaceTunnel : public engine::Component {
  public:
    float xRate = 0.1f;
    float yRate = 0.1f;
    float xVal = 0;
    float yVal = 0;
    bool sinwave = false;
    float frequency = 1;
    float phase = 0.5f;
    float amp = 0.7f;
    float ySin = 0;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void Update() override;
    engine::Material* m() const;
};

class SpaceTunnelWave : public FuzzleSpaceTunnel {
  public:
    SpaceTunnelWave() { yRate = 0.06f; }
    void Start() override;
};
