#include "frontend/register_frontend_types.h"

#include "engine/object/type_registry.h"
#include "frontend/level_list.h"

void RegisterFrontendTypes() {
    engine::TypeRegistry::Get()
        .Register<LevelList>("LevelList")
        .Op("SaveGame", &LevelList::SaveGame);
}
