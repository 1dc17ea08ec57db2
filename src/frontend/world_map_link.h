#pragma once
// The world map as the core sees it (behind the core's WorldMapLink).
#include "core/links/world_map.h"

WorldMapLink& FrontendWorldMapLink();
