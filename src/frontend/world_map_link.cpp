#include "frontend/world_map_link.h"

#include "frontend/level_list.h"

namespace {

class WorldMap final : public WorldMapLink {
  public:
    bool SaveGame() override {
        LevelList* list = LevelList::Instance.get();
        if (!list) return false;
        list->SaveGame();
        return true;
    }

    // The level unlocker and the minigame hub are not in the game yet, so neither ever holds
    // the screen.
    bool LevelUnlockerShowing() const override { return false; }
    bool LevelUnlockerBusy() const override { return false; }
    bool MinigameMenuPresent() const override { return false; }
};

}  // namespace

WorldMapLink& FrontendWorldMapLink() {
    static WorldMap link;
    return link;
}
