/*
 * Watches the main actor of an interstitial and leaves when its script ends. Update triggers
 * ExitScene once, which goes to the pending level or, with none, to the map scene, and then either
 * pauses the music or leaves that to FadeMusic. EndInterstitial has no actor and loads its target
 * straight from Start.
 */
#include "cutscenes/interstitials/interstitial.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "cutscenes/actors/actor.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace {

std::string PendingLevel(const GameManager& gm) {
    const LevelResults* results = gm.levelResults.get();
    return results ? results->levelFileName : std::string();
}

}  // namespace

void Interstitial::Start() {
    gm = GameManager::Instance;
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Only logged here; Update treats a missing actor as finished and leaves on its first run.
    if (!mainActor)
        engine::Log::Error("interstitial '" + gameObject().name +
                           "' has no main actor: back to the level");
    GameManager* g = gm.get();
    if (AudioManager* am = g ? g->am.get() : nullptr; am && music)
        am->PlayBMG(music, true, 1, true);
}

void Interstitial::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void Interstitial::ExitScene() {
    GameManager* g = gm.get();
    // Set before the manager check, so that Update does not retry the exit every frame when there
    // is no manager.
    exitingScene = true;
    if (!g) return;
    g->gameplayLevel = true;
    const std::string level = PendingLevel(*g);
    if (level.empty()) {
        // Started on its own (not from a level's entry): the map is the way on.
        g->gameplayLevel = false;
        g->EnterLevel(kNoLevelScene, false);
    } else {
        // Runs with gameplayLevel already true; the map branch resets it to false before entering.
        g->InterstitalGoToLevel(level, false, false, true);
    }
    AudioManager* am = g->am.get();
    if (am && transitionSound) am->Play(transitionSound, 1, 0, 0, 1, false, -1, false);
    if (am && !fadeOutMusic) am->PauseBMG();
}

void Interstitial::FadeMusic() {
    // The delay runs out before the fade timer starts to move.
    if (fadeDelay > 0) {
        fadeDelay -= engine::Time::deltaTime;
        return;
    }
    GameManager* g = gm.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    engine::AudioSource* source = am ? am->bmg.get() : nullptr;
    fadeBmgTimer += engine::Time::deltaTime;
    // A fade of no length is over as soon as it starts.
    const float t = fadeBmgTime > 0 ? fadeBmgTimer / fadeBmgTime : 1;
    // Falls linearly to silence: volume 0.8 at 0.5 s of a 2 s fade gives 0.6.
    if (source) source->SetVolume(am->bmgVolue + (0 - am->bmgVolue) * std::min(t, 1.0f));
    if (fadeBmgTimer > fadeBmgTime) {
        // Puts the normal volume back as the music is paused, so the source is not left silent for
        // later playback.
        if (source) source->SetVolume(am->bmgVolue);
        if (am) am->PauseBMG();
    }
}

void Interstitial::Update() {
    const Actor* actor = mainActor.get();
    if ((!actor || actor->sceneEnd) && !exitingScene) ExitScene();
    // Follows ExitScene, so the fade or its delay begins in the same frame. This test is the
    // opposite of the one that ends the fade, so the volume reset and pause happen once.
    if (fadeOutMusic && exitingScene && fadeBmgTimer <= fadeBmgTime) FadeMusic();
}

void EndInterstitial::Start() {
    gm = GameManager::Instance;
    GameManager* g = gm.get();
    if (!g) return;
    const LevelResults* results = g->levelResults.get();
    const std::string level = results ? results->levelFileName : std::string();
    // An empty level name, also the result of having no level results, leads to the no-level
    // scene.
    g->LoadLevel(level.empty() ? Interstitial::kNoLevelScene : level, true, true, 0.4f, true, 1);
}
