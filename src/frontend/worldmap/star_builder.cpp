/*
 * Fills the map's sky with fixed stars and runs the shooting stars that cross it. Start widens the
 * star box into commitBounds and scatters the stars once; from then on Update counts commitTimer
 * down, asks CommitSpawner for new shooting stars, and moves or removes the live ones. SpawnCommit
 * stores a star's extra speed as the digit in its object name, which Update reads back, and also
 * restarts the timer.
 */
#include "frontend/worldmap/star_builder.h"

#include <cmath>
#include <string>

#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

// An r2 of 0 gives 1 star, 0.5 gives 4 and 1 gives 7, so a storm is never empty.
int StarBuilder::StormSize(float r2) {
    return static_cast<int>(std::ceil(6 * r2 + 1));
}

// For r from 0 to 1 the result is 0 to 4, always a single character in the name. Halves go to
// even: 0.375 gives 1.5 and so 2, and 0.625 gives 2.5 and also 2.
int StarBuilder::CommitDigit(float r) {
    return static_cast<int>(std::nearbyint(4 * r));  // the default rounding mode: halves to even
}

void StarBuilder::Start() {
    gm = GameManager::Instance;
    // One unit is added on every side, so the default box becomes {-6, -4, 12, 8} and shooting
    // stars appear and vanish outside the star area.
    commitBounds = {starBounds.x - 1, starBounds.y - 1, starBounds.width + 2, starBounds.height + 2};
    CreateStars();
}

void StarBuilder::CreateStars() {
    engine::GameObject* holder = engine::GameObject::Create("Stars");
    starHolder = holder;
    bool demo = gm && gm->demo;
    for (int i = 0; i < numStars; ++i) {
        engine::GameObject* star = engine::GameObject::Create("Star");
        star->transform().SetParent(&holder->transform(), false);
        float x = starBounds.x + engine::Random::value() * starBounds.width;
        float y = starBounds.y + engine::Random::value() * starBounds.height;
        star->transform().SetLocalPosition({x, y, 0});
        auto* r = star->AddComponent<engine::SpriteRenderer>();
        r->sortingOrder = 1;
        if (demo) r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        auto* a = star->AddComponent<engine::Animator>();
        // With no clips there is nothing to pick or index, so the star stays without an animation.
        if (!starSprites.empty()) {
            int pick = engine::Random::Range(0, static_cast<int>(starSprites.size()));
            a->Play(starSprites[static_cast<size_t>(pick)]);
        }
        stars.emplace_back(star);
    }
    holder->transform().SetParent(&transform(), false);
    holder->transform().SetLocalPosition({0, 0, 0});
}

void StarBuilder::Update() {
    commitTimer -= engine::Time::deltaTime;
    if (commitTimer < 0) CommitSpawner();
    float dt = engine::Time::deltaTime;
    for (auto it = commits.begin(); it != commits.end();) {
        engine::GameObject* c = it->get();
        // The object may have been destroyed elsewhere; its stale entry is dropped before it is
        // used.
        if (!c) {
            it = commits.erase(it);
            continue;
        }
        // A star named "3" at the default commitSpeed of 5 moves 8 units a second on each axis.
        float v = commitSpeed + static_cast<float>(c->name.empty() ? 0 : c->name[0] - '0');
        engine::Vector3 p = c->transform().localPosition();
        p = {p.x - v * dt, p.y - v * dt, p.z};
        c->transform().SetLocalPosition(p);
        if (!commitBounds.Contains({p.x, p.y})) {
            engine::Destroy(c);
            it = commits.erase(it);
        } else {
            ++it;
        }
    }
}

void StarBuilder::CommitSpawner() {
    // The timer stays below zero during a pause, so spawning is tried again each frame and resumes
    // at once afterwards.
    if (gm && gm->pause) return;
    float r1 = engine::Random::value();
    float r2 = engine::Random::value();
    if (r1 < starstormChance) {
        int n = StormSize(r2);
        for (int k = 0; k < n; ++k) StartRoutine(CommitDelaySpawn(engine::Random::value()));
        return;
    }
    SpawnCommit();
    // r2 serves twice: as the storm's size above, or here as the chance of a second star.
    if (r2 < 0.4f) SpawnCommit();
}

engine::Routine StarBuilder::CommitDelaySpawn(float delay) {
    co_await engine::WaitForSeconds(delay);
    SpawnCommit();
}

void StarBuilder::SpawnCommit() {
    engine::GameObject* c =
        engine::GameObject::Create(std::to_string(CommitDigit(engine::Random::value())));
    c->transform().SetParent(&transform(), false);
    // Starts at the top right corner, then slides left along the top edge or down the right edge,
    // so the path down and left leads into the box.
    float x = commitBounds.xMax();
    float y = commitBounds.yMax();
    if (engine::Random::value() < 0.5f)
        x -= engine::Random::value() * starBounds.width;
    else
        y -= engine::Random::value() * starBounds.height;
    c->transform().SetLocalPosition({x, y, 0});
    auto* r = c->AddComponent<engine::SpriteRenderer>();
    r->sortingOrder = 2;
    if (!commitSprites.empty())
        r->sprite = commitSprites[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(commitSprites.size())))];
    if (gm && gm->demo) r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    commits.emplace_back(c);
    // Every spawn restarts the wait, delayed storm stars included; with the defaults a random 0.5
    // gives 0.3 + 0.5 x 2.7 = 1.65 seconds.
    commitTimer = commitMinTime + engine::Random::value() * (commitMaxTime - commitMinTime);
}
