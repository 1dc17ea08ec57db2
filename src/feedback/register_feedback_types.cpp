#include "feedback/register_feedback_types.h"

#include "engine/object/type_registry.h"
#include "feedback/game_data_email.h"

void RegisterFeedbackTypes() {
    engine::TypeRegistry::Get()
        .Register<GameDataEmail>("GameDataEmail")
        .FZ_FIELD(GameDataEmail, receiverEmailAddress)
        .FZ_FIELD(GameDataEmail, url);
}
