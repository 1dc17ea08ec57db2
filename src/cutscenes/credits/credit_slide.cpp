/*
 * Moves one element from its offset to its place, waits, then asks the credits for the next slide.
 * It idles until something activates it, and from then on one timer serves both phases, counting
 * up during the slide and down during the wait. CreditsManager::Instance must be set before Start
 * runs, since Start reads it only once.
 */
#include "cutscenes/credits/credit_slide.h"

#include "cutscenes/credits/credits_manager.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

void CreditSlide::Start() {
    manager = CreditsManager::Instance;
    const engine::Vector3 local = transform().localPosition();
    endPos = {local.x, local.y};
    // Turns the authored offset into a local position: offset (0, -2) on a place of (1, 3) starts
    // at (1, 1).
    startPos = startPos + endPos;
    transform().SetLocalPosition({startPos.x, startPos.y, 0});
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    spriteMask = GetComponent<engine::SpriteMask>();
    if (engine::SpriteMask* m = spriteMask.get()) {
        // Remembers that the mask was authored on, so that Activate switches back on only such a
        // mask.
        if (m->enabled()) maskShouldActivate = true;
        m->SetEnabled(false);
    }
    if (hideSprite)
        if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetEnabled(false);
    slideInTime += addToTime;
    completeTime += addToTime;
    // Only without a credits manager is the nearest enclosing cutscene slide looked up as the
    // trigger.
    if (!manager)
        for (engine::Transform* p = transform().parent(); p && !slide; p = p->parent())
            slide = p->gameObject().GetComponent<CutsceneSlide>();
}

void CreditSlide::Activate() {
    activated = true;
    if (maskShouldActivate)
        if (engine::SpriteMask* m = spriteMask.get()) m->SetEnabled(true);
}

void CreditSlide::Update() {
    const float dt = engine::Time::deltaTime;
    if (!activated) {
        bool go = playImmediatly;
        if (CreditsManager* m = manager.get(); !go && m && m->ready) {
            const engine::Transform* parent = transform().parent();
            const engine::Vector3 at = parent ? parent->position() : engine::Vector3{};
            const engine::Vector3 cam = m->transform().position();
            // Starts once the manager's anchor rests on the parent's position, or on the origin
            // when there is no parent.
            go = CreditsManager::Same({cam.x, cam.y}, {at.x, at.y});
        }
        if (!go && slide && slide->playing) go = true;
        if (go) Activate();
        return;
    }
    if (!complete) {
        timer += dt;
        const float t = slideInTime > 0 ? engine::mathf::Clamp01(timer / slideInTime) : 1.0f;
        const engine::Vector2 p = engine::Vector2::Lerp(startPos, endPos, t);
        transform().SetLocalPosition({p.x, p.y, 0});
        if (timer >= slideInTime) {
            complete = true;
            // The timer now becomes the wait; with the defaults, 3 s of sliding and 4 s of waiting
            // precede Next.
            timer = completeTime;
        }
        return;
    }
    timer -= dt;
    if (timer <= 0) {
        if (CreditsManager* m = manager.get()) m->Next();
        // Disabling keeps Next from being called again on the following frames.
        SetEnabled(false);
    }
}
