/*
 * Runs the way into the minigames from the world map: a drifting satellite opens a window of
 * cards, each card is bought with carrots or starts its game, and an exit button closes the
 * window. A click on the satellite sets the map controller's inWorld, which freezes the satellite
 * until the exit button clears it. The carrot total passes from the satellite to the window, and a
 * card has the window recount what remains before it compares its cost. Unlock flags live in the
 * game manager, so a card reads its state from there at start and writes it back on purchase.
 */
#include "frontend/minigame_hub/minigame_hub.h"

#include <cmath>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/input/primary_input.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"
#include "text/hud/number.h"
#include "text/localized_text_database.h"

using engine::Log;

namespace {

CameraShake* Shake() {
    // Each link may be missing, for instance in a scene without a camera; callers test the result
    // for null.
    GameManager* gm = GameManager::Instance.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    return cam ? cam->shake.get() : nullptr;
}

bool Paused() {
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->pause;
}

bool Transitioning() {
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->levelTransitioning;
}

void SetHand(const char* hand) {
    if (GameCursor* c = GameCursor::Instance.get()) c->SetCursorHand(hand);
}

}  // namespace

// The satellite.

void MinigameSatellite::Shift(float dx) {
    // The rest position moves with the object; otherwise the smoothing in Update would pull it
    // straight back.
    initial.x += dx;
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + dx, p.y, p.z});
}

void MinigameSatellite::Start() {
    if (!minigameWindow) minigameWindow = MinigameWindow::Instance;
    if (auto* a = GetComponent<engine::Animator>(); a && visual) a->Play(visual, 1);
    engine::Vector3 p = transform().localPosition();
    initial = {p.x, p.y};
    // Each axis draws its own amplitude and frequency, so the path is no straight line and
    // satellites do not move in step.
    xAmp = engine::Random::Range(minAmp, maxAmp);
    yAmp = engine::Random::Range(minAmp, maxAmp);
    xFrq = engine::Random::Range(minFrq, maxFrq);
    yFrq = engine::Random::Range(minFrq, maxFrq);
    const LevelUnlocker* u = LevelUnlocker::Instance.get();
    // Locked, it waits 6 units to the right: a rest x of 2 becomes 8, and Update takes the same 6
    // off again. The two shifts have to stay equal and opposite.
    if (u && u->totalUnlockedLevels < unlocksAt) {
        Shift(6);
        hidden = true;
    }
}

void MinigameSatellite::Update() {
    const LevelUnlocker* u = LevelUnlocker::Instance.get();
    // Tested ahead of the pause and in-world return, so an unlock takes effect even while the
    // satellite stands still.
    if (hidden && u && u->totalUnlockedLevels >= unlocksAt) {
        Shift(-6);
        hidden = false;
    }
    const WorldMapController* wmc = WorldMapController::Instance.get();
    if ((wmc && (wmc->inWorld || wmc->transitioning)) || Paused()) {
        // Dropping the selection makes the pointer select it afresh once the map is active again,
        // so a press made in the meantime does not count.
        selected = false;
        return;
    }
    GameCursor* c = GameCursor::Instance.get();
    if (c) c->MultiTouchPosition();
    float t = engine::Time::time;
    // With an amplitude of 0.1 and a frequency of 2, x swings between -0.1 and 0.1 around the rest
    // position, once every 3.14 s.
    waver = {xAmp * std::sin(xFrq * t), yAmp * std::sin(yFrq * t)};
    engine::Vector3 p = transform().localPosition();
    // smoothToLoc carries the velocity from frame to frame and has to persist. After a freeze the
    // wave has moved on, and the 0.025 s smoothing closes the gap without a jump.
    engine::Vector2 now = engine::mathf::SmoothDamp(engine::Vector2{p.x, p.y}, initial + waver,
                                                    smoothToLoc, 0.025f, engine::mathf::Infinity,
                                                    engine::Time::deltaTime);
    transform().SetLocalPosition({now.x, now.y, p.z});
    if (!c) return;
    engine::Vector3 at = transform().position();
    float distance = engine::Vector2::Distance(c->adjustedPos, {at.x, at.y});
    if (!selected) {
        // An unlock in progress or a scene change blocks a new selection.
        if ((u && u->worldUnlocking) || Transitioning() || distance > selectRadius) return;
        selected = true;
        if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowSpecialData("Game Zone");
        if (changeCursor) c->SetCursorHand("button");
        // Returning here leaves the press for a later frame, so arriving and clicking cannot
        // happen in one.
        return;
    }
    if (distance > selectRadius) {
        selected = false;
        if (changeCursor) c->SetCursorHand("normal");
    } else if (PrimaryPress()) {
        Click();
    }
}

