/*
 * Walks the map's figure between the level nodes of the entered world and enters the level it
 * stands on. SetupWorld copies the node positions into levelPoints, whose indexes match the
 * world's level list. GoTo only sets a goal; each Update then moves the figure one step along the
 * road from currentLevel to nextOnPath, with percentBetweenWaypoints as the share covered, until
 * currentLevel equals goalLevel. Pad and keyboard input comes after the step, so a direction
 * chosen in one frame starts the walk in the next.
 */
#include "frontend/worldmap/map_mouse.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_cursor_interact.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"

using engine::Log;
using engine::Vector2;

namespace {

// Marks a road that does not exist; SignedAngle gives values from -180 to 180, so it cannot be
// mistaken for a real angle.
constexpr float kMissingAngle = -1000;

// The angle between two directions regardless of full turns: 170 and -170 are 20 apart, not 340.
float ShortestDistance(float a, float b) {
    return std::fabs(engine::mathf::DeltaAngle(a, b));
}

}  // namespace

void MapMouse::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MapMouse::Start() {
    wmc = WorldMapController::Instance;
    levelUnlocker = LevelUnlocker::Instance;
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    gm = GameManager::Instance;
    minigameWindow = MinigameWindow::Instance;
    if (InputManager* im = InputManager::Instance.get()) playerInputs = im->playerInputs.get();
}

// The figure stands still during unlock sequences and in the minigame window. The saving notice
// holds it too, except on a walk started with shipDefeat, which may go on under the notice.
bool MapMouse::Blocked() const {
    if (const LevelUnlocker* u = LevelUnlocker::Instance.get()) {
        if (u->levelUnlocking || u->worldUnlocking) return true;
        if (u->saveNotice && !shipDefeated) return true;
    }
    const MinigameWindow* games = MinigameWindow::Instance.get();
    return games && games->inGamesWindow;
}

