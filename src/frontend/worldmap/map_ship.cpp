/*
 * Plays the destruction of a map ship as a timed sequence spread over frames, or just shows the
 * intact ship or its wreck. Start finds the level on the parent object and picks the case. Update
 * then steps through stages 0, 1 and 2 on one shared timer: send the figure back a node, set off
 * the explosion, shake the ship. The game manager's levelTransitioning flag is held true during
 * the stages and cleared with the last one.
 */
#include "frontend/worldmap/map_ship.h"

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world_select_audio.h"

void MapShip::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip);
}

void MapShip::Nudge(float pixels) {
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + pixels / 32.0f * dir, p.y, p.z});
}

void MapShip::Start() {
    gm = GameManager::Instance;
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    levelUnlocker = LevelUnlocker::Instance;
    engine::Transform* parent = transform().parent();
    level = parent ? parent->gameObject().GetComponent<Level>() : nullptr;
    levelSr = parent ? parent->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    Level* l = level.get();
    GameManager* g = gm.get();
    LevelResults* results = g ? g->levelResults.get() : nullptr;
    // The event needs the last results to belong to this very level; a ship beaten on an earlier
    // visit goes straight to its wreck.
    if (l && l->completed && results && results->levelFileName == l->levelFileName) {
        engine::Log::Info("ship destry event");
        destryShipEvent = true;
        Play(ship);
    } else {
        Play(l && l->completed ? shipDefeated : ship);
    }
}

void MapShip::Update() {
    Level* l = level.get();
    if (destryShipEvent) {
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        // Returning before the timer and the flag are touched holds the whole sequence back until
        // the unlocker has finished.
        if (u && (u->levelUnlocking || u->worldUnlocking)) return;
        GameManager* g = gm.get();
        if (g) g->levelTransitioning = true;
        timer -= engine::Time::deltaTime;
        if (stage == 0) {
            timer = 1;
            stage = 1;
            if (MapMouse* mouse = MapMouse::Instance.get(); mouse && g)
                mouse->GoTo(g->currentLevelIndex - 1, true);
        } else if (stage == 1 && timer < 0) {
            timer = 1.5f;
            stage = 2;
            if (engine::GameObject* t = shipExplosion.get())
                engine::Instantiate(*t, transform().position(), {});
            if (WorldSelectAudio* audio = WorldSelectAudio::Instance.get()) PlayMapSound(audio->shipExplode);
        } else if (stage == 2) {
            // Flipping dir each frame makes the shake: from dir -1 the offset runs -2, 0, -2
            // pixels, with 2 pixels being 0.0625 units.
            Nudge(2);
            dir = -dir;
            if (timer < 0) {
                // After an odd frame count this goes from -2 to -1, after an even one from 0 to
                // -1, so the wreck rests at the same place either way.
                Nudge(1);
                Play(shipDefeated);
                destryShipEvent = false;
                if (g) {
                    g->levelTransitioning = false;
                    if (GameCamera* cam = g->cam.get())
                        if (CameraShake* shake = cam->shake.get())
                            shake->SinShakeCamera({0, 5}, 0.3f, 1, true, true, false);
                }
            }
        }
    }
    // Waits for the event to end, so the node's sprite changes together with the wreck.
    if (!destryShipEvent && l && l->completed)
        if (engine::SpriteRenderer* dot = levelSr.get()) dot->sprite = shipWonSprite;
}
