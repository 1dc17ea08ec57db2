/*
 * Moves the point that the game camera chases, once per LateUpdate. The public look and glide
 * calls do not move it; they record a start, a duration and a mode string, and LateUpdate then
 * advances the timer and picks one branch. watchPlayer is tested before the mode, so an old mode
 * string does no harm while the hero is followed. The vertical, maze and right-only rules run
 * after that choice and can overrule it, so their order matters.
 */
#include "core/camera/camera_man.h"

#include "core/camera/game_camera.h"
#include "core/flow/level_transitions.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::mathf::SmoothStep;

void CameraMan::Awake() {
    if (Instance && Instance.get() != this) {
        // The flag makes Start and LateUpdate of the surplus rig do nothing, and the return leaves
        // Instance and gm->cameraMan pointing at the first rig.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    gm = GameManager::Instance.get();
    if (gm) gm->cameraMan = this;
    transform().SetParent(nullptr, true);
}

void CameraMan::Start() {
    if (duplicate_) return;
    player = Links::Hero().View().object;
    if (gm) cam = gm->cam.get();
    if (!cam) cam = engine::FindObjectOfType<GameCamera>();
    // Must come before PlaceAtStart, which asks the camera for its place on the track; that answer
    // is computed from the target.
    if (cam) cam->target = &gameObject();
    PlaceAtStart();
    // The hold is counted in LateUpdate calls, not seconds: a pause of 0.5 adds 30. It is added so
    // that holds requested earlier still count.
    holdFrame += static_cast<int>(initialPause * 60);
    if (gm && gm->transitions) camHeightY = gm->transitions->fullResWide.y / 32;
    if (!watchPlayer && focalObject) LookAtObject(focalObject.get(), 0.5f, false);
    lastPos = Pos();
    isVerticalStage = verticalStage;
}

void CameraMan::PlaceAtStart() {
    const Vector2 p = PlayerPos();
    // Starts 2 units left of the usual place. With the default look-ahead of 3 and a hero at x 10
    // facing right, the rig begins at 11 and goes to 13 once the hold is over.
    transform().SetPosition({p.x - 2, p.y, 0});
    // The camera's first picture is taken where it will stand, not where its object was
    // authored: otherwise the level opens on empty space and the view slides to the hero.
    if (!cam || cam->lockCamera) return;
    const Vector2 at = cam->GetPosOnTrack();  // the rig, or its place on the track
    engine::Transform& t = cam->transform();
    t.SetPosition({at.x, at.y, t.position().z});
    // MoveCamera begins each step from nonShakePos, so without this the camera would return to its
    // old place. The velocity is cleared for the same reason: smoothing has to start from rest.
    cam->SetNonShakePos();
    cam->cameraVelocity = {0, 0};
}

Vector2 CameraMan::Pos() const {
    return transform().position();
}

void CameraMan::SetPos(Vector2 p) {
    transform().SetPosition({p.x, p.y, 0});
}

// Uses the rig's own facingDir, which lags behind the hero's facing. With an offset of 3, a hero
// at x 10 gives 13 facing right and 7 facing left. With no hero the rig's own place is returned,
// so following it means standing still.
Vector2 CameraMan::PlayerPos() const {
    const HeroView hero = Links::Hero().View();
    if (!hero.object) return Pos();
    return {hero.position.x + playerCameraOffset.x * facingDir,
            hero.position.y + playerCameraOffset.y};
}

// The start is the rig's place at this moment, so a glide begun in the middle of another continues
// from there without a jump.
void CameraMan::BeginGlide(float time, bool unscaledTime, const char* newMode) {
    lookFrom = Pos();
    lookTime = time;
    useUnscaledTime = unscaledTime;
    watchPlayer = false;
    timer = 0;
    mode = newMode;
}

void CameraMan::LookAtObject(engine::GameObject* lookAt, float time, bool unscaledTime) {
    focalObject = lookAt;
    BeginGlide(time, unscaledTime, "look at object");
}

void CameraMan::LookAtPoint(Vector2 lookAtPoint, float time, bool unscaledTime) {
    focalPoint = lookAtPoint;
    BeginGlide(time, unscaledTime, "look at point");
}

// While a pair of objects is set, LateUpdate turns this glide towards the pair; call
// ClearLookBetween first to really return to the hero.
void CameraMan::SmoothLookAtPlayer(float time, bool unscaledTime) {
    BeginGlide(time, unscaledTime, "look at player");
}

void CameraMan::SetLookBetween(engine::GameObject* obj1, engine::GameObject* obj2, float percent) {
    lookBetweenObjects = {engine::Ref<engine::GameObject>(obj1),
                          engine::Ref<engine::GameObject>(obj2)};
    lookBetweenPercent = percent;
    watchPlayer = false;
    timer = 0;
    mode = "equadistant";
}

void CameraMan::SmoothLookAtBetween(engine::GameObject* obj1, engine::GameObject* obj2,
                                    float percent, float time, bool unscaledTime) {
    // The order matters: SetLookBetween sets the mode that jumps straight to the point, and
    // BeginGlide then replaces it with the gliding one.
    SetLookBetween(obj1, obj2, percent);
    BeginGlide(time, unscaledTime, "look at equadistant");
}

void CameraMan::AreaTransition(Vector2 dir) {
    if (mode == "area transition") return;
    const engine::Vector3 camPos = cam ? cam->transform().position() : engine::Vector3{};
    // Starts from the camera, not the rig, which may be ahead of it, so the move is exactly one
    // view. A view 10.625 wide and a dir of {1, 0} end 10.625 to the right.
    lookFrom = camPos;
    const engine::Vector3 size = cam ? cam->cameraBounds.size() : engine::Vector3{};
    focalPoint = lookFrom + Vector2{dir.x * size.x, dir.y * size.y};
    useUnscaledTime = true;
    lookTime = areaTransitionTime;
    mode = "area transition";
    watchPlayer = false;
    if (cam) cam->ignoreWalls = true;
    timer = 0;
    // A pause opened before the transition must not leave a stopped clock to bring back.
    timeScaleBeforeTransition_ = gm && gm->pause ? 1.0f : engine::Time::timeScale;
}

void CameraMan::EndAreaTransition() {
    useUnscaledTime = false;
    if (cam) cam->ignoreWalls = false;
    watchPlayer = true;
    mode = "";
    // Time comes back as it was, never under an open pause menu and never over a time slow that
    // is running now.
    if (gm && gm->pause) return;
    const float now = engine::Time::timeScale;
    if (now > 0 && now < 1) return;
    // A saved scale below 1 comes back as 1, so a slow that was running at the start is not
    // revived; a saved 2 comes back as 2.
    engine::Time::timeScale = timeScaleBeforeTransition_ >= 1 ? timeScaleBeforeTransition_ : 1.0f;
}

// BetweenPoint dereferences both objects unchecked, so this has to be tested first.
bool CameraMan::BetweenReady() const {
    return lookBetweenObjects.size() >= 2 && lookBetweenObjects[0] && lookBetweenObjects[1];
}

Vector2 CameraMan::BetweenPoint() const {
    const Vector2 a = lookBetweenObjects[0]->transform().position();
    const Vector2 b = lookBetweenObjects[1]->transform().position();
    return a + (b - a) * engine::mathf::Clamp01(lookBetweenPercent);
}

// The target is passed in anew each update, so a moving one is still met, while lookFrom stays
// fixed. From 0 to 8, a tPercent of 0.25 gives 1.25.
Vector2 CameraMan::Glide(Vector2 to) const {
    return {SmoothStep(lookFrom.x, to.x, tPercent), SmoothStep(lookFrom.y, to.y, tPercent)};
}

void CameraMan::FacingUpdate() {
    if (lockFacingRight) {
        facingDir = 1;
        return;
    }
    const HeroView hero = Links::Hero().View();
    if (!hero.object) return;
    if (!lookBetweenObjects.empty() || verticalStage || facingDir == hero.facing) return;
    // Zero means no countdown is running. A hero who turns back early only pauses the countdown;
    // the next turn goes on with what is left.
    if (changeFacingTimer == 0) changeFacingTimer = delayCameraFacingChange;
    changeFacingTimer -= engine::Time::deltaTime;
    if (changeFacingTimer <= 0) {
        facingDir = hero.facing;
        // Flipping facingDir moves the goal by twice the look-ahead, from 13 to 7 for a hero at x
        // 10, so the rig glides there instead of jumping.
        SmoothLookAtPlayer(changeCamFacingLookTime, false);
        changeFacingTimer = 0;
    }
    if (mazeStage && cam) cam->smoothingTime = 0.25f;
}

void CameraMan::LateUpdate() {
    if (duplicate_) return;
    // The level places the hero in its own start, which may come after the rig's: the first
    // step places rig and camera again, from where the hero really starts.
    if (!placed_) {
        placed_ = true;
        PlaceAtStart();
        lastPos = Pos();
        // A glide requested before this step recorded the old place as its start.
        if (!watchPlayer) lookFrom = Pos();
    }
    // The timer does not advance during a hold, so a waiting glide is delayed, not shortened.
    if (holdFrame > 0) {
        --holdFrame;
        return;
    }
    // Runs before the time step is chosen, because it may begin a glide that resets the timer and
    // the choice of clock.
    FacingUpdate();
    deltaTime = useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    timer += deltaTime;
    // A glide of no length is already over.
    tPercent = lookTime > 0 ? timer / lookTime : 1.0f;

    const HeroView hero = Links::Hero().View();
    const bool stage = verticalStage || mazeStage;
    if (watchPlayer && !stage) {
        if (hero.object && hero.state == "death") return;
        SetPos(PlayerPos());
    } else if (mode == "equadistant") {
        if (!BetweenReady()) {
            watchPlayer = true;
            return;
        }
        SetPos(BetweenPoint());
    } else if (mode == "look at point") {
        SetPos(Glide(focalPoint));
    } else if (mode == "look at object") {
        if (focalObject) SetPos(Glide(focalObject->transform().position()));
    } else if (mode == "look at player" && !stage) {
        if (!lookBetweenObjects.empty()) {
            // lookFrom and timer are kept, so the same glide goes on towards the pair from the
            // next update.
            watchPlayer = false;
            mode = "look at equadistant";
            return;
        }
        SetPos(Glide(PlayerPos()));
        if (tPercent >= 1) watchPlayer = true;
    } else if (mode == "look at equadistant") {
        if (!BetweenReady()) {
            watchPlayer = true;
            return;
        }
        SetPos(Glide(BetweenPoint()));
        if (tPercent >= 1) mode = "equadistant";
    } else if (mode == "area transition") {
        SetPos(Glide(focalPoint));
        if (tPercent >= 1) EndAreaTransition();
    }

    if (verticalStage && hero.object) {
        playerCameraOffset.x = 0;
        // In the air the rig keeps its height until the hero is a third of a view above it. With a
        // height of 7 that is 2.31: from rig y 0, a hero at 2.5 lifts it to 2.31.
        if (hero.grounded) SetPos(PlayerPos());
        Vector2 p = Pos();
        if (hero.position.y > p.y + camHeightY * 0.33f) {
            p.y += camHeightY * 0.33f;
            SetPos(p);
        }
    }
    if (mazeStage && hero.object) {
        // During a jump only x follows. Leaving the band, 2.38 above the rig or 0.25 below it by
        // default, unlocks the height; the next update places the rig at the hero and locks it
        // again.
        if (!hero.grounded && mazeLocked) {
            Vector2 p = Pos();
            p.x = PlayerPos().x;
            SetPos(p);
            if (hero.position.y > p.y + camHeightY * 0.34f) {
                mazeLocked = false;
                if (cam) cam->smoothingTime = 0.35f;
            }
            if (hero.position.y < p.y - playerCameraOffset.y) {
                mazeLocked = false;
                if (cam) cam->smoothingTime = 0.05f;
            }
        } else {
            SetPos(PlayerPos());
            mazeLocked = true;
            // Only landing restores the normal smoothing, so the slower rise or quicker fall lasts
            // through the whole time in the air.
            if (hero.grounded && cam) cam->smoothingTime = 0.25f;
        }
    }
    // Stays last, since the branches above may have moved the rig left: with lastPos.x at 20, a
    // new x of 18 is put back to 20.
    if (onlyMoveRight) {
        Vector2 p = Pos();
        if (p.x < lastPos.x) {
            p.x = lastPos.x;
            SetPos(p);
        }
        lastPos = Pos();
    }
}
