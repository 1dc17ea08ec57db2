/*
 * Runs the states as one if-chain on the boss's own `state` string, one branch per call of
 * `BossBehavior`, so a boss's states without a branch here pass through untouched. The branches
 * share `timer`, while the defeat also has `defeatTimer`, counted down ahead of the chain so that
 * it runs on whatever the state is. Both clocks end in `LoadCuscene`, whose flag lets only the
 * first request through. `Start` has to run first: it takes the references and the boss's normal
 * gravity.
 */
#include "bosses/sequencer/boss_scene_behavior.h"

#include "bosses/sequencer/boss_moves.h"
#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

void BossSceneBehavior::Start() {
    TakeRefs();
    shipIntroMode = false;
    timer = 2;
    // Kept because the ship intro sets gravity to 1.5 times this value, and a multiple of the
    // current gravity would grow if the intro ran again.
    if (Enemy* boss = e.get()) normalgravity = boss->gravity;
}

void BossSceneBehavior::TakeRefs() {
    e = GetComponent<Enemy>();
    anim = GetComponent<engine::Animator>();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    cameraMan = gm ? gm->cameraMan.get() : CameraMan::Instance.get();
}

bool BossSceneBehavior::Landed() const {
    const Enemy* boss = e.get();
    return boss && boss->collisions.below;
}

void BossSceneBehavior::CheerIfLanded() {
    Player* hero = player.get();
    if (hero && hero->collisions.below) hero->state = "ganbareforever";
}

void BossSceneBehavior::BossBehavior() {
    Enemy* boss = e.get();
    // A boss that was not there at `Start` is looked up again on each call, and until it is found
    // the call does nothing.
    if (!boss) {
        TakeRefs();
        boss = e.get();
        if (!boss) return;
    }
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    const float dt = Time::deltaTime;

    if (startDefeat) {
        defeatTimer -= dt;
        // The window makes this fire once: the timer is set to exactly -10, which fails the second
        // test, and from there it only sinks. "defeated4" has no branch below, so the rest of the
        // defeat is cut short.
        if (defeatTimer < 0 && defeatTimer > -10) {
            defeatTimer = -10;
            if (GameManager* g = gm.get()) g->gameplayLevel = false;
            LoadCuscene();
            boss->state = "defeated4";
        }
    }

    // A reference, so assigning `s` changes the boss itself. The branch is already chosen by then,
    // so a new state first acts on the next call.
    std::string& s = boss->state;
    if (s == "defeated1") {
        // `EnterDefeated` may have started the countdown from a clip event, and then it is not set
        // back to 5.5 s here.
        if (!startDefeat) {
            startDefeat = true;
            defeatTimer = 5.5f;
        }
        boss->PlayAnim(defeated);
        if (Landed()) {
            // A small hop under doubled gravity. Clearing `below` drops the old ground contact,
            // which would otherwise count as the next landing.
            boss->velocity.y = 2;
            boss->gravity *= 2;
            boss->collisions.below = false;
            s = "defeated2";
        }
        CheerIfLanded();
    } else if (s == "defeated2") {
        boss->PlayAnim(defeated);
        // The contact counts only once the upward speed of 2 is used up, so the take-off is not
        // taken for the landing.
        if (Landed() && boss->velocity.y < 0.05f) {
            boss->velocity.x = 0;
            boss->PlayAnim(defeated2);
            timer = 3;
            Vector3 p = boss->transform().position();
            if (engine::GameObject* t = dizzyParticle.get()) {
                engine::GameObject* stars = engine::Instantiate(*t, Vector3(p.x, p.y + 0.8f, 0),
                                                                engine::Quaternion::identity());
                stars->transform().SetLocalEulerAngles({65, 0, 0});
            }
            s = "defeated3";
        }
        CheerIfLanded();
    } else if (s == "defeated3") {
        boss->velocity.x = 0;
        if (GameManager* g = gm.get()) g->gameplayLevel = false;
        // The 3 s after the bounce race against the 5.5 s of `defeatTimer`, and whichever runs out
        // first loads the cutscene.
        timer -= dt;
        CheerIfLanded();
        if (timer < 0) {
            LoadCuscene();
            s = "defeated4";
        }
    } else if (s == "shipintro 1") {
        Time::timeScale = 1;
        boss->PlayAnim(crouch);
        boss->useGravity = true;
        boss->gravity = normalgravity * 1.5f;
        shipIntroMode = true;
        s = "shipintro 2";
    } else if (s == "shipintro 2") {
        Time::timeScale = 1;
        // Coming back from "shipintro 4" the animator shows `land`, not `crouch`, so the later
        // hops start at once and only the first has a crouch before it.
        if (!boss_moves::Playing(anim.get(), crouch)) {
            boss_moves::Start(anim.get(), jump);
            boss->velocity.y = 6;
            boss->collisions.below = false;
            s = "shipintro 3";
        }
    } else if (s == "shipintro 3") {
        Time::timeScale = 1;
        if (Landed()) {
            boss_moves::Start(anim.get(), land);
            s = "shipintro 4";
        }
    } else if (s == "shipintro 4") {
        Time::timeScale = 1;
        if (!boss_moves::Playing(anim.get(), land)) {
            // Counts the repeats after the first hop: with `introJumps` at 2 the boss hops three
            // times in all.
            if (introJumps > 0) {
                --introJumps;
                s = "shipintro 2";
            } else {
                // Turned once before the exit, because the run takes its direction from `facing`.
                boss->FlipFacing();
                s = noRunShipExit ? "shipintro 5b" : "shipintro 5";
            }
        }
    } else if (s == "shipintro 5") {
        boss->PlayAnim(run);
        boss->velocity.x = speed * boss->facing;
        if (boss->CheckForEdge(0) && Landed()) Jump();
    } else if (s == "shipintro 5b") {
        // The state never changes here, so each landing launches the same leap again, toward
        // positive x whatever the facing.
        if (Landed()) {
            boss_moves::Start(anim.get(), jump);
            boss->velocity = {5.5f, 11};
            boss->collisions.below = false;
        }
    } else if (s == "fightintro playerOnly") {
        // The variant without a boss drop: it skips the landing and joins at "fightintro 3" with a
        // wait of 2.5 s instead of 1 s.
        if (hero) {
            if (hero->sr) hero->sr->SetEnabled(false);
            hero->state = "fullstop";
        }
        timer = 2.5f;
        s = "fightintro 3";
    } else if (s == "fightintro 1") {
        boss->PlayAnim(jump);
        if (hero && hero->sr) hero->sr->SetEnabled(false);
        s = "fightintro 2";
    } else if (s == "fightintro 2") {
        if (Landed()) {
            if (hero) hero->state = "fullstop";
            boss_moves::Start(anim.get(), landBigDrop);
            if (AudioManager* a = gm ? gm->am.get() : nullptr; a && landSound)
                a->Play(landSound, 1, 0, 0, 1, false, -1, false);
            boss_moves::Shake({0, 6}, 0.3f);
            timer = 1;
            s = "fightintro 3";
        }
    } else if (s == "fightintro 3") {
        timer -= dt;
        if (timer < 0) {
            if (hero) {
                // The hidden hero is lifted 6 units above his place before he is shown, so he
                // falls back onto the spot where he was held. `below` is cleared so that he does
                // not count as standing in the air.
                Vector3 p = hero->transform().position();
                hero->transform().SetPosition({p.x, p.y + 6, p.z});
                if (hero->sr) hero->sr->SetEnabled(true);
                hero->state = "bigfall";
                hero->collisions.below = false;
            }
            s = "fightintro end";
        }
    } else if (s == "fightintro end") {
        boss->PlayAnim(stand);
        if (hero) hero->velocity.x = 0;
        timer -= dt;
        // The hero reaching "walk" is the signal that he has landed and can move. The camera then
        // gives up the shared look that `PreFightSetup` began and follows him again.
        if (hero && hero->state == "walk") {
            boss->activeImmediatly = false;
            boss->activated = false;
            if (CameraMan* cm = cameraMan.get()) {
                cm->ClearLookBetween();
                cm->watchPlayer = true;
            }
            if (lookAround) boss->PlayAnim(lookAround);
            s = "wait for battle";
        }
    } else if (s == "wait for battle") {
        s = "normal";
    }
}

