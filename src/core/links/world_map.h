#pragma once
// The world map as the core needs it: saving goes through the level registry, and the touch
// controls wait while the unlocker or the minigame hub holds the screen. The front end
// implements it; start-up connects it.
class WorldMapLink {
  public:
    virtual ~WorldMapLink() = default;
    // LevelList.Instance.SaveGame(); false when there is no level list.
    virtual bool SaveGame() = 0;
    // LevelUnlocker.Instance shows a level unlock, a world unlock or its save notice.
    virtual bool LevelUnlockerShowing() const = 0;
    // LevelUnlocker.Instance unlocks a level or a world or runs the world-complete sequence.
    virtual bool LevelUnlockerBusy() const = 0;
    // MinigameMenu.Instance exists.
    virtual bool MinigameMenuPresent() const = 0;
};
