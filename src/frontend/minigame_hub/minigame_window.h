#pragma once
// The minigame window of the world map: it drops in from above with a few bounces, shows the
// carrots still to spend and holds the four game cards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}  // namespace engine

class GameManager;
class MinigameCard;
class Number;

class MinigameWindow : public engine::Component {
  public:
    static inline engine::Ref<MinigameWindow> Instance;
    static constexpr int kTotalCost = 52;

    engine::Ref<Number> carrots;
    int32_t totalCarrots = 0;
    int32_t remainingCarrots = 0;
    bool windowAppearing = false;
    std::vector<engine::Ref<MinigameCard>> games;
    float gravity = 22;
    float bouceVal = 0.35f;
    float velocity = 0;
    bool inGamesWindow = false;
    std::shared_ptr<engine::AudioClip> bounceSound;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowWindow();
    void HideWindow();
    void CacluateRemainingCarrots();
    void Bounce();
};
