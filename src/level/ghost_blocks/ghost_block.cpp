/*
 * Runs a block through a cycle of solid, fading out, gone and fading in, with one timer that
 * counts down the current phase. The vanished flag keeps the old state during a fade and flips
 * when the fade ends, so together with transitioning it tells the four phases apart. Update drives
 * the look, the collider, the sounds and the clips from these. The activator holds a group still
 * by disabling the block components until the hero enters.
 */
#include "level/ghost_blocks/ghost_block.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Vector2;

namespace {

constexpr float kSoundRange = 6;
constexpr float kColliderOnAt = 0.07f;
constexpr float kWarnBeforeVanish = 0.2f;
constexpr float kAppearVolume = 0.75f;
constexpr float kVanishVolume = 0.33f;

}  // namespace

void GhostBlock::Start() {
    gm = GameManager::Instance.get();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    // A fade with no time left makes the first running Update end it at once, flipping vanished
    // and starting the next phase. Registered values of timer and transitioning are overwritten
    // here.
    transitioning = true;
    timer = 0;
    if (vanished) {
        SetLook(xAmpMax, 0);
        if (engine::SpriteRenderer* r = sr.get()) r->SetEnabled(false);
    }
}

void GhostBlock::SetLook(float amplitude, float alpha) {
    engine::SpriteRenderer* r = sr.get();
    if (!r) return;
    engine::Material& m = r->material();
    m.SetFloat("_AmplitudeX", amplitude);
    m.SetFloat("_Alpha", alpha);
    // The sprite shader knows no "_Alpha": the tint carries the fade too.
    r->color.a = alpha;
}

bool GhostBlock::Activate(float addedBuffer) {
    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    engine::SpriteRenderer* r = sr.get();
    // Without a camera or sprite the answer is no, so a block that waits to be seen asks again
    // next frame.
    if (!cam || !r) return false;
    engine::Bounds b = r->bounds();
    Vector2 at = transform().position();
    b.center = {at.x, at.y, b.center.z};
    b.Expand(addedBuffer * 2);
    return b.Intersects2D(cam->GetCamBounds2D(0));
}

void GhostBlock::PlaySound(const Sound& sound, float vol, int slot) {
    GameManager* g = gm.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    GameCamera* cam = g ? g->cam.get() : nullptr;
    if (!sound || !am || !cam) return;
    Vector2 camAt = cam->transform().position();
    if (Vector2::Distance(camAt, Vector2(transform().position())) >= kSoundRange) return;
    // A sound whose slot is busy is dropped, not queued, so blocks sharing a slot do not cut each
    // other off.
    if (am->IsPlaying(slot)) return;
    am->Play(sound, vol, 0, 0, 1, false, slot, false);
}

void GhostBlock::Update() {
    // Once seen, activated stays set and the view is not tested again; the cycle itself starts on
    // the following frame.
    if (!activated && !actiavateimmedaitly) {
        activated = Activate(0);
        return;
    }
    // Clamping to exactly 0 is what lets the equality test below detect the end of a phase.
    timer = std::max(timer - engine::Time::deltaTime, 0.0f);
    float fade = transitionTime;
    engine::BoxCollider2D* box = boxCollider2D.get();
    if (transitioning) {
        // t is the visible share: 0 gone, 1 solid. With a 2 second fade and 0.5 left, fading in
        // gives 0.75 and an amplitude of 0.175, fading out 0.25 and 0.525. The division needs
        // transitionTime above zero.
        float t = vanished ? (fade - timer) / fade : timer / fade;
        SetLook(xAmpMax + (0 - xAmpMax) * t, t);
        // The block can be stood on early in the fade in, after 0.14 of 2 seconds. When fading out
        // it stays solid until the fade has ended.
        if (vanished && t > kColliderOnAt && box) box->SetEnabled(true);
    }
    if (timer == 0) {
        if (transitioning) {
            transitioning = false;
            if (vanished) {
                vanished = false;
                timer = solidTime;
            } else {
                vanished = true;
                timer = vanishedTime;
                if (box) box->SetEnabled(false);
            }
        } else {
            if (vanished) {
                if (engine::SpriteRenderer* r = sr.get()) r->SetEnabled(true);
                PlaySound(appearSound, kAppearVolume, appearSlot);
            } else {
                PlaySound(vanishSound, kVanishVolume, vanishSlot);
            }
            transitioning = true;
            // Time past the end of a phase is not carried over, so each phase runs its full length
            // and the cycle is slightly longer than the sum of its times.
            timer = fade;
        }
    }
    if (engine::Animator* a = anim.get()) {
        if (!transitioning && !vanished && timer < kWarnBeforeVanish && vanishClip)
            a->PlayUnlessPlaying(vanishClip, 1);
        if (transitioning && vanished && normalClip) a->PlayUnlessPlaying(normalClip, 1);
    }
}

void GhostBlockActivator::Start() { SwitchBlocks(false); }

void GhostBlockActivator::SwitchBlocks(bool on) {
    engine::GameObject* group = activationGroup.get();
    if (!group) return;
    // Only direct children are reached. The component alone is switched, so a held block keeps its
    // present look and collider.
    for (engine::Transform* child : group->transform().children())
        if (GhostBlock* b = child->gameObject().GetComponent<GhostBlock>()) b->SetEnabled(on);
}

void GhostBlockActivator::OnTriggerEnter2D(engine::Collider2D& col) {
    // The first entry by the hero sets active for good, so later entries do nothing.
    if (active || !col.gameObject().GetComponent<Player>()) return;
    active = true;
    SwitchBlocks(true);
}
