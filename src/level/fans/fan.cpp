/*
 * Adds wind to the velocity of what stays in the trigger, scaled by frame time. Contacts are
 * sorted into hero, enemy and loose umbrella, and the hero takes the longer path in BlowHero. A
 * grounded hero there refills a short countdown that LateUpdate runs down, and the two share the
 * built-up walking push. FindHero supplies the speed that both enemies and a hero without umbrella
 * are blown with.
 */
#include "level/fans/fan.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/time/time.h"
#include "enemies/enemy.h"
#include "level/buttons/umbrella.h"
#include "player/hero/player.h"

using engine::Vector2;

void Fan::Start() {
    FindHero();
}

void Fan::FindHero() {
    player = Player::Instance.get();
    // Replaces any registered windSpeedNoUmbrella: a gravity of -4 and a liftoff of 3 give 7.
    // Without a hero the old value stays.
    if (Player* hero = player.get())
        windSpeedNoUmbrella = std::fabs(hero->gravity) + noUmbrellaLiftoff;
}

float Fan::GetWindStrength(float max, float min, float ypos) const {
    // Halfway, 1.275 units up, t is 0.5, so an umbrella's range of 2 to -1 gives 0.5. Above about
    // 1.53 units that range turns negative and pushes against the wind.
    const float t = (ypos - transform().position().y - 0.5f) / 1.55f;
    return engine::mathf::Lerp(max, min, t);
}

void Fan::OnTriggerStay2D(engine::Collider2D& col) {
    engine::GameObject& go = col.gameObject();
    const float dt = engine::Time::deltaTime;
    // A hero who came after the fan started is met here.
    if (!player) FindHero();
    Player* hero = player.get();
    if (hero && &go == &hero->gameObject()) {
        BlowHero(*hero);
        return;
    }
    if (auto* enemy = go.GetComponent<Enemy>()) {
        const float y = go.transform().position().y;
        enemy->velocity =
            enemy->velocity + windDirection * (GetWindStrength(2 * windSpeedNoUmbrella, 0, y) * dt);
        return;
    }
    if (auto* umbrella = go.GetComponent<Umbrella>()) {
        const float y = go.transform().position().y;
        umbrella->velocity = umbrella->velocity + windDirection * (GetWindStrength(2, -1, y) * dt);
    }
}

void Fan::BlowHero(Player& hero) {
    const float dt = engine::Time::deltaTime;
    Vector2& v = hero.velocity;
    const bool walking = hero.state == "walk" || hero.state == "land";
    if (hero.umbrella) {
        v = v + windDirection * (windSpeed * dt);
        if (v.y > 2.75f) v.y = 2.75f;
    } else {
        if (walking && !hero.collisions.below) hero.state = "jump";
        if (windDirection.y > 0) {
            const float y = hero.transform().position().y;
            v = v + windDirection * (GetWindStrength(2 * windSpeedNoUmbrella, 0, y) * dt);
        } else {
            v = v + windDirection * (0.25f * dt);
            if (hero.collisions.below) {
                // The first grounded contact only zeroes the push and notes the wind's direction;
                // later ones build it up. With dt 0.02 and a unit direction each adds 0.005.
                if (buildUpWalkWind) {
                    walkWind = walkWind + windDirection * (0.25f * dt);
                    hero.Move(walkWind, false);
                } else {
                    walkWind = Vector2::zero();
                    buildUpWalkWind = true;
                    walkWindDir = windDirection;
                }
                removeWalkWind = 3;
                v = v + walkWind;
            }
        }
        if (v.y > 3.5f) v.y = 3.5f;
        const bool nowWalking = hero.state == "walk" || hero.state == "land";
        // A walking hero who now rises counts as off the ground, so the next call finds him
        // walking without ground and switches him to "jump", unless a move in between sets the
        // flag again.
        if (nowWalking && v.y > 0) hero.collisions.below = false;
        if (hero.collisions.below && hero.state == "jump") {
            hero.state = "land";
            hero.PlayAnimation(hero.land, false, 1);
        }
    }
    // Under an umbrella he turns to go with a wind that carries him the other way.
    if (hero.umbrella && windDirection.x != 0 &&
        engine::mathf::Sign(hero.facing) != engine::mathf::Sign(windDirection.x) &&
        engine::mathf::Sign(v.x) == engine::mathf::Sign(windDirection.x) && v.x != 0)
        hero.FlipFacing();
    // Comes after the turn so that it uses the new facing: with facing -1, a v.x of 0.2 becomes
    // -0.75.
    if (!noMinforwardDir && std::fabs(v.x) < 0.75f) v.x = hero.facing * 0.75f;
}

void Fan::OnTriggerExit2D(engine::Collider2D& col) {
    Player* hero = player.get();
    if (!hero || &col.gameObject() != &hero->gameObject()) return;
    // Only a rise under an umbrella is damped on leaving, by 5 percent: 2 becomes 1.9.
    if (hero->umbrella && hero->velocity.y > 0) hero->velocity.y *= 0.95f;
}

void Fan::LateUpdate() {
    if (!buildUpWalkWind) return;
    // Each grounded contact sets the counter back to 3. Without one it reads 3, 2, 1, and the
    // reading of 1 ends the build-up, so the next push starts from zero.
    const int before = removeWalkWind;
    removeWalkWind -= 1;
    // The fan was turned, or the hero has been out of the wind for three frames.
    if (before <= 1 || walkWindDir != windDirection) buildUpWalkWind = false;
}
