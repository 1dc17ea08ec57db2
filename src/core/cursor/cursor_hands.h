#pragma once
// The hand image of the cursor sprite ("Prefabs/Cursor"): swaps the sprite by hand name.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CursorHands : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> normal;
    std::shared_ptr<engine::Sprite> normalInactive;
    std::shared_ptr<engine::Sprite> button;
    std::shared_ptr<engine::Sprite> openHand;
    std::shared_ptr<engine::Sprite> grabHand;
    std::shared_ptr<engine::Sprite> swap;
    std::string type;
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
    // Stores the name; "normal", "button", "openHand", "grabHand" and "swap" show their image,
    // any other name leaves the image as it is.
    void SetCursor(const std::string& _type = "normal");
    const std::string& GetHandType() const { return type; }
};
