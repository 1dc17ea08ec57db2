// Level start and reset, checkpoints and the tries counter.
#include "core/flow/level_results.h"
#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Gives an empty name when no runtime exists. SetLevelCheckpoint then stores an empty level, which
// LevelReset takes as no checkpoint.
std::string ActiveSceneName() {
    if (!engine::Runtime::CurrentOrNull()) return {};
    return engine::SceneManager::Current().GetActiveScene().name;
}

}  // namespace

void Player::StartLevel() {
    if (gm) tileSize = gm->gridSize;
    LevelReset(false);
}

// Puts the hero back at the start or checkpoint and clears what the last try left behind. With
// resetCheckpoints the old spawn point stays stored, but the emptied level name keeps it from
// being used.
void Player::LevelReset(bool resetCheckpoints) {
    if (resetCheckpoints) {
        checkpointLevel.clear();
        checkpointWorldShift = Vector2::zero();
    }
    engine::Transform& t = transform();
    Vector2 spawn = levelStartPosition;
    // An empty checkpoint level means no checkpoint, even in a scene without a name.
    if (!checkpointLevel.empty() && ActiveSceneName() == checkpointLevel) {
        spawn = checkpointSpawnPoint;
        if (HeroRotatingLevel* rl = engine::FindObjectOfType<HeroRotatingLevel>()) {
            if (engine::Transform* container = rl->RotationContainer()) {
                // The container must be moved first, because the checkpoint is relative to it: a
                // shift of (4, 0) and a checkpoint of (1, 2) spawn him at (5, 2).
                container->SetPosition({checkpointWorldShift.x, checkpointWorldShift.y, 0});
                spawn = checkpointSpawnPoint + Vector2(container->position());
            }
        }
    }
    t.SetPosition({spawn.x, spawn.y, 0});

    SetAnimationUnscaled(false);
    velocity = Vector2::zero();
    t.SetLocalScale({1, 1, 1});
    PlayAnimation(levelStart, false, 1);

    noCollisions = false;
    bool gameplay = gm && gm->gameplayLevel;
    state = gameplay ? "walk" : "jump";
    if (gameplay) SetSpriteVisible(true);
    SetSortingLayer("Gameplay");
    EnableCollider(true);

    // The umbrella flag is cleared directly, so no released umbrella is spawned; the movement and
    // jump values are reset further down.
    underwater = umbrella = speedMode = false;
    // Flames must go while chili still tells that they exist. The wrong-way object below follows
    // the same order with wrongWayMode.
    if (chili) DestroyFlames();
    chili = dead = winning = false;
    if (wrongWayMode)
        if (engine::GameObject* go = wrongWayObj.get()) engine::Destroy(go);
    wrongWayMode = bossrunMode = finalBoss = invincible = balloon = noPauses = false;
    tempStepSoundL.reset();
    tempStepSoundR.reset();
    seccondChance = thirdChance = true;
    walkAnimationSpeed = 1;
    tempWalkAnimationSpeed = 0;
    SetEnabled(true);
    t.SetLocalEulerAngles({0, 0, 0});

    if (GameManager* g = gm.get()) {
        g->allowBlockPlace = true;
        g->grabMode = false;
        g->noRelativeScreenMoveCursorMode = false;
        g->dpadMoveSpeedModifier = 1;
        if (Cheats* c = g->cheats.get()) {
            // These replace the scale of 1 set earlier; with both cheats on, the big one wins.
            if (c->smallFuzzle) t.SetLocalScale({0.5f, 0.5f, 0.5f});
            if (c->bigFuzzle) t.SetLocalScale({2, 2, 2});
        }
    }
    SetMovementSpeed(false, 0, 0);
    CalculateJumpValues(false, 0, 0);
    // Needs the final spawn position, as it searches for the floor from there.
    SnapToFloor();
    PlayAnimation(still, true, 1);
}

// The scene name ties the checkpoint to this level, so a reset in another scene uses that level's
// start.
void Player::SetLevelCheckpoint(Vector2 checkpointSpawnPos, Vector2 worldShift) {
    checkpointSpawnPoint = checkpointSpawnPos;
    checkpointWorldShift = worldShift;
    checkpointLevel = ActiveSceneName();
}

// Counts retries, not attempts: three calls in a row for a newly entered level leave 0, 1 and 2. A
// change of file name starts again at 0.
void Player::TriesCounter() {
    LevelResults* results = gm ? gm->levelResults.get() : nullptr;
    std::string file = results ? results->levelFileName : std::string();
    if (levelName != file) {
        numTries = 0;
        levelName = file;
    } else {
        ++numTries;
    }
}
