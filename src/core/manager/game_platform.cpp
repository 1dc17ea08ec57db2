/*
 * Gives "android" as the platform name and logs each request.
 */
#include "core/manager/game_platform.h"

#include "engine/platform/log.h"

std::string GamePlatform::GetPlatform() {
    engine::Log::Info("android");
    return "android";
}
