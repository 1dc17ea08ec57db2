/*
 * Climbs from ledge to ledge as a state machine keyed on `state`. A climb starts in preJump:
 * SetupJump looks for a ledge, retrying through a delayed routine while preJump2 idles, and a find
 * leads through startJump, jump and climb to checkForMoreJumps, which starts over until jumpNum is
 * used up and then waits for the hero. Jump and climb set the position directly from jumpFrom,
 * jumpTo and `timer`, not through velocity. Squish interrupts the cycle, takes a hit and lengthens
 * later climbs by one jump; names without a branch here are left to BossBehavior.
 */
#include "bosses/wood/boss_wood.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/sequencer/boss_moves.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "bosses/shaft/rising_buzz_saws.h"
#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

float Dist(Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

// Spreads the eight search rays evenly over the shaft: index 0 is at -2.75, index 7 at about 2.75.
float BossWood::RayX(int i) {
    return i * 0.78571427f - 2.75f;
}

// Turns a countdown into progress: 0.5 s left of 2 s gives 0.75. A total of zero or less counts as
// finished, which also avoids dividing by it.
float BossWood::Done(float total, float left) {
    if (!(total > 0)) return 1;
    return std::clamp((total - left) / total, 0.0f, 1.0f);
}

// Called from both Awake and Start, so saws assigned in between are still picked up. Once they are
// found it returns early and doesn't switch them off again.
void BossWood::TakeSaws() {
    if (risingBuzzSaws) return;
    if (engine::GameObject* s = saw.get()) {
        risingBuzzSaws = s->GetComponent<RisingBuzzSaws>();
        if (RisingBuzzSaws* r = risingBuzzSaws.get()) r->SetEnabled(false);
    }
}

void BossWood::EnableSaws(bool on) {
    // A stage without saws simply has none to start or stop.
    if (RisingBuzzSaws* r = risingBuzzSaws.get()) r->SetEnabled(on);
}

void BossWood::Awake() {
    Enemy::Awake();
    jumpSpeed = 5;
    TakeSaws();
}

void BossWood::Start() {
    shrinkColliderBy = 0.3f;
    Enemy::Start();
    TakeSaws();
    bossBehavior = GetComponent<BossSceneBehavior>();
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);
}

bool BossWood::Playing(const Clip& clip) const {
    return boss_moves::Playing(anim.get(), clip);
}

