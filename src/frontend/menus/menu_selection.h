#pragma once
// The highlight bar behind a selected menu entry: a bar stretched to the labels' length in
// pixels between two end caps, built once as three child sprites on the "Popup" layer.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class MenuSelection : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> selectionCap;
    std::shared_ptr<engine::Sprite> selectionBar;
    float manualLength = 0;  // pixels; 0 measures the labels
    float length = 0;        // pixels
    float xOffset = 0;       // units, when left-aligned
    bool leftAligned = false;
    float minLength = 0;  // pixels
    engine::Ref<engine::SpriteRenderer> bar, capLeft, capRight;
    bool built = false;
    bool debugRebuild = false;

    void Update() override;

    void BuildSelection();
    void ReBuildSelection();
    void GetLength();
    void MakeSelection();
    void Show();
    void Hide();
    engine::Vector2 GetLeftEnd() const;

  private:
    void SetShown(bool shown);
    bool IsPart(const engine::Transform* child) const;
};

// A marker without behaviour that check-box entries carry.
class MenuCheckbox : public engine::Component {};
