/*
 * Sets up a level when its scene loads and then watches the hero each frame. Awake claims
 * Instance, makes the coin tracker and decides between gameplay and interstitial; Start relies on
 * those results to begin the music, place the hero and build the backgrounds. Update runs the
 * stuck timer, which is refilled by progress past farthestPointX or farthestPointY, and the test
 * against fallOutY. Both need a hero object to read a position, and the hero is looked up again
 * each time.
 */
#include "core/flow/level_data.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/backgrounds/stage_background.h"
#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_coins.h"
#include "core/links/level_links.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Depth is dropped so that whatever is placed here lies at z 0; without a main camera the result
// is the origin.
Vector3 CameraPosition() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    Vector3 p = cam->transform().position();
    return {p.x, p.y, 0};
}

// A copy of the template at `path` at the camera's position; null (logged) when it is missing.
engine::GameObject* ShowAtCamera(const std::string& path) {
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(path, error);
    if (!source) {
        engine::Log::Error("cannot show \"" + path + "\": " + error);
        return nullptr;
    }
    return engine::Instantiate(*source, CameraPosition());
}

// The layer lists may differ in length. An index past the end gives the type's default: null,
// false, zero or an empty string.
template <class T>
T Entry(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

// In these hero states ResetStuckTimer runs every frame, even when the hero moves backwards.
bool CarriedAlong(const std::string& state) {
    return state == "cannon" || state == "easyBubble" || state == "balloon" || state == "whip";
}

}  // namespace

void LevelData::Awake() {
    gm = GameManager::Instance;
    if (LevelCoins* tracker = coinTracker.get()) tracker->ClearCoinList();
    bool isInstance = !Instance || Instance.get() == this;
    if (isInstance)
        Instance = this;
    else
        engine::Destroy(&gameObject());  // the rest of the set-up still runs for it
    // Left out for a duplicate, which is already marked for destruction.
    if (isInstance) CreateCoinTracker();
    if (GameManager* g = gm.get()) {
        // An interstitial clears gameplayLevel, which turns off the fall test in Update, and sets
        // playingInterstital, which keeps Start from playing the level music.
        if (g->CheckInterstital()) {
            g->gameplayLevel = false;
            playingInterstital = true;
        } else {
            g->gameplayLevel = true;
        }
    }
    // Must happen before Start, which picks the hero's position by this flag.
    if (!kRunningInEditor) useTestingPosition = false;
    if (GameManager* g = gm.get())
        g->lastGameplayLevel = engine::SceneManager::Current().GetActiveScene().name;
}

void LevelData::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving instance.
    if (Instance.get() == this) Instance.reset();
}

void LevelData::CreateCoinTracker() {
    engine::GameObject* go = engine::GameObject::Create(LevelCoins::kObjectName);
    go->AddComponent<LevelCoins>();
    // A tracker left from an earlier attempt stays the instance; the new one removes itself.
    coinTracker = LevelCoins::Instance;
}

void LevelData::Start() {
    if (!playingInterstital) PlayLevelMusic();
    HeroLink& hero = Links::Hero();
    const bool hasHero = hero.View().object != nullptr;
    if (GameManager* g = gm.get())
        if (CameraMan* rig = g->cameraMan.get()) rig->playerCameraOffset = camOffset;
    replaceStuckMessage =
        dynamic_cast<engine::Component*>(engine::FindObjectOfType<LevelStuckMessage>());
    if (hasHero) {
        tries = hero.BeginLevel(*this, useTestingPosition ? testingPosition : startPosition,
                                facingStart);
        // Read back after BeginLevel, so progress is measured from where the hero really stands
        // and not from the authored position.
        Vector3 p = hero.View().position;
        farthestPointX = p.x;
        farthestPointY = p.y;
    }
    BuildStageBackground();
}

void LevelData::PlayLevelMusic() {
    engine::Log::Info("OK to play music");
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (levelMusic && am) am->PlayBMG(levelMusic, true, musicPlaybackSpeed, true);
}

