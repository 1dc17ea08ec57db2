#include "player/hero/underwater_gravity.h"

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "player/hero/player.h"

namespace {

std::string ActiveSceneName() {
    if (!engine::Runtime::CurrentOrNull()) return {};
    return engine::SceneManager::Current().GetActiveScene().name;
}

}  // namespace

void UnderwaterGravity::Start() {
    gm = GameManager::Instance.get();
    p = Player::Instance.get();
    if (UnderwaterGravity* old = Instance.get(); old && old != this) {
        // A copy of the same level (its retry) gives way; one left over from another level
        // gives way to this level's own.
        if (old->levelScene_ == ActiveSceneName()) {
            engine::Destroy(&gameObject());
            return;
        }
        Instance.reset();
        engine::Destroy(&old->gameObject());
    }
    Instance = this;
    levelScene_ = ActiveSceneName();
    engine::DontDestroyOnLoad(&gameObject());
}

void UnderwaterGravity::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void UnderwaterGravity::Update() {
    if (Instance.get() != this) return;
    // Kept across loads only for retries of its own level: any other level drops it before its
    // values could reach the hero there.
    if (ActiveSceneName() != levelScene_) {
        Instance.reset();
        engine::Destroy(&gameObject());
        return;
    }
    if (!p) p = Player::Instance.get();
    if (!gm) gm = GameManager::Instance.get();
    bool transitioning = gm && gm->levelTransitioning;
    if (!setup && !transitioning && p) {
        if (timeToJumpApexIncrease != 1 || increaseMaxHumpHeight != 0)
            p->CalculateJumpValues(true, timeToJumpApexIncrease * p->timeToJumpApex,
                                   p->jumpHeight + increaseMaxHumpHeight);
        p->underwater = true;
        p->SetMovementSpeed(true, p->walkSpeed * reduceMovementSpeedTo,
                            p->addedJumpXSpeed * reduceAddedJumpXVelocity);
        p->walkAnimationSpeed = walkAnimationSpeed;
        setup = true;
    }
    if (setup && transitioning) setup = false;
}

float UnderwaterGravity::GetJumpHeightMultiplier() const {
    if (jumpHeightIncreaseForSprings || !p) return 1;
    return (p->jumpHeight + increaseMaxHumpHeight) / p->jumpHeight;
}