void BossSceneBehavior::BreakBlock(BreakableObject* bo) {
    boss_moves::BreakBlock(bo, breakParticle.get());
}

void BossSceneBehavior::BreakAllPlacedBlocks() {
    boss_moves::BreakAll(breakParticle.get());
}

// Starts only the clock and leaves the boss's state alone, so the cutscene comes even if the
// defeat states stall.
void BossSceneBehavior::EnterDefeated() {
    startDefeat = true;
    defeatTimer = 5.5f;
}

void BossSceneBehavior::PreFightSetup() {
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    if (hero) hero->state = "fullstop";
    CameraMan* cm = cameraMan.get();
    if (!cm) return;
    cm->holdFrame = 0;
    // The camera is put 2 units to the left of the boss at its own depth first, so the smooth look
    // between hero and boss starts from there.
    Vector3 p = transform().position();
    cm->transform().SetPosition({p.x - 2, p.y, cm->transform().position().z});
    if (hero) cm->SmoothLookAtBetween(&hero->gameObject(), &gameObject(), 0.85f, 0.25f, false);
}

// Stops the boss and hands it to "crouch", a state without a branch in `BossBehavior`, which ends
// the ship intro's run at the edge.
void BossSceneBehavior::Jump() {
    Enemy* boss = e.get();
    if (!boss) return;
    boss->velocity = Vector2::zero();
    boss->state = "crouch";
    boss->PlayAnim(crouch);
}

void BossSceneBehavior::LoadCuscene() {
    if (startedCutsceneLoad) return;
    startedCutsceneLoad = true;
    if (GameManager* g = gm ? gm.get() : GameManager::Instance.get())
        g->LoadLevel(defeatedBossCutscene, true, true, 0.4f, false, 1);
}
