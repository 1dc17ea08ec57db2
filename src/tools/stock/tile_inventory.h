#pragma once
// The level's stock of tools and the tool bar: per kind the tool template and its count (at most
// 9; negative means unlimited), one icon per kind on a sliding bar, the big count of the selected
// kind, cycling, and handing the selected template to the placing controller. It also owns the
// time bar that the placing controller colours and scales.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Sprite;
class Transform;
}  // namespace engine

class GameManager;
class PickupNumbers;
class PlayerInputs;

class TileInventory : public engine::Component {
  public:
    static constexpr int kMaxCount = 9;

    engine::Ref<engine::GameObject> tileIcon;
    engine::Ref<PickupNumbers> selectedTileNumber;
    engine::Ref<engine::GameObject> iconBar;
    engine::Ref<engine::GameObject> timeBar;  // the time bar's object
    engine::Ref<engine::GameObject> tileVanishEffect;
    std::shared_ptr<engine::AudioClip> cycleSelected;
    std::shared_ptr<engine::Sprite> debugSprite;
    engine::Vector2 smoothing;
    std::vector<engine::Ref<engine::GameObject>> tilePrefabs;
    std::vector<engine::Ref<engine::GameObject>> tileIcons;
    std::vector<int> tileTotals;
    int currentTile = 0;
    bool allowDepadMode = false;
    float iconSpacing = 1;
    bool wasTouchMode = false;
    // Owned by the input manager, which outlives every level.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<GameManager> gm;

    TileInventory() = default;
    TileInventory(const TileInventory&) = default;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void GetTile(engine::GameObject* tmpl, std::shared_ptr<engine::Sprite> iconSprite,
                 int totalToAdd);
    void UseTile(int tileNo, bool removeInfinite);
    int NumTilesLeft() const;
    void ClearInventory();
    void CycleRight();
    void CycleLeft();
    void TouchSelectTile(int tileNo);
    void HideAndShowTileNumbers();
    int FindTileNum(const engine::GameObject& icon) const;
    int GetCurrentTile() const { return currentTile; }
    int GetCurrentTileNum() const { return currentTile; }
    int GetTotalTilesInInventory() const;
    int GetNumTilePrefabs() const { return static_cast<int>(tilePrefabs.size()); }
    int NumTileTypesInInvetory() const { return GetNumTilePrefabs(); }
    void HideInventory();

  private:
    void Init();
    void RefreshSelectedNumber();
    void SelectTile();
    void SwitchTile(int dir, int selectSpecific);
    void ShiftIcons();
    // Moves the icon bar by `dx` along its row.
    void SlideBar(float dx);
    // Moves the icons from `first` on one place left, into the gap a removed kind left.
    void CloseIconGap(size_t first);
    void RemoveKind(int index);
    void SetIconNumber(int index, bool show);
    void ScaleIcon(engine::GameObject& icon, float scale);
    void PlayCycleSound();
    void ShowPreviewAfterTouchMode();

    bool initialised_ = false;
};