Vector2 MapMouse::Position() const {
    engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

// Keeps z, so moving along the map does not change the figure's depth.
void MapMouse::StandAt(Vector2 point) {
    engine::Vector3 p = transform().position();
    transform().SetPosition({point.x, point.y, p.z});
}

void MapMouse::Update() {
    if (Blocked()) return;
    WorldMapController* controller = WorldMapController::Instance.get();
    if (!controller || !controller->world) {
        // Leaving the world drops the setup, so the next world entered gets its own points through
        // SetupWorld.
        currentLevel = 0;
        worldSetupComplete = false;
        return;
    }
    // Skipped when LevelList has already set the world up at the level the player came back from.
    if (!worldSetupComplete) SetupWorld(0);
    Vector2 step = CalculateMovement();
    StandAt(Position() + step);
    if (step.sqrMagnitude() >= 1e-10f)
        PlayAnimation(walk);
    else
        PlayAnimation(ganbareMode ? ganbare : stand);
    if (engine::SpriteRenderer* s = sr.get()) {
        // A step straight up or down, or none at all, leaves the figure facing the way it last
        // went.
        if (step.x < 0) s->flipX = true;
        else if (step.x > 0) s->flipX = false;
    }
    // Kept up to date each frame because LevelList places the figure by this index when the map is
    // opened again, and LevelUnlocker reports it.
    if (GameManager* g = gm.get()) g->currentLevelIndex = currentLevel;
    // The pad and the keyboard walk the figure from node to node and enter the level it stands
    // on, as the pointer and a click do.
    MoveWithController();
    EnterLevelCheck();
}

void MapMouse::SetupWorld(int start) {
    currentLevel = goalLevel = start;
    worldSetupComplete = true;
    WorldMapController* controller = WorldMapController::Instance.get();
    World* w = controller ? controller->world.get() : nullptr;
    if (!w) return;
    levelPoints.clear();
    for (const auto& l : w->levels) {
        // A missing level still gets a point, at the origin, so that the indexes stay in step with
        // the world's list.
        engine::Vector3 p = l ? l->transform().position() : engine::Vector3{};
        levelPoints.push_back({p.x, p.y});
    }
    // Has to come before the clamp, whose upper bound would be -1 without points, and std::clamp
    // needs its bounds in order.
    if (levelPoints.empty()) return;
    currentLevel = goalLevel = std::clamp(start, 0, static_cast<int>(levelPoints.size()) - 1);
    StandAt(levelPoints[static_cast<size_t>(currentLevel)]);
    w->GatherWorldData();
    const Level* last = w->levels.back().get();
    // As long as the world's last level is not completed, the start index gives way to the newest
    // open level: 4 unlocked levels put the figure at index 3.
    if (last && !last->completed) SetAtLevel(w->levelsUnlocked - 1);
}

// Puts the figure on a node without walking and drops any road half covered. With 3 points, -1
// becomes 0 and 5 becomes 2.
void MapMouse::SetAtLevel(int i) {
    if (i < 0) i = 0;
    if (!levelPoints.empty()) i = std::min(i, static_cast<int>(levelPoints.size()) - 1);
    currentLevel = goalLevel = i;
    percentBetweenWaypoints = 0;
    if (!levelPoints.empty()) StandAt(levelPoints[static_cast<size_t>(i)]);
    if (GameManager* g = gm ? gm.get() : GameManager::Instance.get()) g->currentLevelIndex = i;
    Log::Info("set " + std::to_string(i) + " !!!");
}

void MapMouse::GoTo(int i, bool shipDefeat) {
    if (!levelPoints.empty()) i = std::clamp(i, 0, static_cast<int>(levelPoints.size()) - 1);
    // Turning round in mid road swaps its ends and mirrors the share covered, so the figure does
    // not jump. At 0.25 of the way from 2 to 3, GoTo(1) makes it 0.75 of the way from 3 to 2,
    // which is the same spot.
    if (currentLevel != goalLevel) {
        bool against = (i >= currentLevel && nextOnPath < currentLevel) ||
                       (currentLevel >= i && currentLevel < nextOnPath);
        if (against) {
            std::swap(currentLevel, nextOnPath);
            percentBetweenWaypoints = 1 - percentBetweenWaypoints;
        }
    }
    shipDefeated = shipDefeat;
    goalLevel = i;
}

// Returns the offset from the present position to the next spot on the road, not a velocity;
// Update adds it as it is, so the figure keeps to the line between the nodes.
Vector2 MapMouse::CalculateMovement() {
    if (currentLevel == goalLevel) {
        walking = false;
        // Arrival ends the exception that let the figure walk during the saving notice.
        shipDefeated = false;
        return {};
    }
    const int n = static_cast<int>(levelPoints.size());
    if (n == 0 || currentLevel < 0 || currentLevel >= n) {
        walking = false;
        return {};
    }
    // One neighbour at a time, so a walk from 1 to 4 passes through 2 and 3.
    nextOnPath = goalLevel > currentLevel ? currentLevel + 1 : currentLevel - 1;
    nextOnPath = std::clamp(nextOnPath, 0, n - 1);
    PlayFootstep();
    walking = true;
    Vector2 from = levelPoints[static_cast<size_t>(currentLevel)];
    Vector2 to = levelPoints[static_cast<size_t>(nextOnPath)];
    float distance = Vector2::Distance(from, to);
    // Dividing by the length keeps the speed equal on long and short roads: speed 4 over a
    // distance of 2 at 0.02 s per frame adds 0.04. Two nodes on the same spot count as covered at
    // once.
    percentBetweenWaypoints += distance > 0 ? engine::Time::deltaTime * speed / distance : 1.0f;
    float t = engine::mathf::Clamp01(percentBetweenWaypoints);
    // The arrival sound starts a little before the node, and once per road: the flag holds it back
    // until the node is reached.
    if (percentBetweenWaypoints >= 0.87f && percentBetweenWaypoints < 1 && !levelArriveSoundPlayed) {
        levelArriveSoundPlayed = true;
        if (WorldSelectAudio* audio = WorldSelectAudio::Instance.get())
            PlayMapSound(audio->arriveAtMapPoint);
    }
    // t was taken before this reset and is capped at 1, so this frame still ends exactly on the
    // node. What went beyond it is dropped.
    if (percentBetweenWaypoints >= 1) {
        percentBetweenWaypoints = 0;
        levelArriveSoundPlayed = false;
        currentLevel = nextOnPath;
    }
    return from + (to - from) * t - Position();
}

void MapMouse::PlayFootstep() {
    GameManager* g = gm.get();
    AudioManager* am = g ? g->am.get() : nullptr;
    if (!am || !mapFootstep) return;
    // A new step starts only when the last one has ended; without this the clip would restart in
    // every frame of the walk.
    if (am->IsPlayingClip(mapFootstep, footstepSlot)) return;
    am->Play(mapFootstep, 1, 0.01f, 0.01f, 1, false, footstepSlot, false);
}

void MapMouse::PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->PlayUnlessPlaying(clip);
}

// Makes the next Update with an entered world run SetupWorld from the first node.
void MapMouse::NoWorld() {
    currentLevel = 0;
    worldSetupComplete = false;
}

// With x passed first, up is 0, right is 90 and left is -90.
float MapMouse::SignedAngle(Vector2 v) {
    // Clockwise from straight up is positive to the right, negative to the left.
    return std::atan2(v.x, v.y) * engine::mathf::Rad2Deg;
}

