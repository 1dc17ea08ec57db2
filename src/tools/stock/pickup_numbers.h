#pragma once
// A count drawn as one digit sprite: the tool bar's counts and the pickup bubbles' counts.
// Negative counts show the unlimited sign (the last sprite); counts below hideBelow, or without a
// sprite, are not drawn.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class PickupNumbers : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> numbers;
    int number = 0;
    int hideBelow = 2;
    engine::Ref<engine::SpriteRenderer> sr;

    PickupNumbers() = default;
    PickupNumbers(const PickupNumbers&) = default;

    void Start() override;
    void UpdateNumber();
    void Show();
    void Hide();
    // Whether the digit is drawn now.
    bool Shown() const;

  private:
    void FetchRenderer();
};
