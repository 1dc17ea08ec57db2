/*
 * Claims the shared Instance in Awake, moves the placed-tools container under the stage in the
 * first Update, and gives Instance up when destroyed.
 */
#include "level/rotating/rotating_level_manager.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tools/placing/block_place_controller.h"

void RotatingLevelManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
}

void RotatingLevelManager::Update() {
    if (containerSet) return;
    // Set before the lookups, so the move is tried once and not repeated if the container is
    // absent on that frame.
    containerSet = true;
    // A level without a placing controller has no placed tools to turn.
    GameManager* gm = GameManager::Instance.get();
    BlockPlaceController* placer = gm ? gm->tilePlacer.get() : nullptr;
    engine::GameObject* container = placer ? placer->blockContainer.get() : nullptr;
    if (container && rotationContainer)
        container->transform().SetParent(&rotationContainer->transform(), true);
}

void RotatingLevelManager::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the Instance of the manager that
    // stayed.
    if (Instance.get() == this) Instance = nullptr;
}

engine::Transform* RotatingLevelManager::RotationContainer() const {
    return rotationContainer ? &rotationContainer->transform() : nullptr;
}
