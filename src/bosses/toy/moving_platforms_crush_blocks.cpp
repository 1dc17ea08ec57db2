/*
 * Compares the move the elevator attempted with the one it made; a lasting difference means it is
 * blocked, and the box on that side is enabled until it moves freely again.
 */
#include "bosses/toy/moving_platforms_crush_blocks.h"

#include "bosses/toy/platform_cush_boss.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "level/walls/raisable_wall.h"

void MovingPlatformsCrushBlocks::Start() {
    raiseableWall = GetComponent<RaisableWall>();
    bossPlatform = GetComponent<PlatformCushBoss>();
}

void MovingPlatformsCrushBlocks::Boxes(bool below, bool above) {
    if (engine::BoxCollider2D* b = belowBox.get()) b->SetEnabled(below);
    if (engine::BoxCollider2D* a = aboveBox.get()) a->SetEnabled(above);
}

void MovingPlatformsCrushBlocks::Update() {
    if (PlatformCushBoss* p = bossPlatform.get(); p && p->broken) {
        Boxes(false, false);
        return;
    }
    RaisableWall* w = raiseableWall.get();
    if (!w) return;
    engine::Vector2 d = w->lastAttemptedMove - w->lastMove;
    // Compares squared lengths, so a shortfall below about 0.00001 units counts as free movement.
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        if (timer > 0) {
            timer -= engine::Time::deltaTime;
            return;
        }
        if (w->lastAttemptedMove.y < 0)
            if (engine::BoxCollider2D* b = belowBox.get()) b->SetEnabled(true);
        if (w->lastAttemptedMove.y > 0)
            if (engine::BoxCollider2D* a = aboveBox.get()) a->SetEnabled(true);
    } else {
        // Free movement refills the delay, so each new blockage has to last crushTime before a box
        // comes on.
        timer = crushTime;
        Boxes(false, false);
    }
}
