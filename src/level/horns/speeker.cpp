/*
 * Counts down in game time and, when the countdown runs out in view, plays the sound, spawns the
 * blast as a child of the speaker and starts the animation. Each of the three is skipped on its
 * own if its asset or target is not set.
 */
#include "level/horns/speeker.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/session/level_view.h"

void Speeker::Start() {
    gm = GameManager::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
}

bool Speeker::Activate(float addedBuffer) {
    if (alwaysActive) return true;
    std::optional<engine::Bounds> view = level_view::CameraBox();
    // No camera box counts as out of view.
    if (!view) return false;
    return level_view::SpriteBoxAt(sr.get(), transform().position(), addedBuffer)
        .Intersects2D(*view);
}

void Speeker::Update() {
    // A level transition freezes the countdown as well as the firing.
    if (gm && gm->levelTransitioning) return;
    active = Activate(0.5f);
    timer -= engine::Time::deltaTime;
    if (timer < 0 && active) {
        if (AudioManager* am = gm ? gm->am.get() : nullptr; am && hornSound)
            am->Play(hornSound, 0.75f, 0, 0, 1, false, hornSlot, false);
        if (engine::GameObject* tmpl = hornBlast.get())
            engine::Instantiate(*tmpl, transform().position(), engine::Quaternion::identity(),
                                &transform());
        if (engine::Animator* a = anim.get(); a && speekerSoundAnimation)
            a->Play(speekerSoundAnimation);
    }
    // Reset outside the firing branch, so an interval that ends out of view is dropped, not saved
    // up until the speaker appears.
    if (timer < 0) timer = time;
}
