#include "app/register_types.h"

#include "core/game_manager.h"
#include "core/register_core_camera_types.h"
#include "core/register_core_flow_types.h"
#include "core/register_core_input_types.h"
#include "core/register_core_mover_types.h"
#include "core/register_core_save_types.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/register_input_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "feedback/register_feedback_types.h"
#include "frontend/register_frontend_types.h"
#include "level/register_level_types.h"
#include "player/player.h"
#include "text/register_text_types.h"
#include "tools/register_tool_types.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterParticleTypes();
    engine::RegisterAudioTypes();
    engine::RegisterInputTypes();
    RegisterCoreManagerTypes();
    RegisterCoreInputTypes();
    RegisterCoreSaveTypes();
    RegisterCoreCameraTypes();
    RegisterCoreMoverTypes();
    RegisterTextTypes();
    RegisterFrontendTypes();
    RegisterFeedbackTypes();
    RegisterPlayerTypes();
    RegisterToolTypes();
    RegisterLevelTypes();
    RegisterEnemyTypes();
    RegisterCoreFlowTypes();
}

}  // namespace app
