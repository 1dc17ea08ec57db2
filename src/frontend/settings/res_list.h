#pragma once
// The resolution popup: one row per window height of ScreenSizes, in ascending order; a click
// applies the height (the largest the display can hold, searching down the table once), stores
// it and refreshes the settings menu's screen-size entry.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "frontend/menus/menu_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameText;

class ResListItem : public MenuItem {
  public:
    std::shared_ptr<engine::Sprite> deselectedSprite;
    std::shared_ptr<engine::Sprite> selectedSprite;
    engine::Ref<GameText> resText;
    engine::Ref<engine::SpriteRenderer> bgSr;
    int resNum = 0;

    void Start() override;
    void Select() override;
    void DeSelect() override;
    void Update() override;
    void ClickItem() override;
    void Setup(int resNum, const std::string& resName);

    // "ceil(h x 1.7777778) x h".
    static std::string Label(float height);
    // The index to use for row index `chosen` on a display `displayHeight` pixels high: out of
    // the table gives 0; a height taller than the display steps down (wrapping to the last
    // index) for at most one pass, and a display lower than every height gets the smallest.
    static int Fit(int chosen, int displayHeight);
};

class ResListBuilder : public engine::Component {
  public:
    engine::Ref<engine::GameObject> exampleItem;
    engine::Vector2 listStartPos{0, 2};

    void Start() override { BuildList(); }
    void BuildList();
};
