/*
 * When the time meter breaks during a hold, the button lets go, shows the broken sprite and
 * refuses presses until the meter is whole again. brokenButton records the state shown, so each
 * change and its particle happen once.
 */
#include "core/touch/touch_time_button.h"

#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"

void TouchTimeButton::Awake() {
    if (!BecomePersistentInstance(Instance)) return;
    gm = GameManager::Instance;
    transform().SetLocalPosition(position);
    originalLoc = position;
}

void TouchTimeButton::Start() {
    TouchButton::Start();
    SetPositionViaScreenResolution();
}

void TouchTimeButton::Update() {
    UpdateShownOnlyInTouchMode();
}

void TouchTimeButton::LateUpdate() {
    const std::optional<bool> broke = Links::Tools().TimeBroke();
    // Without an answer about the meter the button stays as it is.
    if (!broke) return;
    const bool meterBroken = *broke;
    const engine::Vector3 here = transform().position();
    if (brokenButton && !meterBroken) {
        SetSprite(up);
        if (repairParticle)
            engine::Instantiate(*repairParticle, here, engine::Quaternion::identity(),
                                &transform());
        brokenButton = false;
        dissablePress = false;
    } else if (!brokenButton && pressed && meterBroken) {
        // Must come before the broken sprite is set, because ButtonRelease puts the up sprite
        // back.
        ButtonRelease(true);
        SetSprite(broken);
        if (breakParticle)
            engine::Instantiate(*breakParticle, here, engine::Quaternion::identity(), &transform());
        brokenButton = true;
        dissablePress = true;
    }
}
