#include "app/register_types.h"

#include "core/game_manager.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/register_input_types.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterInputTypes();
    RegisterCoreManagerTypes();
}

}  // namespace app
