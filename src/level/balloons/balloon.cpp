/*
 * Flies the ridden balloon, pulls the hero along below its rope and ends the ride. Each frame
 * Update first looks at the hero's state, then moves the balloon, then draws the hero towards the
 * rope's end and pins that end above him. Ending takes two stages: Pop starts the clip and gives
 * up Instance and the camera stage, and later Updates wait for the clip before releasing the hero
 * and destroying the balloon. Velocity holds pushes and bounces that fade out, while the steady
 * lift is applied separately.
 */
#include "level/balloons/balloon.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/time/time.h"
#include "level/buttons/balloon_button.h"
#include "level/ropes/rope.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;
using engine::mathf::Sign;

namespace {

// Prefers the game manager's rig and falls back on the global one; the result can be null, so
// callers check it.
CameraMan* Rig(GameManager* gm) {
    return gm && gm->cameraMan ? gm->cameraMan.get() : CameraMan::Instance.get();
}

bool HeroDead(const Player& hero) {
    return hero.dead || hero.state == "dead" || hero.state == "death";
}

}  // namespace

bool BalloonRidden() {
    return static_cast<bool>(Balloon::Instance);
}

void Balloon::Awake() {
    Controller2D::Awake();
    Balloon* other = Instance.get();
    // A balloon already marked for destruction does not block a new one, so the next ride can
    // start before the old object is gone.
    if (other && other != this && !other->gameObject().destroyRequested()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void Balloon::Start() {
    Controller2D::Start();
    if (!rope) rope = GetComponent<Rope>();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    if (!anim) anim = GetComponent<engine::Animator>();
    Instance = this;
    Player* hero = player.get();
    // The ride begins with a short drop, half as fast when the hero is standing on something.
    velocity = hero && hero->collisions.below ? Vector2{0, -1.5f} : Vector2{0, -3};
    // Used only when SetStageAtGrab gave no value before Start; Pop puts this stage back.
    if (!stageAtGrab_)
        if (CameraMan* rig = Rig(gm.get())) stageAtGrab_ = rig->verticalStage;
    // The rope was laid out where the pointer is; it starts hanging from the balloon instead.
    if (Rope* r = rope.get()) {
        // Each segment is placed ropeSegLen below the one before it, starting at the balloon.
        Vector2 at(transform().position());
        for (Rope::RopeSegment& s : r->ropeSegments) {
            s = Rope::RopeSegment(at);
            at.y -= r->ropeSegLen;
        }
    }
}

void Balloon::Update() {
    Player* hero = player.get();
    if (hero && !popping) {
        if (hero->state == "win") Pop(true);
        if (HeroDead(*hero) || hero->state == "easyBubble") Pop(false);
    }
    if (popping) {
        engine::Animator* a = anim.get();
        // Keeps the balloon until its pop clip is over; without an animator or clip the ride ends
        // at once.
        if (a && pop && a->IsPlaying() && a->currentClip() == pop) return;
        // A winner is not released here, because ReleasePlayer would overwrite his "win" state.
        if (!hero || hero->state != "win") ReleasePlayer();
        engine::Destroy(&gameObject());
        return;
    }
    if (!hero) return;
    MovementStep();

    const Vector2 end =
        rope ? rope->GetEndPoint()
             : Vector2(ropeEndPt ? ropeEndPt->transform().position() : transform().position());
    // The hero belongs 0.5 below the rope's end and is moved there by at most 0.15 a frame: 0.4
    // away, he moves 0.15 now and the rest in later frames.
    const Vector2 d = Vector2::ClampMagnitude(
        Vector2(hero->transform().position()) - (end + Vector2{0, -0.5f}), 0.15f);
    hero->Move(-d, false);
    if (velocity.x != 0 && Sign(hero->facing) != Sign(velocity.x)) hero->FlipFacing();
    // Pins the end 0.5 above where the hero really got to, so the rope stays with him even when
    // something blocked his move.
    if (engine::GameObject* pt = ropeEndPt.get()) {
        const Vector3 h = hero->transform().position();
        pt->transform().SetPosition({h.x, h.y + 0.5f, 0});
    }
}

void Balloon::LateUpdate() {
    // Starting from 10, this falls below zero at the eleventh LateUpdate, and Poke acts only from
    // then on.
    --noPrsesFor;
}

void Balloon::MovementStep() {
    Player* hero = player.get();
    if (!hero) return;
    const float dt = engine::Time::deltaTime;
    const Vector3 h = hero->transform().position();
    const Vector3 b = transform().position();
    // Keeps the balloon within about 1.1 of the hero sideways. At 1.0 to his right with speed 5
    // and a frame of 0.03 the sum is 1.15, so the speed becomes 6 back towards him.
    if (std::fabs(h.x - b.x) + std::fabs(velocity.x * dt) > 1.1f) velocity.x = Sign(h.x - b.x) * 6;

    // Reverses only while moving into the touched wall, so the same contact does not turn the
    // balloon back on the next frame.
    if ((collisions.right && velocity.x > 0.5f) || (collisions.left && velocity.x < -0.5f)) {
        const bool right = velocity.x > 0;
        velocity.x = -velocity.x;
        PlaySound(bounceSound, 1);
        Bounce(right ? "right" : "left");
    }
    if (collisions.above && velocity.y > 0.5f) {
        velocity.y = -velocity.y;
        PlaySound(bounceSound, 1);
        Bounce("up");
    } else if (collisions.below && velocity.y < -0.5f) {
        // The floor returns half the speed, so a fall at -3 becomes a rise at 1.5; walls and
        // ceiling return all of it.
        velocity.y *= -0.5f;
        PlaySound(bounceSound, 1);
        Bounce("down");
    }

    // The lift works only within 1.6 of the hero's height. Beyond that any upward speed is dropped
    // too, so the balloon does not climb away from him.
    if (std::fabs(h.y - b.y) <= 1.6f)
        Move({0, vSpeed * dt}, false);
    else if (velocity.y > 0)
        velocity.y = 0;
    Move(velocity * dt, false);
    velocity = engine::mathf::SmoothDamp(velocity, Vector2::zero(), smoothvelocity, pokeSpeedDecay,
                                         engine::mathf::Infinity, dt);
}

void Balloon::Poke(float dir_x, float dir_y) {
    if (noPrsesFor >= 0 || popping) return;
    // Replaces the current speed instead of adding to it, and strengthens downward pokes by half:
    // at the default pokeSpeed, (0, -1) gives -7.5 and (0, 1) gives 5.
    velocity = Vector2{dir_x, dir_y < 0 ? dir_y * 1.5f : dir_y} * pokeSpeed;
    MovementStep();
}

// Runs its steps once, however many causes ask for it. The hero is not let go here but in Update,
// when the clip has ended.
void Balloon::Pop(bool win) {
    if (popped_) return;
    popped_ = true;
    if (engine::Animator* a = anim.get(); a && pop) a->Play(pop, 1);
    popping = true;
    if (BalloonButton* button = balloonButton.get()) {
        button->HoverExit();
        button->SetEnabled(false);
        // A button on the balloon's own object is only disabled, since destroying that object now
        // would cut off the pop clip.
        if (&button->gameObject() != &gameObject()) engine::Destroy(&button->gameObject());
    }
    PlaySound(popSound, 0.6f);
    if (Player* hero = player.get())
        hero->PlayAnimation(win ? hero->ganbare : hero->freakout, false, 1);
    // The rope's end is let go before its object goes, so the rope never reads a dead end.
    if (Rope* r = rope.get()) r->endTwoAttach = nullptr;
    if (engine::GameObject* pt = ropeEndPt.get()) engine::Destroy(pt);
    ropeEndPt = nullptr;
    if (GameManager* g = gm.get())
        if (GameCamera* cam = g->cam.get())
            if (CameraShake* shake = cam->shake.get())
                shake->SinShakeCamera({0, 3}, 0.2f, 1, true, true, false);
    // Cleared now rather than at destruction, so BalloonRidden is already false while the clip
    // plays.
    if (Instance.get() == this) Instance = nullptr;
    if (CameraMan* rig = Rig(gm.get())) rig->verticalStage = stageAtGrab_.value_or(true);
}

void Balloon::ReleasePlayer() {
    Player* hero = player.get();
    if (!hero) return;
    hero->balloon = false;
    // A hero who died on the ride keeps his death.
    if (HeroDead(*hero)) return;
    hero->PlayAnimation(hero->freakout, false, 1);
    // A hero in the second-chance bubble keeps that state, as overwriting it would take him out of
    // it.
    if (hero->state != "easyBubble") hero->state = "balloonpop";
}

void Balloon::OnTriggerEnter2D(engine::Collider2D& col) {
    engine::GameObject& other = col.gameObject();
    if (other.CompareTag("Death Zone") || other.CompareTag("Invincible Blocked Death Zone")) {
        Pop(false);
        return;
    }
    if (!other.CompareTag("Enemy")) return;
    // Points from the enemy to the balloon. For (0.8, 0.6) the sideways part is larger, so the
    // button bounces "right" while Poke pushes along the full direction.
    const Vector2 n =
        (Vector2(transform().position()) - Vector2(other.transform().position())).normalized();
    PlaySound(bounceSound, 1);
    if (std::fabs(n.x) > std::fabs(n.y))
        Bounce(n.x > 0 ? "right" : "left");
    else
        Bounce(n.y > 0 ? "up" : "down");
    // Poke may refuse in the first frames of the ride, but the sound, the bounce and the squish
    // happen regardless.
    Poke(n);
    if (HeroEnemy* e = other.GetComponent<HeroEnemy>()) e->Squish(&transform());
}

void Balloon::Bounce(const char* dir) {
    if (BalloonButton* button = balloonButton.get()) button->Bounce(dir);
}

void Balloon::PlaySound(const Sound& clip, float volume) {
    if (!clip) return;
    if (AudioManager* a = gm ? gm->am.get() : nullptr)
        a->Play(clip, volume, 0, 0, 1, false, -1, false);
}
