#pragma once
// A schema and sample graphs shaped like the game's save file (SaveSlots -> GameData[] ->
// LevelProgress dictionary, score arrays, a string set). The type and library names are
// parameters: the codec knows none of them. The Mono fixture program builds the same graphs.
#include <string>

#include "engine/nrbf/schema.h"
#include "engine/nrbf/type.h"
#include "engine/nrbf/value.h"

namespace nrbf_test {

struct SaveNames {
    std::string typePrefix;  // prepended to SaveSlots, GameData, LevelProgress
    std::string library;     // full assembly name
};

SaveNames DefaultSaveNames();

class SaveModel {
  public:
    explicit SaveModel(SaveNames names = DefaultSaveNames());

    const engine::nrbf::Schema& schema() const { return schema_; }
    engine::nrbf::Type rootType() const { return Class("SaveSlots"); }
    engine::nrbf::Type gameDataType() const { return Class("GameData"); }
    engine::nrbf::Type levelProgressType() const { return Class("LevelProgress"); }
    const engine::nrbf::ClassShape& shape(const std::string& shortName) const;

    engine::nrbf::Value LevelProgress(const char* fileName, const char* levelName, int coins,
                                      int totalCoins, bool bigCoin, bool completed,
                                      bool unlocked) const;

    // First start: slot 0 fresh, slots 1 to 3 empty.
    engine::nrbf::Value FreshGraph() const;
    // Two slots in use with changed settings, special floats, non-ASCII, empty and null
    // strings; slot 2 current.
    engine::nrbf::Value PlayedGraph() const;

  private:
    engine::nrbf::Type Class(const std::string& shortName) const;

    SaveNames names_;
    engine::nrbf::Schema schema_;
};

// Equality of two save-shaped graphs that ignores the collections' bookkeeping (Version,
// HashSize, Capacity, an absent vs. an empty contents array), which depends on the history of
// the collection rather than its contents. Returns an empty string or the first difference.
std::string DiffGraphs(const engine::nrbf::Value& expected, const engine::nrbf::Value& actual);

}  // namespace nrbf_test
