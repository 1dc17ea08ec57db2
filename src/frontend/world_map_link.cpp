/*
 * Answers the core's world map queries by looking up the LevelList and LevelUnlocker instances on
 * every call, so an answer is false while the instance it needs does not exist.
 */
#include "frontend/world_map_link.h"

#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"

namespace {

class WorldMap final : public WorldMapLink {
  public:
    bool SaveGame() override {
        LevelList* list = LevelList::Instance.get();
        if (!list) return false;
        list->SaveGame();
        return true;
    }

    bool LevelUnlockerShowing() const override {
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        return u && (u->levelUnlocking || u->worldUnlocking || u->saveNotice);
    }
    bool LevelUnlockerBusy() const override {
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        return u && u->Busy();
    }
    bool MinigameMenuPresent() const override {
        // With nothing connected to the hook, the answer falls back to false.
        return WorldMapLinkParts::minigameMenuPresent.OrElse([] { return false; });
    }
};

}  // namespace

WorldMapLink& FrontendWorldMapLink() {
    static WorldMap link;
    return link;
}
