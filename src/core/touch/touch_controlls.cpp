/*
 * Writes one log line on ios or switch; on other platforms, or without a game manager, it does
 * nothing.
 */
#include "core/touch/touch_controlls.h"

#include "core/manager/game_manager.h"
#include "engine/platform/log.h"

void TouchControlls::Start() {
    if (!GameManager::Instance) return;
    const std::string& platform = GameManager::Instance->platform;
    if (platform == "ios") engine::Log::Info("IOS MODE");
    if (platform == "switch") engine::Log::Info("SWITCH TOUCH MODE");
}