int MinigameSatellite::GetTotalCarrots() {
    // Counted afresh on each call, so repeated clicks do not add up; empty world slots are
    // skipped.
    totalCarrots = 0;
    if (const LevelUnlocker* u = LevelUnlocker::Instance.get())
        for (const auto& w : u->worlds)
            if (w) {
                Log::Info(w->worldName);
                totalCarrots += w->CarrotsFound();
            }
    return totalCarrots;
}

void MinigameSatellite::Click() {
    int count = GetTotalCarrots();
    if (WorldMapController* wmc = WorldMapController::Instance.get()) wmc->inWorld = true;
    Log::Info("CLICK");
    MinigameWindow* window = minigameWindow ? minigameWindow.get() : MinigameWindow::Instance.get();
    if (!window) return;
    window->ShowWindow();
    // The total goes in before the recount, so that the window does not work from the figure of an
    // earlier visit.
    window->totalCarrots = count;
    window->CacluateRemainingCarrots();
}

// The cards.

bool* MinigameCard::UnlockFlag(GameManager& gm, int gameNum) {
    // Returns the address inside the manager, so one lookup serves both the reading at start and
    // the writing on purchase; a number outside 0 to 3 gives null.
    switch (gameNum) {
        case 0: return &gm.gameUnlockedA;
        case 1: return &gm.gameUnlockedB;
        case 2: return &gm.gameUnlockedC;
        case 3: return &gm.gameUnlockedD;
        default: return nullptr;
    }
}

void MinigameCard::Start() {
    if (engine::SpriteRenderer* shine = shineSR.get()) shine->SetEnabled(false);
    if (!window) window = MinigameWindow::Instance;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) boundsSize = box->size();
    // Extents are half sizes: a box of 4 by 3 gives 2 and 1.5. The centre is filled in each frame
    // by Update.
    bounds.extents = {boundsSize.x / 2, boundsSize.y / 2, 0};
    if (Number* n = costNum.get()) n->number = cost;
    CheckIfUnlocked();
    if (gameNum < 0 || gameNum > 3) {
        Log::Error("minigame card \"" + gameObject().name + "\" has game number " +
                   std::to_string(gameNum) + ", outside 0 to 3; it stays locked");
        return;
    }
    const LocalizedTextDatabase* text =
        window ? window->gameObject().GetComponent<LocalizedTextDatabase>() : nullptr;
    // The range check above has to stay ahead of this line, since gameNum indexes the key table
    // directly.
    if (text) gameName = text->GetText(nameNameKeys[static_cast<size_t>(gameNum)]);
}

void MinigameCard::CheckIfUnlocked() {
    GameManager* gm = GameManager::Instance.get();
    bool* flag = gm ? UnlockFlag(*gm, gameNum) : nullptr;
    // Without a manager or a valid number the card counts as locked.
    unlocked = flag && *flag;
    UnlockedArt();
}

void MinigameCard::Update() {
    if (Transitioning() || Paused()) return;
    if (GameCursor* c = GameCursor::Instance.get()) c->MultiTouchPosition();
    const MinigameWindow* w = window.get();
    // Cards take no input while the window is left of x 0 or still appearing.
    if (!w || w->transform().position().x < 0 || w->windowAppearing) return;
    engine::Vector3 p = transform().position();
    // The centre is renewed each frame because the card can move along with the window.
    bounds.center = {p.x, p.y, 0};
    CheckMouseInterract();
}

void MinigameCard::CheckMouseInterract() {
    GameCursor* c = GameCursor::Instance.get();
    if (!c) return;
    // Unlike the satellite, a card can be entered and pressed in one frame. The leaving test comes
    // before the press test, so a press outside the box does not click.
    if (!over && bounds.Contains2D(c->cursorPos)) MouseOver();
    if (!over) return;
    if (!bounds.Contains2D(c->cursorPos)) MouseOut();
    if (over && WasPressed()) Click();
}

void MinigameCard::MouseOver() {
    if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowGameName(unlocked ? gameName : "? ? ?");
    SetHand("button");
    over = true;
}

void MinigameCard::MouseOut() {
    if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowGameName("");
    SetHand("normal");
    over = false;
}

bool MinigameCard::WasPressed() const {
    return PrimaryPress();
}