// Turns a stick or D-pad direction into a walk to the neighbouring node whose road lies closest to
// it.
void MapMouse::MoveWithController() {
    GameManager* g = gm.get();
    WorldMapController* controller = WorldMapController::Instance.get();
    if (!g || g->levelTransitioning || g->pause) return;
    if (controller && (controller->leavingWorld || controller->transitioning)) return;
    const int n = static_cast<int>(levelPoints.size());
    if (n == 0 || !playerInputs) return;
    GameCursor* cursor = GameCursor::Instance.get();
    engine::Animator* a = anim.get();
    // The D-pad (the arrow keys on a keyboard) walks the figure as the sticks do; its press
    // takes the pointer out of mouse mode at once, so the first press already walks.
    auto down = [](const InputPlayerAction& c) {
        return static_cast<float>(c.IsPressed() || c.WasPressed());
    };
    // Opposite directions held together cancel out: right and left give 1 - 1 = 0.
    const Vector2 dpad{down(playerInputs->DpadRight) - down(playerInputs->DpadLeft),
                       down(playerInputs->DpadUp) - down(playerInputs->DpadDown)};
    if (g->mouseMode && dpad.sqrMagnitude() > 0 && cursor && cursor->GetAllowDpad()) {
        // Manager and cursor each hold a mouse mode flag, so both are switched; the walking branch
        // below then already runs in this frame.
        g->mouseMode = false;
        cursor->mouseMode = false;
    }
    // Directions count only while the stand clip plays, so a held stick is read again at the node
    // and not on the road.
    if (!g->mouseMode && a && stand && a->currentClip() == stand) {
        if (cursor) {
            cursor->SetCursorPos(Position());
            cursor->HideCursor();
        }
        Vector2 here = levelPoints[static_cast<size_t>(currentLevel)];
        float back = currentLevel > 0
                         ? SignedAngle(levelPoints[static_cast<size_t>(currentLevel - 1)] - here)
                         : kMissingAngle;
        float forward = currentLevel + 1 < n
                            ? SignedAngle(levelPoints[static_cast<size_t>(currentLevel + 1)] - here)
                            : kMissingAngle;
        // At either end of the path the missing road is taken to lie opposite the existing one: if
        // forward is 90, back becomes 270.
        if (forward == kMissingAngle) forward = back + 180;
        if (back == kMissingAngle) back = forward + 180;
        Vector2 sum = playerInputs->RightStick.Value() + playerInputs->LeftStick.Value() +
                      playerInputs->Dpad.Value() + dpad;
        if (sum.sqrMagnitude() >= 1e-10f) {
            float a0 = SignedAngle(sum);
            float toForward = ShortestDistance(a0, forward);
            float toBack = ShortestDistance(a0, back);
            // This can only happen where both roads leave on the same side. With roads at 90 and
            // 0, a stick at -135 is 135 from each and moves nothing.
            if (toForward > 100 && toBack > 100) return;
            Log::Info("stick " + std::string(toForward < toBack ? "forward" : "back") +
                      " f:" + std::to_string(forward) + " b:" + std::to_string(back) +
                      " df:" + std::to_string(toForward) + " db:" + std::to_string(toBack));
            WorldMapController* c = WorldMapController::Instance.get();
            World* w = c ? c->world.get() : nullptr;
            // Going forward needs the next level to be unlocked, while going back needs no such
            // test. A direction equally far from both roads does nothing.
            if (toForward < toBack && currentLevel + 1 < n && w &&
                currentLevel + 1 < static_cast<int>(w->levels.size()) &&
                w->levels[static_cast<size_t>(currentLevel + 1)] &&
                w->levels[static_cast<size_t>(currentLevel + 1)]->unlocked)
                GoTo(currentLevel + 1, false);
            else if (toBack < toForward && currentLevel > 0)
                GoTo(currentLevel - 1, false);
        }
    }
    if (g->mouseMode && cursor) cursor->ShowCursor();
}

// Enters the level at the figure's node on the A button or right trigger, but only while it stands
// and no level is highlighted in the bar.
void MapMouse::EnterLevelCheck() {
    GameManager* g = gm.get();
    WorldMapController* controller = WorldMapController::Instance.get();
    if (!g || g->levelTransitioning || g->pause) return;
    if (controller && (controller->leavingWorld || controller->transitioning)) return;
    if (LevelInfoBar* bar = LevelInfoBar::Instance.get(); bar && bar->LevelHighlighted()) return;
    engine::Animator* a = anim.get();
    if (!a || !stand || a->currentClip() != stand || !playerInputs) return;
    // enteringLevel holds back only the trigger; the A button is tested without it.
    bool trigger = playerInputs->RightTrigger.WasPressed() && !enteringLevel;
    if (!trigger && !playerInputs->AButton.WasPressed()) return;
    World* w = controller ? controller->world.get() : nullptr;
    if (!w || currentLevel < 0 || currentLevel >= static_cast<int>(w->levels.size())) return;
    if (Level* l = w->levels[static_cast<size_t>(currentLevel)].get())
        if (l->levelInteract) l->levelInteract->EnterLevel();
    enteringLevel = true;
}
