/*
 * Walks the current world's objects afresh on each call and takes the first match, passing over
 * templates, dormant objects and those already asked to be destroyed.
 */
#include "core/camera/main_camera_point.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

engine::Vector3 MainCameraPoint() {
    for (engine::GameObject* go : engine::World::Current().objects()) {
        if (go->isTemplate() || go->dormant() || go->destroyRequested()) continue;
        if (go->activeInHierarchy() && go->CompareTag("MainCamera")) {
            const engine::Vector3 p = go->transform().position();
            return {p.x, p.y, 0};
        }
    }
    return {};
}
