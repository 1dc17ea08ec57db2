#pragma once
// The HUD's coin counters: coins found and the level's total, and the carrot icon once the
// carrot is found, read from the level's coin tracker every frame.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class LevelCoins;
class Number;

class CoinHud : public engine::Component {
  public:
    engine::Ref<Number> coinsFound;
    engine::Ref<Number> totalCoins;
    engine::Ref<engine::SpriteRenderer> specialCoinIcon;
    engine::Ref<LevelCoins> levelCoins;

    void Start() override;
    void Update() override;
    void CoinsFound(int num);
    void TotalCoins(int num);
};
