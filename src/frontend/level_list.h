#pragma once
// The world map's level registry, present only on the world map. For now only saving, with the
// game's completion taken from the worlds' completions.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class LevelList : public engine::Component {
  public:
    static inline engine::Ref<LevelList> Instance;

    // Each world's completion (0..1) as last computed; the map's worlds fill it.
    std::vector<float> worldPercents;

    void Awake() override;
    // The current slot's completion becomes the mean of the worlds' (kept only when higher,
    // and the slot counts as started), then the save file is written.
    void SaveGame();
};
