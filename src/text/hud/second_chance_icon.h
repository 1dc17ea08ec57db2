#pragma once
// The easy mode's second-chance icon: shown while the hero still has his second chance; when
// it is used, the used sprite flashes for `usedTime` and the icon goes. A badge shows the third
// chance in very easy and temporary easy mode.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class SecondChanceIcon : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    std::shared_ptr<engine::Sprite> enabledSprite;
    std::shared_ptr<engine::Sprite> usedSprite;
    std::shared_ptr<engine::Sprite> thirdChance;
    engine::Ref<engine::GameObject> thirdChanceSprite;
    engine::Ref<engine::SpriteRenderer> thirdChanceSR;
    bool on = false;
    float usedTime = 0.1f;
    float timer = 0;

    SecondChanceIcon() = default;
    SecondChanceIcon(const SecondChanceIcon&) = default;

    void Start() override;
    void Update() override;
};
