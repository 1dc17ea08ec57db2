#pragma once
// The world map as the core sees it (behind the core's WorldMapLink).
#include "core/links/world_map.h"
#include "engine/platform/hook.h"

WorldMapLink& FrontendWorldMapLink();

// The parts of the link answered by the folders built on the front end.
struct WorldMapLinkParts {
    // MinigameMenu.Instance exists; the minigames connect it at start-up.
    static inline engine::Hook<bool()> minigameMenuPresent{"world map: minigame menu present"};
};
