#pragma once
// How large a tile map may be: the tile map holds this many cells, and map readers refuse a
// layer with more, so every map they accept loads whole.

namespace engine {

inline constexpr long long kMaxTilemapCells = 4LL * 1024 * 1024;

}  // namespace engine
