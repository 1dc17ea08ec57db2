#pragma once
// Small steps every boss fight shares: whether a clip still plays, a decaying camera sway in
// real time, and breaking a placed block into its debris.
#include <memory>

#include "engine/math/vector.h"

namespace engine {
class Animator;
class AnimationClip;
class GameObject;
}  // namespace engine

class BreakableObject;

namespace boss_moves {

// The animator shows `clip` and has not finished it; an empty clip never plays.
bool Playing(const engine::Animator* anim, const std::shared_ptr<engine::AnimationClip>& clip);
// Restarts `clip` at speed 1 (the "starts" of the fight states).
void Start(engine::Animator* anim, const std::shared_ptr<engine::AnimationClip>& clip);
// A decaying sine shake of the game camera in unscaled time, frequency factor 1.
void Shake(engine::Vector2 amount, float seconds);
// A live block whose `breakable` is set: a copy of `debris` (if any) at the block with the
// block's material, and the block destroyed. Anything else is left alone; true when it broke.
bool BreakBlock(BreakableObject* bo, engine::GameObject* debris);
// Every breakable block of the scene through `BreakBlock`.
void BreakAll(engine::GameObject* debris);

}  // namespace boss_moves
