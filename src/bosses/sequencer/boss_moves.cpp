/*
 * Shared helpers for boss behaviors: playing clips, shaking the camera and breaking blocks. They
 * keep no state and accept missing objects.
 */
#include "bosses/sequencer/boss_moves.h"

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tools/removers/breakable_object.h"

namespace boss_moves {

bool Playing(const engine::Animator* anim, const std::shared_ptr<engine::AnimationClip>& clip) {
    // Clips are compared by pointer, so an equal copy of a clip does not count as the same one.
    return anim && clip && anim->currentClip() == clip && anim->IsPlaying();
}

void Start(engine::Animator* anim, const std::shared_ptr<engine::AnimationClip>& clip) {
    if (anim && clip) anim->Play(clip, 1);
}

void Shake(engine::Vector2 amount, float seconds) {
    GameManager* gm = GameManager::Instance.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera(amount, seconds, 1, true, true, false);
}

bool BreakBlock(BreakableObject* bo, engine::GameObject* debris) {
    // A block already marked for destruction is refused, so it cannot spawn debris twice.
    if (!bo || bo->destroyRequested() || bo->gameObject().destroyRequested() || !bo->breakable)
        return false;
    // The debris needs the block's position and material, so it is spawned before the block is
    // destroyed.
    SpawnBreakParticles(debris, bo->transform().position(), bo->breakMaterial);
    engine::Destroy(&bo->gameObject());
    return true;
}

void BreakAll(engine::GameObject* debris) {
    // Blocks that are not breakable are left standing, since BreakBlock refuses them.
    for (BreakableObject* bo : engine::World::Current().FindObjectsOfType<BreakableObject>()) BreakBlock(bo, debris);
}

}  // namespace boss_moves
