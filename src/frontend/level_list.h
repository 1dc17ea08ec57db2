#pragma once
// The world map's level registry, present only on the world map. For now only saving.
#include "engine/object/component.h"
#include "engine/object/object.h"

class LevelList : public engine::Component {
  public:
    static inline engine::Ref<LevelList> Instance;

    void Awake() override;
    // Writes the save file through the game manager's save service.
    void SaveGame();
};
