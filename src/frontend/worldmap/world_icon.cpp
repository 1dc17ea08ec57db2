/*
 * Runs the round of world icons and turns a press on one into entering its world. The placer sets
 * the icons on a circle in Awake, and each icon's Start then takes its place as the rest point it
 * wobbles around. Update does nothing while a world is open or in transition, the game is paused
 * or the icon's own world is locked; otherwise it moves the icon and follows the pointer from
 * hover to press. A first unlock plays as a routine that holds back presses until it ends.
 */
#include "frontend/worldmap/world_icon.h"

#include <vector>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/primary_input.h"
#include "core/math/game_math.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"

using engine::Routine;
using engine::WaitForSecondsRealtime;

void WorldIconPlacer::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // The spacing follows worlds, not the length of the icon list: 7 worlds give about 51.4
    // degrees, so the icon at index 2 sits at initialDeg + 102.9. A missing icon leaves a gap and
    // does not shift the others.
    angleSpacing = worlds > 0 ? 360.0f / static_cast<float>(worlds) : 0;
    for (int i = 0; i < worlds && i < static_cast<int>(worldIcons.size()); ++i) {
        engine::GameObject* icon = worldIcons[static_cast<size_t>(i)].get();
        if (!icon) continue;
        engine::Vector2 p =
            Math::PointOnCircle(centerPt, initialDeg + angleSpacing * static_cast<float>(i), radius);
        engine::Vector3 old = icon->transform().position();
        icon->transform().SetPosition({p.x, p.y, old.z});
    }
}

void WorldIcon::Awake() {
    gm = GameManager::Instance;
    // World::Unlock reaches the icon through this link, so without it the world would open with no
    // change to its icon.
    if (World* w = world.get()) w->worldIcon = this;
    anim = GetComponent<engine::Animator>();
    Play(lockedClip);
}

void WorldIcon::OnEnable() {
    im = InputManager::Instance;
    if (InputManager* input = im.get()) playerInputs = input->playerInputs.get();
}

void WorldIcon::Start() {
    cursor = GameCursor::Instance;
    levelInfoBar = LevelInfoBar::Instance;
    wmc = WorldMapController::Instance;
    engine::Vector3 p = transform().localPosition();
    // Update wobbles around this local position, so the icon must already be in its final place
    // when Start runs.
    initial = {p.x, p.y};
    // Each icon draws its own amplitudes and frequencies, which keeps the icons from swaying in
    // step.
    xAmp = minAmp + engine::Random::value() * (maxAmp - minAmp);
    yAmp = minAmp + engine::Random::value() * (maxAmp - minAmp);
    xFrq = minFrq + engine::Random::value() * (maxFrq - minFrq);
    yFrq = minFrq + engine::Random::value() * (maxFrq - minFrq);
    const LevelUnlocker* u = LevelUnlocker::Instance.get();
    // This flag says whether the icon takes a press; whether the world itself is open is held in
    // World::locked.
    unlocked = !(u && u->worldUnlocking);
}

// Looks the animator up on demand, so it also works before Awake has run. Without a clip the
// current animation stays.
void WorldIcon::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip);
}

void WorldIcon::Update() {
    World* w = world.get();
    const WorldMapController* controller = WorldMapController::Instance.get();
    GameManager* g = gm.get();
    if ((controller && (controller->inWorld || controller->transitioning)) || !w || w->locked ||
        (g && g->pause)) {
        // Dropping the hover makes the icon go through the hover step again, info bar included,
        // once it is active again.
        selected = false;
        return;
    }
    GameCursor* c = GameCursor::Instance.get();
    if (c) c->MultiTouchPosition();
    float t = engine::Time::time;
    waver = {xAmp * std::sin(xFrq * t), yAmp * std::sin(yFrq * t)};
    engine::Vector3 p = transform().localPosition();
    engine::Vector2 goal = initial + waver;
    // smoothToLoc carries the speed from frame to frame for SmoothDamp and must not be reset in
    // between. The z is passed through unchanged.
    engine::Vector2 now = engine::mathf::SmoothDamp(engine::Vector2{p.x, p.y}, goal, smoothToLoc,
                                                    0.025f, engine::mathf::Infinity,
                                                    engine::Time::deltaTime);
    transform().SetLocalPosition({now.x, now.y, p.z});
    if (!c) return;
    engine::Vector3 at = transform().position();
    float distance = engine::Vector2::Distance(c->adjustedPos, {at.x, at.y});
    // This branch runs once as the pointer comes within reach, so the info bar and cursor are not
    // set again each frame. It returns, so a press counts from the next frame at the earliest.
    if (!selected) {
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        if ((u && u->worldUnlocking) || (g && g->levelTransitioning) || distance > selectRadius) return;
        selected = true;
        if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowWorldData(*w);
        if (changeCursor) c->SetCursorHand("button");
        return;
    }
    if (distance > selectRadius) {
        selected = false;
        if (changeCursor) c->SetCursorHand("normal");
        return;
    }
    if (unlocked && PrimaryPress())
        if (WorldMapController* m = WorldMapController::Instance.get()) m->EnterWorld(w, false);
}

