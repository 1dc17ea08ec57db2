// The wrong-way button: while the hero walks left a clickable button follows it, so the player
// can turn it back.
#include "core/links/hero_links.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/hero_camera.h"
#include "player/hero/player.h"

// A missing level, or one of another type, counts as allowing the button.
bool Player::NoWrongWay() const {
    auto* level = dynamic_cast<HeroLevel*>(levelData.get());
    return level && level->NoWrongWay();
}

void Player::WrongWay() {
    if (engine::Time::timeScale == 0 || NoWrongWay()) return;
    bool over = state == "win" || state == "death";
    if (wrongWayMode) {
        // The preparing, landing and walking states count as grounded even when the last move
        // found no floor, so the button doesn't flicker on uneven ground.
        bool grounded = collisions.below || state == "stop-jump" || state == "crouch-jump" ||
                        state == "land" || state == "walk";
        if (facing == -1 && !over && grounded) return;
        wrongWayMode = false;
        if (engine::GameObject* go = wrongWayObj.get()) engine::Destroy(go);
        wrongWayObj.reset();
        // A hero who wins or dies while walking left is turned to face right as the button goes.
        if (over) FlipFacing();
        // A new button can appear on the next frame at the earliest.
        return;
    }
    if (facing != -1 || !collisions.below || over) return;
    // Builds without the level's buttons have nothing to show.
    if (!engine::TypeRegistry::Get().Find("TurnAroundButton")) return;
    if (HeroInVerticalStage(gm)) return;
    // The old button must end its hover before the reference to it is replaced below.
    if (auto* old = dynamic_cast<HeroButton*>(wrongWayButton.get()); old && old->Over())
        old->HoverExit();
    engine::GameObject* go = engine::GameObject::Create("Turn Around Button");
    wrongWayObj = go;
    wrongWayButton = go->AddComponent("TurnAroundButton");
    wrongWayMode = true;
    engine::Log::Info("ADDED WRONG WAY BUTTON");
}
