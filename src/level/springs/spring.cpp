/*
 * Launches the hero or an enemy that falls onto the spring. The physics callbacks only show it
 * pressed or released and remember the enemy that entered; the launch itself is decided in Update,
 * from the two sensors, the direction of movement and the height. A launch sets the velocity,
 * plays the clip and moves the body at once.
 */
#include "level/springs/spring.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "level/springs/trigger.h"
#include "player/hero/player.h"
#include "player/hero/underwater_gravity.h"

using engine::Time;
using engine::Vector2;

void Spring::Start() {
    player = Player::Instance.get();
    anim = GetComponent<engine::Animator>();
    Play(springReady);
    if (UnderwaterGravity* u = UnderwaterGravity::Instance.get()) {
        engine::Log::Info("alt gravity found");
        // Scales the field itself, once, so every later launch of hero or enemy uses the adjusted
        // force.
        springForce *= u->GetJumpHeightMultiplier();
    }
}

bool Spring::Playing(const Clip& clip) const {
    engine::Animator* a = anim.get();
    return a && clip && a->IsPlaying(clip->name);
}

void Spring::Play(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip);
}

void Spring::PlaySpringSound() {
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && springSound)
        am->Play(springSound, 1, 0, 0, 1, false, -1, false);
}

void Spring::OnTriggerEnter2D(engine::Collider2D& col) {
    engine::GameObject& other = col.gameObject();
    if (other.CompareTag("Player")) {
        Player* hero = player.get();
        // Asks the sensor directly for a contact above instead of reading its triggered flag,
        // which may not have been updated yet this frame.
        if (hero && &other == &hero->gameObject() && hero->state != "easyBubble" &&
            hero->velocity.y < 0 && springTrigger &&
            springTrigger->RequiredCollisions(true, false, false, false))
            Play(springStandOn);
    } else if (other.CompareTag("Enemy")) {
        engine::Log::Info("enemy touching");
        enemy = other.GetComponent<Enemy>();
        if (Enemy* e = enemy.get(); e && e->velocity.y < 0 && e->collisions.below)
            Play(springStandOn);
    }
}

void Spring::OnTriggerExit2D(engine::Collider2D& col) {
    engine::GameObject& other = col.gameObject();
    if (!other.CompareTag("Player") && !other.CompareTag("Enemy")) return;
    // Releases only a pressed spring, so the launch clip isn't cut short when the thrown body
    // leaves.
    if (!Playing(spring) && Playing(springStandOn)) Play(springReady);
}

Vector2 Spring::HeroLaunchVelocity(const Player& hero) const {
    float x = springXForce * hero.facing;
    // The final boss factor wins over chili. With the default 1.92 and facing 1, x is about 2.55
    // in the boss fight and about 2.5 with chili; underwater a force of 10 becomes 5.
    if (hero.finalBoss)
        x = springXForce * hero.facing * 1.33f;
    else if (hero.chili)
        x *= 1.3f;
    return {x, hero.underwater ? springForce * 0.5f : springForce};
}

void Spring::Update() {
    Trigger* heroSensor = springTrigger.get();
    if (heroSensor && heroSensor->triggered)
        engine::Log::Info("triggered: " + gameObject().name);
    Player* hero = player.get();
    // The hero must be falling and more than 0.2 above the spring's origin, so touching it from
    // the side or below doesn't launch him.
    if (hero && heroSensor && heroSensor->triggered && !Playing(spring) && hero->velocity.y < 0 &&
        hero->transform().position().y > transform().position().y + 0.2f &&
        hero->state != "easyBubble")
        LaunchHero(*hero);
    // This enemy was stored by OnTriggerEnter2D and isn't cleared on exit, so the sensor, fall and
    // height checks decide whether it is still on the spring. It may be up to 0.22 below the
    // origin.
    Enemy* e = enemy.get();
    Trigger* enemySensor = springEnemyTrigger.get();
    if (e && enemySensor && enemySensor->triggered && e->velocity.y < 0 && e->OnScreen(0.75f) &&
        e->transform().position().y > transform().position().y - 0.22f)
        LaunchEnemy(*e);
}

void Spring::LaunchHero(Player& hero) {
    if (hero.umbrella) hero.LeaveUmbrella();
    hero.state = "jump";
    hero.SpringIncramentSprung(gameObject().GetInstanceID());
    const Vector2 v = HeroLaunchVelocity(hero);
    hero.velocity.y = v.y;
    Play(spring);
    hero.velocity.x = v.x;
    // Applies the first step of the launch now rather than waiting for the hero's own next move.
    hero.Move(hero.velocity * Time::deltaTime, false);
    PlaySpringSound();
}

void Spring::LaunchEnemy(Enemy& e) {
    e.velocity = {springXForce * e.facing, springForce};
    e.collisions.below = false;
    Play(spring);
    e.Move(e.velocity * Time::deltaTime, false);
    e.Spring(this);
    // Forgetting the enemy limits it to one launch for each time it enters the trigger.
    enemy = nullptr;
    PlaySpringSound();
}
