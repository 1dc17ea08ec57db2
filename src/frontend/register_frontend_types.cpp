#include "frontend/register_frontend_types.h"

#include "core/cursor/button.h"
#include "core/manager/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "frontend/dialogs/dialog_buttons.h"
#include "frontend/worldmap/register_world_map_types.h"
#include "frontend/title/register_title_types.h"

void RegisterFrontendTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterWorldMapTypes();
    r.Register<Warning>("Warning")
        .Field("yes", &Warning::yes)
        .Field("no", &Warning::no)
        .Op("Die", &Warning::Die);
    using W = WarningYesNoButton;
    r.Register<W, Button>("WarningYesNoButton")
        .Field("acceptButton", &W::acceptButton)
        .Field("message", &W::message)
        .Field("sound", &W::sound)
        .Field("waitToAppear", &W::waitToAppear)
        .Field("timer", &W::timer)
        .Field("hidden", &W::hidden)
        .Field("warning", &W::warning);
    using E = EnableSecondChanceButton;
    r.Register<E, Button>("EnableSecondChanceButton")
        .Field("activate", &E::activate)
        .Field("message", &E::message)
        .Field("sound", &E::sound)
        .Field("mouseOverSprite", &E::mouseOverSprite)
        .Field("mouseOverSound", &E::mouseOverSound)
        .Field("waitToAppear", &E::waitToAppear)
        .Field("timer", &E::timer)
        .Field("gm", &E::gm);
    RegisterTitleTypes(r);
}
