#pragma once
// What the touch controls need of parts that live in libraries built on this one: the world
// map's level unlocker, the minigame hub, the placing controller, the tool stock and the hero.
// Each of those libraries fills in its entries when it registers its types; an empty entry means
// that part is not there (no unlocker, no minigame menu, ...).
#include <functional>
#include <optional>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}  // namespace engine

class TileInventory;

struct TouchControlSeams {
    // LevelUnlocker.Instance exists and shows a level unlock, a world unlock or its save notice
    // (levelUnlocking, worldUnlocking, saveNotice): touches make no finger particles meanwhile.
    static inline std::function<bool()> levelUnlockerShowing;
    // LevelUnlocker.Instance exists and unlocks a level or a world or runs the world-complete
    // sequence (levelUnlocking, worldUnlocking, worldBeaten): the world-map settings button waits.
    static inline std::function<bool()> levelUnlockerBusy;
    // MinigameMenu.Instance exists.
    static inline std::function<bool()> minigameMenuPresent;
    // BlockPlaceController.timeBroke of the level's placing controller (GameManager.tilePlacer);
    // nullopt when the level has none.
    static inline std::function<std::optional<bool>()> timeBroke;
    // TileInventory.CycleRight / CycleLeft on the game manager's tool stock
    // (GameManager.inventory).
    static inline std::function<void()> cycleRight;
    static inline std::function<void()> cycleLeft;
    // TileInventory.TouchSelectTile(TileInventory.FindTileNum(icon)).
    static inline std::function<void(TileInventory&, engine::GameObject& icon)> touchSelectIcon;
    // Player.Instance exists and holds its speed mode (Player.speedMode).
    static inline std::function<bool()> heroSpeedMode;
    // GameCursor.Instance exists and its component is enabled.
    static inline std::function<bool()> cursorEnabled;
    // GameCursor.Instance.cursorPos.
    static inline std::function<engine::Vector2()> cursorPosition;

    // Empties every entry (tests).
    static void Reset() {
        levelUnlockerShowing = nullptr;
        levelUnlockerBusy = nullptr;
        minigameMenuPresent = nullptr;
        timeBroke = nullptr;
        cycleRight = nullptr;
        cycleLeft = nullptr;
        touchSelectIcon = nullptr;
        heroSpeedMode = nullptr;
        cursorEnabled = nullptr;
        cursorPosition = nullptr;
    }
};
