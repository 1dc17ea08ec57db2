#include "text/register_text_types.h"

#include "engine/object/type_registry.h"
#include "text/game_message.h"
#include "text/hud.h"

void RegisterTextTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.Register<HUD>("HUD").Op("Hide", &HUD::Hide).Op("Show", &HUD::Show);
    r.Register<GameMessage>("GameMessage")
        .Field("dontUnpauseOnClose", &GameMessage::dontUnpauseOnClose)
        .Op("EndMessage", &GameMessage::EndMessage);
}
