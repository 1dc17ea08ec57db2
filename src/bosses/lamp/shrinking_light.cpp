/*
 * Runs the glow from a single timer whose meaning follows the mode: time left at full glow, in the
 * flicker or in the shrink. Update moves from stay to flicker to shrink, while a grabbed platform
 * winds the timer back up and returns the lamp to stay. After BreakLight, Update only calls
 * Breaking, which takes the chain apart and then destroys the lamp's hierarchy.
 */
#include "bosses/lamp/shrinking_light.h"

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope.h"

using engine::Time;

void ShrinkingLight::Start() {
    stayMode = true;
    // With value() between 0 and 1 the first stay lasts 0.75 to 2.25 seconds, so lamps started
    // together do not flicker in step.
    timer = 0.75f + 1.5f * engine::Random::value();
    sr = GetComponent<engine::SpriteRenderer>();
    circleCollider2D = GetComponent<engine::CircleCollider2D>();
    if (engine::Transform* parent = transform().parent())
        dragablePlatform = parent->gameObject().GetComponent<DragablePlatform>();
    // A lamp that starts off skips the stay and flicker. BurnDown does not switch the glow on, so
    // it stays dark until the platform is grabbed.
    if (startOff) {
        Light(false);
        Lamp(lampDark);
        stayMode = false;
        timer = shrinkTime * 0.35f;
    }
}

void ShrinkingLight::Light(bool on) {
    if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(on);
    if (engine::CircleCollider2D* c = circleCollider2D.get()) c->SetEnabled(on);
}

void ShrinkingLight::Lamp(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (engine::Animator* a = lampAnim.get(); a && clip) a->PlayUnlessPlaying(clip);
}

void ShrinkingLight::Scale(float s) { transform().SetLocalScale({s, s, s}); }

void ShrinkingLight::BurnDown() {
    // In this mode the glow goes out instead of shrinking, and the timer is put back to 35 percent
    // on each call. By default that is 1.4 of 4, so a grab needs about 0.26 seconds to recharge
    // it.
    if (flickerOff) {
        Light(false);
        Lamp(lampDark);
        timer = shrinkTime * 0.35f;
        return;
    }
    // With the defaults, a timer of 2 out of 4 gives 0.33 + 0.67 * 0.5 = 0.665.
    Scale(engine::mathf::Lerp(minSize, 1, timer / shrinkTime));
}

void ShrinkingLight::Update() {
    if (breaking) {
        Breaking();
        return;
    }
    float dt = Time::deltaTime;
    DragablePlatform* platform = dragablePlatform.get();
    bool grabbed = platform && platform->IsGrabbed();
    // stayGrabbed counts frames, not seconds. The last grabbed frame leaves it at 24, so the lamp
    // is treated as held for 24 more frames after release.
    if (grabbed || stayGrabbed > 0) {
        timer += 10 * dt;
        Light(true);
        Lamp(lampLit);
        if (grabbed) stayGrabbed = 25;
        if (timer > shrinkTime) {
            stayMode = true;
            timer = stayTime;
            Scale(1);  // recharged: the glow is back at full size, not at its last step
        } else if (stayMode) {
            // stayMode is still set during the flicker, so a grab at that point restores the whole
            // stay time at once.
            timer = stayTime;
        } else {
            Scale(engine::mathf::Lerp(minSize, 1, timer / shrinkTime));
        }
        flicker = false;
        stayGrabbed -= 1;
        return;
    }
    timer -= dt;
    if (flicker) {
        // The chance is taken once per frame, so the flicker is faster at higher frame rates. Only
        // the sprite toggles; the collider stays as it was.
        if (engine::Random::value() < 0.35f)
            if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(!s->enabled());
        if (timer < 0) {
            stayMode = false;
            flicker = false;
            timer = shrinkTime;
            // The random toggling may have ended with the sprite off, and the shrink needs it
            // visible.
            if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(true);
        }
    } else if (timer < 0) {
        timer = 0;
        if (stayMode) {
            flicker = true;
            timer = flickerTime;
        } else {
            BurnDown();
        }
    } else if (!stayMode) {
        BurnDown();
    }
}

void ShrinkingLight::BreakLight() {
    breaking = true;
    Light(false);
    if (engine::Animator* a = lampAnim.get()) {
        if (lampDark) a->Play(lampDark);
        if (auto* s = a->gameObject().GetComponent<engine::SpriteRenderer>()) s->SetEnabled(false);
        if (engine::GameObject* t = breakLampParticke.get())
            engine::Instantiate(*t, a->transform().position());
    }
    breakTimer = 0.15f;
    Rope* r = rope.get();
    // Without a rope the count is 0, and the next call to Breaking goes straight on to removing
    // the lamp.
    breakNo = r ? r->numSegments : 0;
}

void ShrinkingLight::Breaking() {
    breakTimer -= Time::deltaTime;
    if (breakTimer < 0 && breakNo > 0) {
        // Counting down first makes the indexes run from numSegments - 1 to 0. Five links take
        // about 0.15 + 4 * 0.05 = 0.35 seconds, and the last one falls through to the removal in
        // the same frame.
        breakNo -= 1;
        if (Rope* r = rope.get())
            if (engine::GameObject* link = r->GetSegementObject(breakNo)) {
                link->SetActive(false);
                if (engine::GameObject* t = breakChainParticke.get())
                    engine::Instantiate(*t, link->transform().position());
            }
        breakTimer = timerPerChain;
    }
    if (breakNo > 0) return;
    if (DragablePlatform* p = dragablePlatform.get())
        if (GrabbaleObject* g = p->grab.get()) {
            // The grab is let go before the platform carrying it is destroyed below.
            g->Release();
            g->HoverExit();
        }
    engine::Transform* parent = transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    // The topmost of grandparent, parent and own object that exists is destroyed, which takes the
    // objects below it along.
    engine::Destroy(root ? &root->gameObject() : (parent ? &parent->gameObject() : &gameObject()));
}

void RegisterLampTypes(engine::TypeRegistry& r) {
    using L = ShrinkingLight;
    // sr, dragablePlatform and circleCollider2D are not listed because Start looks them up on the
    // lamp and its parent.
    r.Register<L>("ShrinkingLight")
        .FZ_FIELD(L, startOff)
        .FZ_FIELD(L, minSize)
        .FZ_FIELD(L, shrinkTime)
        .FZ_FIELD(L, stayTime)
        .FZ_FIELD(L, flickerTime)
        .FZ_FIELD(L, stayMode)
        .FZ_FIELD(L, flicker)
        .FZ_FIELD(L, timer)
        .FZ_FIELD(L, stayGrabbed)
        .FZ_FIELD(L, flickerOff)
        .FZ_FIELD(L, breaking)
        .FZ_FIELD(L, lampAnim)
        .FZ_FIELD(L, lampLit)
        .FZ_FIELD(L, lampDark)
        .FZ_FIELD(L, rope)
        .FZ_FIELD(L, timerPerChain)
        .FZ_FIELD(L, breakTimer)
        .FZ_FIELD(L, breakNo)
        .FZ_FIELD(L, breakLampParticke)
        .FZ_FIELD(L, breakChainParticke);
}
