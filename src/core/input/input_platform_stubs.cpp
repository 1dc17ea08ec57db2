/*
 * When an enabled component starts, it asks the input manager, if there is one, to set the aim
 * zero point.
 */
#include "core/input/input_platform_stubs.h"

#include "core/input/input_manager.h"

void RecenterMotionControls::Start() {
    if (enabled() && InputManager::Instance) InputManager::Instance->SetSwitchAimZeroPoint();
}
