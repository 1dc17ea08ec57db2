// The hero's clip playback through its Animator.
#include "engine/anim/animator.h"
#include "player/hero/player.h"

// A missing animator or null clip makes the call do nothing, so callers need no test of their own.
void Player::PlayAnimation(const Clip& clip, bool playOnlyIfNotPlaying, float speed) {
    engine::Animator* a = anim.get();
    if (!a || !clip) return;
    if (playOnlyIfNotPlaying)
        a->PlayUnlessPlaying(clip, speed);
    else
        a->Play(clip, speed);
}

// Passes the animator's present speed on, so a speed of 0 left by SetAnimationSpeed still holds
// for this clip.
void Player::PlayFromStart(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip, a->speed);
}

void Player::SetAnimationSpeed(float animSpeed) {
    if (engine::Animator* a = anim.get()) a->speed = animSpeed;
}

void Player::SetAnimationUnscaled(bool unscaled) {
    if (engine::Animator* a = animator.get()) a->unscaledTime = unscaled;
}

// True needs both the same current clip and an animator that is running.
bool Player::IsPlaying(const Clip& clip) const {
    engine::Animator* a = anim.get();
    return a && clip && a->currentClip() == clip && a->IsPlaying();
}
