#include "cutscenes/register_cutscene_types.h"

#include "cutscenes/cutscene_manager.h"
#include "engine/object/type_registry.h"

void RegisterCutsceneTypes() {
    using C = CutsceneManager;
    engine::TypeRegistry::Get()
        .Register<C>("CutsceneManager")
        .Field("pixelate", &C::pixelate)
        .Field("noSceneChangeEffect", &C::noSceneChangeEffect)
        .Field("pixelateIn", &C::pixelateIn)
        .Field("sceneComplete", &C::sceneComplete);
}
