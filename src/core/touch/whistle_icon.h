#pragma once
// The HUD icon of speed mode: hidden while speed mode is not enabled, lit while the hero holds it.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class WhistleIcon : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    std::shared_ptr<engine::Sprite> enabledSprite;
    std::shared_ptr<engine::Sprite> offSprite;

    void Start() override;
    void Update() override;
};
