/*
 * Runs the boss as a state machine keyed by the state string: States handles one state a frame,
 * and Squish and Spring can switch it from outside that loop. A jump passes through crouch, jump
 * and then either land or buttstomp, with breakJump choosing the path. Several states share one
 * timer, so a transition into a timed state has to set it first. Gravity is also changed along the
 * way, with normalGravity as the value to return to.
 */
#include "bosses/first/boss_first.h"

#include <cmath>

#include "bosses/sequencer/boss_moves.h"
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

void BossFirst::Start() {
    Enemy::Start();
    _jumpHeight = valPerTile * jumpHeight;
    timer = facePlayerTimer;
    _timeToJumpApex = timeToJumpApex;
    // Take-off speed follows from gravity and the apex time alone; jumpHeight does not enter into
    // it.
    jumpVelocity = std::fabs(gravity) * timeToJumpApex;
    normalGravity = gravity;
}

bool BossFirst::Playing(const Clip& clip) const {
    return boss_moves::Playing(anim.get(), clip);
}

// Only prepares the jump: the boss stands still in the crouch state until that clip ends, and
// States then calls Jump, which reads the breakJump stored here.
void BossFirst::StartJump(bool breaking) {
    breakJump = breaking;
    velocity = Vector2::zero();
    state = "crouch";
    PlayAnim(crouch);
}

void BossFirst::Jump() {
    state = "jump";
    PlayAnim(jump);
    velocity = {0, 4};
    if (breakJump) {
        // Weaker gravity with little forward speed makes the breaking jump slow and nearly
        // upright. The jump state restores normal gravity once the boss starts to fall.
        gravity = normalGravity * 0.7f;
        velocity.x = facing * 0.5f;
    } else {
        velocity.y = jumpVelocity;
        velocity.x = facing * 3;
    }
}

void BossFirst::CheckIfRunningToFar() {
    Player* hero = player.get();
    if (!hero) return;
    float heroX = hero->transform().position().x;
    float x = transform().position().x;
    // Within 2.5 units the boss keeps its heading, so it can run past the hero before turning. At
    // x 10 and facing right with the hero at x 7, the distance is 3, so it turns and looks around
    // for a second.
    if (std::fabs(heroX - x) <= 2.5f) return;
    float before = facing;
    FacePlayer();
    if (facing != before) {
        timer = 1;
        state = "lookAround";
    }
}

// Called on every frame of the first three defeat states, so a hero who was in the air at the last
// stomp is still caught when he lands.
void BossFirst::CheerIfLanded() {
    Player* hero = player.get();
    if (hero && hero->collisions.below) hero->state = "ganbareforever";
}

void BossFirst::LoadCutscene() {
    // Both the overall defeat timer and the end of defeated3 can get here, and the flag keeps the
    // level from being loaded twice.
    if (startedCutsceneLoad) return;
    startedCutsceneLoad = true;
    if (GameManager* g = gm.get()) g->LoadLevel(defeatedBossCutscene, true, true, 0.4f, false, 1);
}