// Follows the conditions Update sets for hovering and pressing, and also asks that the icon be in
// view, so the pointer is not stepped onto an icon that would not respond.
bool WorldIcon::PointerTargetReady() const {
    const World* w = world.get();
    const WorldMapController* controller = WorldMapController::Instance.get();
    const LevelUnlocker* u = LevelUnlocker::Instance.get();
    const GameManager* g = gm.get();
    if (!w || w->locked || !unlocked || (u && u->worldUnlocking)) return false;
    if (controller && (controller->inWorld || controller->transitioning)) return false;
    if (g && (g->pause || g->levelTransitioning)) return false;
    return pointer_steps::InView(PointerTargetPoint());
}

engine::Vector2 WorldIcon::PointerTargetPoint() const {
    return engine::Vector2(transform().position());
}

// Uses the same radius as the hover test in Update, so both agree on when the pointer is on the
// icon.
bool WorldIcon::PointerTargetHas(engine::Vector2 pointer) const {
    return engine::Vector2::Distance(pointer, PointerTargetPoint()) <= selectRadius;
}

// Both ways end with the unlocked clip and the added object; the first time they come only after
// the explosion.
void WorldIcon::Unlock(bool firstTime) {
    if (firstTime) {
        StartRoutine(WorldUnlock());
        return;
    }
    Play(unlockedClip);
    AddGOToIcon();
}

void WorldIcon::Relock() {
    engine::Log::Info("relocking...");
    if (World* w = world.get()) w->locked = true;
    Play(lockedClip);
    // The added object is a child and goes with the others below, so the flag is cleared to let
    // AddGOToIcon make a new one.
    addedParticle = false;
    // Works on a copy of the list, so destroying children cannot disturb the loop.
    std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void WorldIcon::AddGOToIcon() {
    engine::GameObject* t = addObjectToIcon.get();
    if (!t || addedParticle) return;
    engine::Instantiate(*t, transform().position(), {}, &transform());
    addedParticle = true;
}

void WorldIcon::HideNewContentFlag() {
    if (engine::SpriteRenderer* flag = newContentFlag.get()) flag->SetEnabled(false);
}

// The explosion comes after 1.35 seconds, worldUnlocking ends 1 second later and this icon takes
// presses 3 seconds after that, 5.35 in all. The waits use real time, so a changed time scale does
// not stretch them.
Routine WorldIcon::WorldUnlock() {
    unlocked = false;
    WorldSelectAudio* audio = WorldSelectAudio::Instance.get();
    audioSlot = audio ? PlayMapSound(audio->preExplosion) : -1;
    engine::Vector3 here = transform().position();
    // Held as references rather than plain pointers because they are used after a wait, when the
    // objects may already be gone.
    engine::Ref<engine::GameObject> a, b;
    if (engine::GameObject* t = unlockParticleA.get()) a = engine::Instantiate(*t, here, {});
    if (engine::GameObject* t = unlockParticleB.get()) b = engine::Instantiate(*t, here, {});
    co_await WaitForSecondsRealtime(1.35f);
    StopMapSound(audioSlot);
    // Read again because the icon may have moved during the wait, and the explosion should appear
    // where it is now.
    here = transform().position();
    if (engine::GameObject* t = unlockParticleExplosion.get()) engine::Instantiate(*t, here, {});
    if (a) engine::Destroy(a.get());
    if (b) engine::Destroy(b.get());
    GameManager* g = gm.get();
    if (GameCamera* cam = g ? g->cam.get() : nullptr)
        if (CameraShake* shake = cam->shake.get()) shake->SinShakeCamera({0, 15}, 1.25f, 1, true, true, true);
    // Fetched again, since the pointer taken before the wait may no longer be valid.
    audio = WorldSelectAudio::Instance.get();
    audioSlot = audio ? PlayMapSound(audio->exlposion) : -1;
    Play(unlockedClip);
    AddGOToIcon();
    co_await WaitForSecondsRealtime(1);
    // From here icons can be hovered again, though this one still refuses a press until unlocked
    // is set below.
    if (LevelUnlocker* u = LevelUnlocker::Instance.get()) u->worldUnlocking = false;
    co_await WaitForSecondsRealtime(3);
    unlocked = true;
}
