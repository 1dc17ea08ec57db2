/*
 * Start-up wiring of the program: it registers the component types of engine and game, then fills
 * the pointers and hooks through which lower layers reach code in higher ones. RegisterAllTypes
 * ends by calling ConnectGameLinks, so one call does both. ReportUnconnectedLinks belongs after
 * it, since before that the links are still to be filled.
 */
#include "app/register_types.h"

#include "bosses/register_boss_types.h"
#include "core/backgrounds/register_core_background_types.h"
#include "core/camera/register_core_camera_types.h"
#include "core/cursor/ui_pointer.h"
#include "core/flow/level_data_import.h"
#include "core/flow/register_core_flow_types.h"
#include "core/helpers/register_core_helper_types.h"
#include "core/input/register_core_input_types.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/movers/register_core_mover_types.h"
#include "core/save/register_core_save_types.h"
#include "cutscenes/register_cutscene_types.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/register_input_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_level.h"
#include "engine/ui/register_ui_types.h"
#include "feedback/feedback_link.h"
#include "feedback/register_feedback_types.h"
#include "frontend/register_frontend_types.h"
#include "frontend/world_map_link.h"
#include "level/register_level_types.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/register_minigame_types.h"
#include "level/balloons/balloon.h"
#include "level/critters/caterpillar_head.h"
#include "player/hero/hero_link.h"
#include "player/hero/player.h"
#include "text/register_text_types.h"
#include "text/text_link.h"
#include "tools/placing/tool_links.h"
#include "tools/register_tool_types.h"
#include "tools/tools_link.h"

namespace app {

// The engine's types go first, then the game's, and the links last. A new group of components
// needs its own call here to be known to the type registry.
void RegisterAllTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterParticleTypes();
    engine::RegisterAudioTypes();
    engine::RegisterInputTypes();
    engine::RegisterUiTypes();
    RegisterCoreManagerTypes();
    RegisterCoreInputTypes();
    RegisterCoreSaveTypes();
    RegisterCoreCameraTypes();
    RegisterCoreMoverTypes();
    RegisterCoreBackgroundTypes();
    RegisterCoreHelperTypes();
    RegisterTextTypes();
    RegisterFrontendTypes();
    RegisterFeedbackTypes();
    RegisterPlayerTypes();
    RegisterToolTypes();
    RegisterLevelTypes();
    RegisterEnemyTypes();
    RegisterCutsceneTypes();
    RegisterCoreFlowTypes();
    RegisterMinigameTypes();
    RegisterBossTypes();
    ConnectGameLinks();
}

// The first five links keep the address of an object that a function returns by reference, so
// those objects must outlive the links. The hooks after them are given the address of the named
// function itself, without a call.
void ConnectGameLinks() {
    Links::hero = &PlayerHeroLink();
    Links::tools = &PlacingToolsLink();
    Links::text = &GameTextLink();
    Links::worldMap = &FrontendWorldMapLink();
    Links::feedback = &ReportFeedbackLink();
    engine::ui::PointerHook = &GameUiPointer;
    WorldMapLinkParts::minigameMenuPresent = &MinigameMenuPresent;
    ToolLevel::balloonPresent = &BalloonRidden;
    ConnectCaterpillarBerries();
    // Every level the game imports gets its LevelData, which needs all of the game's types.
    engine::SetTiledLevelFinish(&AddLevelData);
    // The links are global and would outlast the runtime, so their reset is hung on its shutdown.
    // The runtime has to exist before this call for that: with none, the links are connected but
    // no reset is registered.
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) {
        rt->OnShutdown(&Links::Reset);
        rt->OnShutdown([] { engine::SetTiledLevelFinish(nullptr); });
    }
}

// Two lists are told apart: Unconnected links are errors and make up the returned count, while
// Waiting ones are logged as information and not counted.
int ReportUnconnectedLinks() {
    std::vector<std::string> missing = Links::Unconnected();
    for (const std::string& name : missing)
        engine::Log::Error("start-up: the link \"" + name + "\" is not connected");
    for (const std::string& name : Links::Waiting())
        engine::Log::Info("start-up: the link \"" + name + "\" is not connected yet");
    return static_cast<int>(missing.size());
}

}  // namespace app