void LevelData::BuildStageBackground() {
    // A layer may be a clip without a still sprite.
    const size_t count = std::max(stageBackgrounds.size(), bgAnimations.size());
    if (count == 0) return;
    std::string error;
    engine::GameObject* source =
        engine::Runtime::Current().loader().Template(StageBackground::kTemplate, error);
    if (!source) {
        engine::Log::Error("cannot build the level's backgrounds: " + error);
        return;
    }
    // The layers hang on the game camera, else on the main camera; with neither, parent stays
    // null.
    engine::Transform* parent = nullptr;
    if (GameCamera* cam = gm ? gm->cam.get() : nullptr)
        parent = &cam->transform();
    else if (engine::Camera* main = engine::Camera::main())
        parent = &main->transform();
    int order = 0;
    // Later layers get lower orders: three layers receive 0, -1 and -2. The order also drops when
    // a layer is skipped, so the remaining ones keep their places.
    for (size_t i = 0; i < count; ++i, --order) {
        engine::GameObject* copy = engine::Instantiate(*source, parent);
        auto* layer = copy->GetComponent<StageBackground>();
        if (!layer) {
            engine::Log::Error(std::string(StageBackground::kTemplate) +
                               ": no StageBackground component; the layer is not drawn");
            continue;
        }
        Vector2 scroll = Entry(stageScrolling, i);
        layer->SetBackground(Entry(stageBackgrounds, i), scroll.x, scroll.y, Entry(bgAnimations, i),
                             Entry(stageBackgroundMaterials, i), Entry(scrollWithCamera, i),
                             Entry(autoScrollWithCamera, i), order, Entry(bgLayers, i),
                             Entry(bgBehaviours, i));
    }
}

// Takes the hero's current x even if it lies behind the old farthest point; the height mark is
// left alone.
void LevelData::ResetStuckTimer() {
    showResetDialougeTimer = showResetDialougeTime;
    HeroView hero = Links::Hero().View();
    if (hero.object) farthestPointX = hero.position.x;
}

// Brings the hint closer and moves the progress marks ahead of the hero. With 5 seconds left,
// reduceBy 2 and advance 4 at x 10, 3 seconds remain and x must pass 14 before it counts as
// progress.
void LevelData::ReduceStuckTimer(float reduceBy, float advance) {
    showResetDialougeTimer -= reduceBy;
    HeroView hero = Links::Hero().View();
    if (hero.object) {
        Vector3 p = hero.position;
        farthestPointX = p.x + advance;
        farthestPointY = p.y + advance;
    }
}

void LevelData::Update() {
    levelTime += engine::Time::deltaTime;
    HeroView hero = Links::Hero().View();
    // Once resetDialougeShown is set, StuckChecks no longer runs, which also ends the easy-mode
    // offer inside it.
    if (!noGetStuckDialouge && !Links::Tools().PlacerScrollMode() && !encounteringBoss &&
        !resetDialougeShown)
        StuckChecks(hero);
    // The fall test runs also once the stuck hint was shown: a hero who falls after it must
    // still die, or he would fall for ever.
    if (hero.object && hero.position.y < fallOutY && gm && gm->gameplayLevel) {
        Vector3 at = CameraPosition();
        Links::Hero().FallDeath({at.x, at.y});
    }
}

void LevelData::StuckChecks(const HeroView& hero) {
    if (hero.object) {
        Vector3 p = hero.position;
        if (p.x > farthestPointX || CarriedAlong(hero.state)) ResetStuckTimer();
        // Climbing counts as progress too, but refills the timer without moving farthestPointX.
        if (p.y > farthestPointY) {
            showResetDialougeTimer = showResetDialougeTime;
            farthestPointY = p.y;
        }
    }
    ToolStock stock = Links::Tools().Stock();
    bool paused = gm && gm->pause;
    // The timer runs only when the hero has no tools left, or just one unlimited kind while the
    // game is not paused. A limited kind or a second kind holds it where it is.
    if (stock.kinds == 0 || (stock.kinds == 1 && stock.onlyKindUnlimited && !paused)) {
        showResetDialougeTimer -= engine::Time::deltaTime;
        if (showResetDialougeTimer < 0) {
            auto* replacement = dynamic_cast<LevelStuckMessage*>(replaceStuckMessage.get());
            // A replacement in range takes precedence, even over dontShowStuck. It leaves
            // resetDialougeShown unset, so its message can come again.
            if (replacement && replacement->InRange()) {
                if (engine::GameObject* message = replacement->NewMessage())
                    engine::Instantiate(*message, CameraPosition());
            } else if (!dontShowStuck) {
                resetDialougeShown = true;
                ShowAtCamera(kStuckDialog);
            }
            // Without this the timer would stay below zero and the replacement message would be
            // made every frame. It now waits 10 more seconds unless progress refills the timer
            // first.
            showResetDialougeTimer = 10;
        }
    }
    GameManager* g = gm.get();
    // noEasyModeDialouge defaults to true, so a level has to set it to false to get the offer.
    bool offerBlocked = !g || g->veryEasyMode || g->tempEasyMode || g->demo || noEasyModeDialouge ||
                        g->levelTransitioning;
    // An exact match, and the increment below moves past it: with the default of 5, tries becomes
    // 6 and the offer is not repeated. While blocked, tries stays at 5, so the offer can still
    // come once a level transition ends.
    if (tries == triesTillDialouge && !offerBlocked) {
        engine::Log::Info("TRYING TO OPEN");
        ShowAtCamera(kEasyModeDialog);
        ++tries;
    }
}