void BossFirst::States() {
    const float dt = Time::deltaTime;
    Player* hero = player.get();

    // A boss that never lands again still leaves for its cutscene.
    if (startDefeat) {
        defeatTimer -= dt;
        if (defeatTimer < 0 && defeatTimer > -10) {
            // Parking the timer at -10 takes it out of the window tested above, so this block runs
            // once. The state defeated4 has no branch below, so the boss then stays idle.
            defeatTimer = -10;
            if (GameManager* g = gm.get()) g->gameplayLevel = false;
            LoadCutscene();
            state = "defeated4";
        }
    }

    if (state == "normal") {
        PlayAnim(run);
        velocity.x = facing * speed;
        if (collisions.left || collisions.right || collisions.above) {
            StartJump(true);
        } else if (CheckForEdge(0) && Landed()) {
            // The test above found no side contact, so this probes the coming step for a wall. A
            // wall beyond the edge calls for the breaking jump, an open gap for the ordinary one.
            CheckHorCollisions(velocity * dt);
            StartJump(collisions.left || collisions.right);
        }
        timer -= dt;
        if (timer < 0) {
            // Reset before the check, because CheckIfRunningToFar may replace it with the one
            // second used for looking around.
            timer = facePlayerTimer;
            CheckIfRunningToFar();
        }
    } else if (state == "crouch") {
        if (!Playing(crouch)) Jump();
    } else if (state == "jump") {
        if (Landed()) {
            PlayAnim(landSoft);
            velocity.x = 0;
            state = "land";
        }
        // Falling speed means the apex is past. This comes after the landing test, so when both
        // hold the butt-stomp wins over the soft landing.
        if (breakJump && velocity.y < 0) {
            gravity = normalGravity;
            state = "buttstomp";
        }
    } else if (state == "buttstomp") {
        PlayAnim(buttStomp);
        if (Landed() || collisions.onSlope) {
            BreakAllPlacedBlocks();
            PlayAnim(buttStompEnd);
            boss_moves::Shake({0, 6}, 0.4f);
            // A standing hero is thrown up, while one already in the air escapes the shock.
            // Clearing below stops him from still counting as grounded.
            if (hero && (hero->collisions.below || hero->collisions.onSlope)) {
                hero->velocity.y = 2.5f;
                hero->collisions.below = false;
            }
            state = "buttstompEnd";
        }
    } else if (state == "buttstompEnd") {
        velocity.x = 0;
        if (!Playing(buttStompEnd)) {
            timer = 1;
            state = "lookAround";
            if (breakJump) FacePlayer();
        }
    } else if (state == "land") {
        if (!Playing(land) && !Playing(landSoft)) {
            state = "normal";
            if (breakJump) FacePlayer();
        }
    } else if (state == "squished") {
        velocity.x = 0;
        if (!Playing(squishClip)) {
            state = "normal";
            PlayAnim(nullptr);
        }
    } else if (state == "turning") {
        PlayAnim(stand);
        velocity.x = 0;
        timer -= dt;
        if (timer <= 0) {
            timer = facePlayerTimer;
            state = "normal";
            PlayAnim(nullptr);
        }
    } else if (state == "lookAround") {
        PlayAnim(lookAround);
        velocity.x = 0;
        timer -= dt;
        if (timer <= 0) {
            FacePlayer();
            timer = facePlayerTimer;
            state = "normal";
            PlayAnim(nullptr);
        }
    } else if (state == "defeated1") {
        // Set once, so that repeated frames in this state do not restart the 5.5 seconds.
        if (!startDefeat) {
            startDefeat = true;
            defeatTimer = 5.5f;
        }
        PlayAnim(defeated);
        if (Landed()) {
            velocity.y = 2;
            // Squish cut gravity to 0.275 of its value, so doubling it gives 0.55 for this second,
            // smaller bounce.
            gravity *= 2;
            collisions.below = false;
            state = "defeated2";
        }
        CheerIfLanded();
    } else if (state == "defeated2") {
        PlayAnim(defeated);
        // The speed test keeps a contact during the rise of the bounce from counting as the final
        // landing.
        if (Landed() && velocity.y < 0.05f) {
            velocity.x = 0;
            PlayAnim(defeated2);
            timer = 3;
            Vector3 p = transform().position();
            if (engine::GameObject* t = dizzyParticle.get()) {
                engine::GameObject* stars = engine::Instantiate(*t, Vector3(p.x, p.y + 0.8f, 0),
                                                                engine::Quaternion::identity());
                stars->transform().SetLocalEulerAngles({65, 0, 0});
            }
            state = "defeated3";
        }
        CheerIfLanded();
    } else if (state == "defeated3") {
        velocity.x = 0;
        if (GameManager* g = gm.get()) g->gameplayLevel = false;
        timer -= dt;
        CheerIfLanded();
        // Three seconds of lying dizzy lead to the cutscene, unless the overall defeat timer runs
        // out sooner.
        if (timer < 0) {
            LoadCutscene();
            state = "defeated4";
        }
    } else if (state == "shipintro 1") {
        PlayAnim(crouch);
        gravity = normalGravity * 1.5f;
        Time::timeScale = 1;
        state = "shipintro 2";
    } else if (state == "shipintro 2") {
        Time::timeScale = 1;
        if (!Playing(crouch)) {
            boss_moves::Start(anim.get(), jump);
            velocity.y = 6;
            collisions.below = false;
            state = "shipintro 3";
        }
    } else if (state == "shipintro 3") {
        Time::timeScale = 1;
        if (Landed()) {
            boss_moves::Start(anim.get(), landSoft);
            state = "shipintro 4";
        }
    } else if (state == "shipintro 4") {
        if (!Playing(landSoft)) {
            // With introJumps at 2 the boss leaps three times: the first leap, then one more for
            // each count. The repeats skip the crouch, since state 2 finds that clip no longer
            // playing.
            if (introJumps > 0) {
                --introJumps;
                state = "shipintro 2";
            } else {
                FlipFacing();
                state = "shipintro 5";
            }
        }
    } else if (state == "shipintro 5") {
        PlayAnim(run);
        velocity.x = speed * facing;
        if (CheckForEdge(0) && Landed()) StartJump(false);
    } else if (state == "fightintro 1") {
        PlayAnim(jump);
        // The hero waits where the scene starts him until the boss is down, however he entered.
        if (hero && !Landed() && hero->state != "fullstop" && hero->state != "fullstopped")
            hero->state = "fullstop";
        if (Landed()) {
            if (hero) hero->state = "fullstop";
            boss_moves::Start(anim.get(), land);
            PlaySound(appearSound);
            boss_moves::Shake({0, 6}, 0.3f);
            timer = 1;
            state = "fightintro 2";
        }
    } else if (state == "fightintro 2") {
        PlayAnim(stand);
        timer -= dt;
        if (timer < 0) {
            if (hero) {
                Vector3 p = hero->transform().position();
                // The hero is lifted 5 units and falls back into view. The next state holds the
                // boss until his state becomes walk, so the fight cannot start while he is
                // falling.
                hero->transform().SetPosition({p.x, p.y + 5, p.z});
                hero->state = "bigfall";
                hero->collisions.below = false;
            }
            state = "fightintro end";
        }
    } else if (state == "fightintro end") {
        PlayAnim(stand);
        if (hero) hero->velocity.x = 0;
        if (hero && hero->state == "walk") {
            activeImmediatly = false;
            activated = false;
            PlayAnim(lookAround);
            state = "wait for battle";
        }
    } else if (state == "wait for battle") {
        state = "normal";
    }
}

