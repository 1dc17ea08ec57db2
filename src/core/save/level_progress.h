#pragma once
// The saved record of one level, kept in a slot's levelDictionary under its fileName. The world
// map builds and merges these; the record has no behaviour of its own.
#include <cstdint>
#include <string>

struct LevelProgress {
    std::string fileName;   // the level's scene file name
    std::string levelName;  // its display name
    int32_t coins = 0;
    int32_t totalCoins = 0;
    bool bigCoin = false;  // the carrot
    bool completed = false;
    bool unlocked = false;

    bool operator==(const LevelProgress&) const = default;
};