void BossWood::States() {
    const float dt = Time::deltaTime;
    Player* hero = player.get();
    BossSceneBehavior* behavior = bossBehavior.get();
    Vector3 pos = transform().position();

    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    // A boss that has dropped more than 5 units below the camera is beaten outright: with hits set
    // to 1, the decrement in Squish reaches zero and runs the defeat.
    if (cam && pos.y < cam->transform().position().y - 5 && hits > 1 && behavior &&
        !behavior->shipIntroMode) {
        hits = 1;
        Squish(nullptr);
    }

    if (state == "normal") {
        EnableSaws(true);
        timer -= dt;
        if (timer < 0) state = "preJump";
    } else if (state == "waitForJump") {
        ChooseLook();
        timer -= dt;
        const float heroY = hero ? hero->transform().position().y : pos.y;
        // While the hero is more than half a unit below, the wait is topped up before it ends, for
        // example from 0.7 to 1.95 s, so the boss doesn't climb out of reach.
        if (timer < 0.75f && pos.y - heroY > 0.5f) timer += 1.25f;
        bool go = timer < 0;
        // Saws within 2 units of the boss's height override the wait, even when the hero is still
        // below.
        if (RisingBuzzSaws* r = risingBuzzSaws.get();
            r && std::fabs(r->transform().position().y - pos.y) <= 2)
            go = true;
        // A hero who has reached the boss's height, give or take 0.02, or who is 2 units above it,
        // sets off the next climb at once.
        if (hero && (hero->state == "walk" || hero->collisions.below) && heroY >= pos.y - 0.02f) {
            engine::Log::Info("should jump");
            go = true;
        }
        if (hero && heroY - pos.y >= 2) go = true;
        if (go) state = "preJump";
    } else if (state == "preJump") {
        SetupJump();
        // SetupJump may already have moved on to startJump, but the count is first used in a later
        // call, so setting it here is early enough.
        jumpNum = numJumps;
        velocity = Vector2::zero();
    } else if (state == "preJump2") {
        // The delayed ledge search runs.
    } else if (state == "startJump") {
        if (!Playing(crouch)) {
            boss_moves::Start(anim.get(), jump);
            timer = jumpTime;
            --jumpNum;
            FaceDirection(jumpTo.x - jumpFrom.x);
            state = "jump";
        }
    } else if (state == "jump") {
        timer -= dt;
        Vector2 p = jumpFrom + (jumpTo - jumpFrom) * Done(jumpTime, timer);
        transform().SetPosition({p.x, p.y, pos.z});
        if (timer <= 0) {
            boss_moves::Start(anim.get(), climb);
            timer = climbTime;
            // The climb starts from the landing point, which lies half a unit below the ledge, and
            // covers just that half unit.
            jumpFrom = p;
            state = "climb";
        }
    } else if (state == "climb") {
        timer -= dt;
        Vector2 p = jumpFrom + Vector2(0, 0.5f) * Done(climbTime, timer);
        transform().SetPosition({p.x, p.y, pos.z});
        if (timer <= 0) {
            boss_moves::Start(anim.get(), idle);
            // Squish switched the body collider off, and it comes back once the boss stands on a
            // ledge.
            if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(true);
            timer = 0.25f;
            state = "checkForMoreJumps";
        }
    } else if (state == "checkForMoreJumps") {
        FaceDirection(-1);
        ChooseLook();
        timer -= dt;
        // This return also skips BossBehavior and the velocity reset below while the short pause
        // lasts.
        if (timer > 0) return;
        if (jumpNum <= 0) {
            timer = 2.5f;
            state = "waitForJump";
        } else {
            SetupJump();
        }
    } else if (state == "squished") {
        if (!Playing(squishClip)) state = "preJump";
    }

    if (behavior) behavior->BossBehavior();
    if (state != "shipintro 5b") velocity.x = 0;
}

// Enters preJump2 before searching, because a successful search replaces it with startJump at once
// and a failed one has to leave it in place.
void BossWood::SetupJump() {
    state = "preJump2";
    Vector3 p = transform().position();
    jumpFrom = {p.x, p.y};
    ChooseDestination(0);
}

// Casts rays down from above and collects the ledges they meet. The rays end half a unit above the
// boss, so the ledge it stands on isn't found: with no widening they cover 4 down to 0.5 units
// above it. Finding nothing, or just one spot close to the hero, schedules a wider search.
void BossWood::ChooseDestination(float widenSearch) {
    Vector3 p3 = transform().position();
    const Vector2 p{p3.x, p3.y};
    std::vector<engine::RaycastHit2D> found;
    for (int i = 0; i < 8; ++i) {
        Vector2 from{RayX(i), p.y + widenSearch + 4};
        engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(from, {0, -1}, widenSearch + 3.5f, collisionMask);
        if (hit) {
            found.push_back(hit);
            DarwPoint(hit.point, 0, 0.15f);
        }
    }
    Player* hero = player.get();
    // Without a hero a point far away stands in, so no ledge is ruled out for being near him.
    const Vector2 heroPos = hero ? Vector2(hero->transform().position()) : Vector2(1e6f, 1e6f);
    auto nearHero = [&](const engine::RaycastHit2D& h) { return Dist(h.point, heroPos) <= 1.5f; };
    auto retry = [&] {
        engine::Log::Info("recursion needed: " + std::to_string(widenSearch + 1.5f));
        StartRoutine(RecusiveLedgeSearch(widenSearch + 1.5f));
    };
    if (found.empty()) {
        retry();
        return;
    }
    size_t c = 0;
    if (nearHero(found[0])) {
        if (found.size() == 1) {
            retry();
            return;
        }
        c = 1;
    }
    // Candidates are ranked by distance to a point above the boss rather than to the boss itself,
    // which favors ledges higher up. On a tie the one further left stays.
    const Vector2 ref = p + Vector2(0, widenSearch + 2.5f);
    for (size_t j = c + 1; j < found.size(); ++j)
        if (Dist(found[j].point, ref) < Dist(found[c].point, ref) && !nearHero(found[j])) c = j;
    jumpTo = found[c].point;
    // Aims at the middle of the ledge instead of the spot where the ray happened to hit.
    if (engine::GameObject* go = found[c].gameObject())
        if (engine::BoxCollider2D* box = go->GetComponent<engine::BoxCollider2D>()) jumpTo.x = box->bounds().center.x;
    jumpTo.y -= 0.5f;
    // Gives jumps of any length the same speed: 2.5 units at speed 5 take 0.5 s. A time of 0 makes
    // Done return 1, so the boss arrives in one step.
    jumpTime = jumpSpeed > 0 ? Dist(p, jumpTo) / jumpSpeed : 0;
    DarwPoint(jumpTo, 1, 0.15f);
    state = "startJump";
    boss_moves::Start(anim.get(), crouch);
}

