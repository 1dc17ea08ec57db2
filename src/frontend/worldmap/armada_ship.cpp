/*
 * Flies one ship to its target through a chain of stages that Update selects by the string in
 * stage. Start picks the target once; Update then counts the pause down and runs start, stage2 and
 * stage3, each measuring its own time in timer, which goes back to zero at each change. The last
 * stage plays the arrival and switches the component off.
 */
#include "frontend/worldmap/armada_ship.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world_icon.h"

// The idle test and the loop use the ship's own channel, so several ships on one channel start
// the loop once and a ship still gliding does not restart it every frame.
void ArmadaShip::Start() {
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    Links::Feedback().SendReport("Tutorial", tutorialReportSender);
    const WorldIconPlacer* placer = WorldIconPlacer::Instance.get();
    bool demo = gm && gm->demo;
    if (levelNum >= 0) {
        // Higher numbers leave earlier: with a pause of 5 and 1 per destination, ship 3 waits 2
        // seconds. A result of zero or less means no wait.
        initalPause -= pausePerDestination * static_cast<float>(levelNum);
        engine::GameObject* icon =
            placer && levelNum < static_cast<int>(placer->worldIcons.size())
                ? placer->worldIcons[static_cast<size_t>(levelNum)].get()
                : nullptr;
        if (icon) {
            engine::Vector3 p = icon->transform().position();
            actualDestination = {p.x, p.y};
        } else {
            engine::Log::Error("armada ship \"" + gameObject().name + "\" has no world icon " +
                               std::to_string(levelNum) + "; it flies to the centre");
            actualDestination = placer ? placer->centerPt : engine::Vector2{};
        }
    } else if (demo) {
        engine::Log::Info("demo armada only?");
        actualDestination = {0, demoArmadaDestinationYoffset + 0.75f};
    } else {
        actualDestination = placer ? placer->centerPt : engine::Vector2{};
    }
}

void ArmadaShip::Update() {
    float dt = engine::Time::deltaTime;
    initalPause -= dt;
    if (initalPause > 0) return;
    timer += dt;
    AudioManager* am = gm && gm->am ? gm->am.get() : nullptr;
    engine::Vector3 target{actualDestination.x, actualDestination.y, transform().position().z};
    engine::Vector3 a = target + engine::Vector3{0, riseAbove, 0};
    engine::Vector3 b = target + engine::Vector3{0, riseAbove + 0.5f, 0};
    if (stage == "start") {
        if (am && flySound && !am->IsPlaying(slot)) am->Play(flySound, 1, 0, 0, 1, true, slot, false);
        transform().SetPosition(engine::mathf::SmoothDamp(transform().position(), a, smoothing, 1,
                                                          engine::mathf::Infinity, dt));
        // At the default time of 2 the divisor is 1.5, so the shrink runs from 2.5 to 4 seconds,
        // just before the stage ends at 4.25.
        float s = engine::mathf::Lerp(1, shinkSize, (timer - 2.5f) / (time - 0.5f));
        transform().SetLocalScale({s, s, 1});
        if (timer > 4.25f) {
            timer = 0;
            stage = "stage2";
            // Numbered ships leave the loop playing here, since other ships can still be gliding
            // on that channel.
            if (levelNum < 0 && am) am->Stop(slot);
        }
    } else if (stage == "stage2") {
        // Fast at first, then slowing: halfway, at 0.1 seconds, e is already 0.875. The hop starts
        // from a itself, wherever the glide had got to.
        float u = 1 - timer / 0.2f;
        float e = engine::mathf::Clamp01(1 - u * u * u);
        transform().SetPosition(a + (b - a) * e);
        if (timer >= 0.2f) {
            timer = 0;
            stage = "stage3";
        }
    } else if (stage == "stage3") {
        float u = timer / 0.2f;
        // The reverse curve, 0.125 at halfway; the clamp makes a late frame land on the target
        // exactly.
        float e = engine::mathf::Clamp01(u * u * u);
        transform().SetPosition(b + (target - b) * e);
        if (timer >= 0.2f) {
            PlayMapSound(enterSound);
            if (engine::GameObject* t = enterParticle.get())
                engine::Instantiate(*t, transform().position(), {});
            if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(false);
            // Ends the updates, so the sound and the particle come only once.
            SetEnabled(false);
        }
    }
}
