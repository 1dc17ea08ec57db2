#pragma once
// A touch strip of tool icons with a highlight behind the selected one: a finger going down on
// an icon selects that tool in the level's stock. It lives for the whole run; nothing in the game
// fills it (the stock's own bar does the work), but its operations are there for a touch layout.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
}  // namespace engine

class GameManager;
class MultiTouchManager;
class TileInventory;

class TouchInventory : public engine::Component {
  public:
    static inline engine::Ref<TouchInventory> Instance;

    engine::Ref<engine::GameObject> tileIcon;          // template of one icon (a TileIcon)
    engine::Ref<engine::GameObject> selectedTileBack;  // template of the highlight
    std::shared_ptr<engine::Sprite> selectedSprite;    // no use
    float iconSpacing = 1;
    std::vector<engine::Ref<engine::GameObject>> tileIcons;
    engine::Bounds buttonBounds{{0, 0, 0}, {0.25f, 0.25f, 0.25f}};  // size 0.5 each way
    engine::Ref<TileInventory> inventory;
    engine::Ref<GameManager> gm;
    engine::Ref<MultiTouchManager> touchManager;
    engine::Ref<engine::GameObject> selected;  // the highlight

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void CreateTile(std::shared_ptr<engine::Sprite> iconSprite, int totalToAdd);
    void TileNumberChange(int tileNo, int tileTotal);
    void RemoveTile(int tileNo);
    void ClearInentory();
    void SelectTile(int tileNo);
    void SetTileNumber(engine::GameObject& icon, int tileTotal);
    void RepositionIcons();
    void HideSelected();
    void PositionSelected() {}
    void CreateSelected();
};