void MinigameCard::Click() {
    if (unlocked) {
        EnterScene();
        return;
    }
    MinigameWindow* w = window.get();
    if (w) w->CacluateRemainingCarrots();
    // An exact match is enough: 10 carrots left buy a card costing 10, and 9 only shake the
    // camera. The number is tested here because Unlock returns silently without a flag, which
    // would leave the click unanswered.
    if (w && gameNum >= 0 && gameNum <= 3 && w->remainingCarrots >= cost) {
        Unlock();
        return;
    }
    if (CameraShake* shake = Shake()) shake->SinShakeCamera({5, 0}, 0.55f, 0.75f, true, true, false);
    PlayMapSound(cantAffordSound);
}

void MinigameCard::EnterScene() {
    Log::Info("trying to enter scene");
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    // A game whose scene is not in the build would leave the player on a black screen.
    if (!engine::SceneManager::Current().SceneExists(gameScene)) {
        Log::Error("minigame scene \"" + gameScene + "\" does not exist");
        if (CameraShake* shake = Shake()) shake->SinShakeCamera({5, 0}, 0.55f, 0.75f, true, true, false);
        PlayMapSound(cantAffordSound);
        return;
    }
    gm->LoadLevel(gameScene, true, true, 0.4f, true, 1);
}

void MinigameCard::Unlock() {
    GameManager* gm = GameManager::Instance.get();
    bool* flag = gm ? UnlockFlag(*gm, gameNum) : nullptr;
    if (!flag) return;
    unlocked = true;
    *flag = true;
    // Follows the writing of the flag, so the recount can take this purchase into account.
    if (MinigameWindow* w = window.get()) w->CacluateRemainingCarrots();
    if (engine::GameObject* t = unlockParticleEffect.get())
        engine::Instantiate(*t, transform().position(), {}, &transform());
    if (CameraShake* shake = Shake()) shake->SinShakeCamera({0, 3}, 0.3f, 0.95f, true, true, false);
    UnlockedArt();
    // Shows the info bar text again: the pointer is already on the card, and the bar still reads
    // "? ? ?" from before the purchase.
    MouseOver();
    // Saved last, with the flag already set. The manager needs no test of its own, since a flag
    // was found only through it.
    if (gm->gameData) gm->gameData->SaveSettings();
}

void MinigameCard::UnlockedArt() {
    // Reached from Start for a game bought earlier and from Unlock for a new one; a locked card
    // keeps its first look.
    if (!unlocked) return;
    if (engine::SpriteRenderer* face = gameSR.get()) {
        face->sprite = unlockedArt;
        // The animator is added only once, and the silhouette goes with that first time.
        if (unlockedAnim && !anim) {
            engine::Animator* a = face->gameObject().AddComponent<engine::Animator>();
            a->Play(unlockedAnim, 1);
            anim = a;
            if (engine::GameObject* s = silouette.get()) engine::Destroy(s);
        }
    }
    if (engine::SpriteRenderer* shine = shineSR.get()) shine->SetEnabled(true);
    if (Number* n = costNum.get()) {
        engine::Vector3 p = n->transform().localPosition();
        // A relative move: a local y of 1 becomes 11, and a second pass would make it 21, so an
        // unlocked card should come through here just once.
        n->transform().SetLocalPosition({p.x, p.y + 10, p.z});
    }
    // The stored instance keeps a repeated call from adding a second set of sparkles.
    if (engine::GameObject* t = unlockedGameSparkles.get(); t && !gameSparkles)
        gameSparkles = engine::Instantiate(*t, transform().position(), {}, &transform());
}

// The window's exit button.

void ExitMinigameScreenButton::Start() {
    wmc = WorldMapController::Instance;
    if (!minigameWindow) minigameWindow = MinigameWindow::Instance;
    normalPos = transform().localPosition();
    Button::Start();
}

void ExitMinigameScreenButton::ButtonActivate() {
    // Clearing inWorld lets the satellite move and be selected again.
    if (WorldMapController* m = wmc.get()) m->inWorld = false;
    if (MinigameWindow* w = minigameWindow.get()) w->HideWindow();
}

void ExitMinigameScreenButton::Update() {
    if (Paused()) return;
    // Runs before the state is read below, so if it closes the window itself, the back button is
    // not handled again in the same frame.
    Button::Update();
    const WorldMapController* m = wmc.get();
    const MinigameWindow* w = minigameWindow.get();
    // Only while the window is open: inside a world the back button belongs to the world's exit.
    if (!m || !m->inWorld || m->transitioning || !w || !w->inGamesWindow) return;
    // Puts the button back where Start found it, overriding any move made by Button::Update while
    // the window is open.
    transform().SetLocalPosition(normalPos);
    if (playerInputs && playerInputs->BButton.WasPressed() && allowExitWithBButton) {
        ButtonActivate();
        if (GameCursor* c = GameCursor::Instance.get()) {
            c->ShowCursor();
            c->SetCursorHand("normal");
        }
    }
}