// Adds 1.5 to the 1.5 the caller has already added, so each retry reaches 3 units higher: a first
// search reaching 4 units up is followed by one reaching 7.
engine::Routine BossWood::RecusiveLedgeSearch(float widenSearch) {
    co_await engine::WaitForSeconds(0.2f);
    ChooseDestination(widenSearch + 1.5f);
}

void BossWood::ChooseLook() {
    Player* hero = player.get();
    if (!hero) return;
    float d = hero->transform().position().x - transform().position().x;
    // A hero within 1.5 units sideways counts as below, whatever his height.
    if (std::fabs(d) < 1.5f)
        boss_moves::Start(anim.get(), lookBelow);
    else if (d < 0)
        boss_moves::Start(anim.get(), lookLeft);
    else if (d > 0)
        boss_moves::Start(anim.get(), lookRight);
}

void BossWood::DarwPoint(Vector2 pos, int color, float dist) {
    // Only the editor draws these crosses.
    (void)pos;
    (void)color;
    (void)dist;
}

void BossWood::StartJump() {
    velocity = Vector2::zero();
    state = "crouch";
    PlayAnim(crouch);
}

void BossWood::Jump() {
    state = "jump";
    PlayAnim(jump);
    velocity = {facing * 3, 10};
}

void BossWood::Spring(engine::Component* springRef) {
    state = "jump";
    PlayAnim(jump);
    if (springRef) {
        BreakableObject* bo = springRef->gameObject().GetComponent<BreakableObject>();
        if (BossSceneBehavior* b = bossBehavior.get())
            b->BreakBlock(bo);
        else
            boss_moves::BreakBlock(bo, nullptr);
    }
    boss_moves::Shake({0, 2.5f}, 0.3f);
}

// Ignores `t`, so States can call it with null. The squished state blocks a second hit until its
// clip has ended, and numJumps grows with each hit.
void BossWood::Squish(engine::Transform* t) {
    (void)t;
    // Once beaten nothing changes its state again.
    if (dead || state == "squished" || hits <= 0) return;
    --hits;
    ++numJumps;
    boss_moves::Start(anim.get(), squishClip);
    PlaySound(squishBoss);
    velocity = Vector2::zero();
    state = "squished";
    if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(false);
    Player* hero = player.get();
    if (hero) {
        hero->velocity.y += 1;
        // Pushes the hero further the way he is already moving; at a standstill he goes right.
        hero->velocity.x += hero->velocity.x >= 0 ? 1.0f : -1.0f;
    }
    if (hits != 0) return;
    velocity.y = 4;
    collisions.below = false;
    gravity *= 0.275f;
    velocity.x = (hero ? hero->facing : 1.0f) * 0.25f;
    // Replaces the squished state set above, so the boss doesn't return to preJump when the clip
    // ends. The saws stop as well.
    state = "defeated1";
    EnableSaws(false);
    boss_moves::Start(anim.get(), die);
    BossSceneBehavior* b = bossBehavior.get();
    if (AudioManager* a = am.get(); a && b && b->bossDefeatMusic) a->PlayBMG(b->bossDefeatMusic, false, 1, true);
}
