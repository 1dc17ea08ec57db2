/*
 * Keeps the single start menu of a minigame scene. Awake claims Instance, Update makes the content
 * follow the game manager's pause flag, and Show and Hide move the whole panel without touching
 * the content.
 */
#include "minigames/frame/minigame_menu.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "minigames/frame/panel.h"

void MinigameMenu::Awake() {
    // A second menu destroys its own game object and returns before it can replace Instance or
    // start music.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    transform().SetPosition({0, 0, 0});
    hidden = false;
    // Has to be set before PlayMenuMusic, which reaches the audio manager through gm.
    gm = GameManager::Instance;
    PlayMenuMusic();
}

void MinigameMenu::Update() {
    noClickTimer -= engine::Time::deltaTime;
    engine::GameObject* c = content.get();
    const GameManager* g = gm.get();
    if (!c || !g) return;
    if (g->pause && c->activeSelf())
        c->SetActive(false);
    else if (!g->pause && !c->activeSelf())
        c->SetActive(true);
}

void MinigameMenu::Show(bool postGame) {
    // Show(true) on a menu already shown leaves the music alone too.
    if (!minigame_panel::Show(transform(), hidden)) return;
    noClickTimer = noClickTime;
    if (postGame) PlayMenuMusic();
}

void MinigameMenu::Hide() {
    minigame_panel::Hide(transform(), hidden);
}

void MinigameMenu::PlayMenuMusic() {
    GameManager* g = gm.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    if (am) am->PlayBMG(menuMusic, true, 1, false);
}

bool MinigameMenuPresent() {
    return static_cast<bool>(MinigameMenu::Instance);
}