void BossFirst::Spring(engine::Component* springRef) {
    state = "jump";
    PlayAnim(springJump);
    // A spring that is itself a breakable block is used up by the bounce.
    if (springRef) BreakBlock(springRef->gameObject().GetComponent<BreakableObject>());
    boss_moves::Shake({0, 2.5f}, 0.3f);
}

void BossFirst::Squish(engine::Transform* t) {
    (void)t;
    // Once the last stomp has landed nothing may pull the boss out of its defeat.
    if (dead || hits <= 0 || state == "squished") return;
    --hits;
    if (engine::Animator* a = anim.get(); a && squishClip) a->Play(squishClip, 1);
    // Ends whatever move was under way. While the state is squished further stomps are refused, so
    // one squash costs one hit.
    velocity = Vector2::zero();
    state = "squished";
    Player* hero = player.get();
    if (hero) {
        hero->velocity.y += 1;
        // Pushes the hero further the way he is already moving: -2 becomes -3, and a standstill
        // counts as rightward and becomes 1.
        hero->velocity.x += hero->velocity.x >= 0 ? 1.0f : -1.0f;
    }
    if (hits != 0) {
        PlaySound(bonkSound);
        return;
    }
    EnableBody(false);
    // Replaces the squished state set above, so the last stomp goes straight into the defeat. The
    // boss is flung up and slightly the way the hero faces, under weak gravity for a slow arc.
    state = "defeated1";
    velocity = {(hero ? hero->facing : 1.0f) * 0.25f, 4};
    collisions.below = false;
    gravity *= 0.275f;
    PlaySound(defeatSound);
    if (AudioManager* a = am.get(); a && defeatMusic) a->PlayBMG(defeatMusic, false, 1, true);
}

void BossFirst::BreakAllPlacedBlocks() {
    boss_moves::BreakAll(breakParticle.get());
}

void BossFirst::BreakBlock(BreakableObject* bo) {
    boss_moves::BreakBlock(bo, breakParticle.get());
}

void BossFirst::PlayDefeatMusic() {
    if (AudioManager* a = am.get()) a->QueueMusic({defeatMusic, postDefeatMusic});
}

void BossFirst::CalculateJumpValues(bool useCustomVals, float t, float h) {
    float time = useCustomVals ? t : timeToJumpApex;
    float height = useCustomVals ? h : jumpHeight;
    _timeToJumpApex = time;
    _jumpHeight = height * valPerTile;
    // Uses the gravity in force at the time of the call, so the result differs during a breaking
    // jump. A custom height changes _jumpHeight but not the speed.
    jumpVelocity = std::fabs(gravity) * time;
}

bool BossFirst::CheckForJumpOver() {
    UpdateRaycastOrigins();
    Vector2 corner = facing < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    corner.y += tileSize / 2;
    int rows = static_cast<int>(std::ceil(_jumpHeight / tileSize));
    int counted = 0;
    bool lastHit = false;
    for (int row = 1; row < rows; ++row) {
        Vector2 from = corner + Vector2(0, row * tileSize + 0.1f * tileSize);
        lastHit = static_cast<bool>(Cast(from, {facing, 0}, 0.2f, collisionMask));
        if (!lastHit) break;
        ++counted;
    }
    // The headroom ray starts higher by one tile for each blocked row, about where the boss's top
    // would be when clearing them.
    Vector2 top = raycastOrigins.top + Vector2(0, counted * tileSize);
    bool upHit = static_cast<bool>(Cast(top, Vector2::up(), 0.2f, collisionMask));
    return !lastHit && !upHit;
}
