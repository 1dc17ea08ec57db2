#include "cutscenes/register_cutscene_types.h"

#include "cutscenes/cutscene_manager.h"
#include "engine/object/type_registry.h"

void RegisterCutsceneTypes() {
    using C = CutsceneManager;
    engine::TypeRegistry::Get()
        .Register<C>("CutsceneManager")
        .FZ_FIELD(C, pixelate)
        .FZ_FIELD(C, noSceneChangeEffect)
        .FZ_FIELD(C, pixelateIn)
        .FZ_FIELD(C, sceneComplete);
}
