/*
 * Bounces loot at a simulated height over a flat field, keeps a registry of it and counts it out
 * when the round ends. A treasure is drawn zHeight above its ground point realPos: Update handles
 * the rise and fall, LateUpdate the slide, the walls, the shadow and the draw order. Treasures
 * enter MinigameTreasureList on Start and again when dropped. At the end CoinGameManager calls
 * EndGameUpdate each frame, which takes them off that list one by one and adds their points to the
 * round's score.
 */
#include "minigames/treasure/pirate_treasure.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/treasure_cat.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void PlaySound(GameManager* gm, const std::shared_ptr<engine::AudioClip>& clip, float volume,
               float pitch = 1) {
    if (gm && gm->am && clip) gm->am->Play(clip, volume, 0, 0, pitch, false, -1, false);
}

bool Gone(const engine::Ref<PirateTreasure>& t) { return PirateTreasure::Gone(t.get()); }

}  // namespace

void PirateTreasure::Start() {
    treasureList = MinigameTreasureList::Instance;
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    if (sr && treasureArt) sr->sprite = treasureArt;
    const Vector3 p = transform().position();
    realPos = {p.x, p.y - zHeight};
    // A carried treasure registers too, so it counts as being on the field; Prune then takes it
    // off the available list only.
    if (MinigameTreasureList* list = treasureList.get()) list->AddTreasure(this);
    MakeShadow();
}

void PirateTreasure::MakeShadow() {
    // One shadow per treasure, however often this is called.
    if (shadow) return;
    engine::GameObject* s = engine::World::Current().CreateObject("Shadow");
    s->transform().SetParent(&transform(), false);
    s->transform().SetLocalPosition({0, 0, 0});
    auto* r = s->AddComponent<engine::SpriteRenderer>();
    r->sprite = shadowArt;
    r->sortingLayerName = "Tiles";
    shadow = s;
    shadowSr = r;
}

void PirateTreasure::DropTreasure() {
    // Cleared before registering, because Prune removes carried treasures from the available list.
    carriedBy.reset();
    if (MinigameTreasureList* list = treasureList.get()) list->AddTreasure(this);
    // The integer range leaves out its upper end, so the launch speed is 3, 4, 5 or 6.
    zVelocity = static_cast<float>(engine::Random::Range(3, 7));
    xyDir = engine::Random::insideUnitCircle();
}

void PirateTreasure::Update() {
    if (carriedBy) return;
    // Picks a direction in the first frame of a flight, also when the upward speed was set by
    // something other than DropTreasure.
    if (!moving && zVelocity != 0) xyDir = engine::Random::insideUnitCircle();
    // At rest only when both are zero: at the top of a bounce the speed may be near zero while the
    // height is not.
    if (zVelocity == 0 && zHeight == 0) return;
    moving = true;
    const float dt = engine::Time::deltaTime;
    const float d = zVelocity * dt;
    Vector3 p = transform().position();
    // Position and height change by the same amount, so the ground point stays where it is.
    p.y += d;
    zHeight += d;
    zVelocity -= zGravity * dt;
    if (zHeight < 0) {
        // The speed is negative here, so the sign change sends it up again: with a bonce of 0.5,
        // falling at -4 would rebound at 2.
        zVelocity = -zVelocity * bonce;
        // Takes back the overshoot: a height of -0.2 raises the sprite by 0.2, exactly onto its
        // ground point.
        p.y -= zHeight;
        zHeight = 0;
        // A rebound slower than 0.8 ends the flight, which also stops the slide in LateUpdate.
        if (zVelocity >= 0.8f) {
            PlaySound(gm.get(), bounceSound, 1);
        } else {
            zVelocity = 0;
            moving = false;
        }
    }
    transform().SetPosition(p);
}

void PirateTreasure::LateUpdate() {
    // The shadow is a child of the sprite, so it is lowered by the height to stay on the ground.
    if (engine::GameObject* s = shadow.get()) s->transform().SetLocalPosition({0, -zHeight, 0});
    const Vector3 p = transform().position();
    // Recomputed because Update, or whatever carries the treasure, may have moved it in this
    // frame.
    realPos = {p.x, p.y - zHeight};
    if (moving && !carriedBy) {
        const float len = std::sqrt(xyDir.x * xyDir.x + xyDir.y * xyDir.y);
        const float dt = engine::Time::deltaTime;
        // Direction times its own length makes the speed the square of that length: (0.3, 0.4) has
        // length 0.5 and slides at 0.25 units per second.
        transform().SetPosition({p.x + xyDir.x * len * dt, p.y + xyDir.y * len * dt, p.z});
        ConstrainToPlayArea();
    }
    ZSort();
}

void PirateTreasure::ConstrainToPlayArea() {
    constexpr float kRight = 3.55f, kLeft = -3.55f, kTop = 3, kBottom = -3.25f;
    Vector3 p = transform().position();
    bool bounced = false;
    if (realPos.x > kRight) {
        // Moves back by the excess only: a ground x of 3.65 takes 0.1 off.
        p.x -= realPos.x - kRight;
        // Forces the sign instead of flipping it, so a treasure still past the wall in the next
        // frame is not turned outward again.
        xyDir.x = -std::fabs(xyDir.x);
        bounced = true;
    } else if (realPos.x < kLeft) {
        p.x += kLeft - realPos.x;
        xyDir.x = std::fabs(xyDir.x);
        bounced = true;
    }
    if (realPos.y > kTop) {
        p.y -= realPos.y - kTop;
        xyDir.y = -std::fabs(xyDir.y);
        bounced = true;
    } else if (realPos.y < kBottom) {
        p.y += kBottom - realPos.y;
        xyDir.y = std::fabs(xyDir.y);
        bounced = true;
    }
    if (!bounced) return;
    transform().SetPosition(p);
    // ZSort runs right after this and needs the corrected ground point.
    realPos = {p.x, p.y - zHeight};
    PlaySound(gm.get(), bounceSound, 0.5f, 1.25f);
}

void PirateTreasure::ZSort() {
    engine::SpriteRenderer* r = sr.get();
    engine::Camera* cam = engine::Camera::main();
    if (!r || !cam) return;
    // Sorts by the ground point, so a treasure high in the air keeps its depth among the others.
    const Vector3 screen = cam->WorldToScreenPoint({realPos.x, realPos.y, 0});
    r->sortingOrder = -static_cast<int>(screen.y);
}

// ---------------------------------------------------------------- the registry

void MinigameTreasureList::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MinigameTreasureList::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void MinigameTreasureList::Update() { Prune(); }

void MinigameTreasureList::Prune() {
    std::erase_if(treasure, [](const auto& t) { return Gone(t); });
    // Gone is tested first because carriedBy can be read only on a treasure that still exists.
    std::erase_if(availibleTreasure, [](const auto& t) { return Gone(t) || t->carriedBy; });
}

void MinigameTreasureList::AddTreasure(PirateTreasure* t) {
    if (!t) return;
    auto holds = [t](const std::vector<engine::Ref<PirateTreasure>>& list) {
        return std::any_of(list.begin(), list.end(), [t](const auto& r) { return r.get() == t; });
    };
    // Start and DropTreasure both register, so each list is checked separately; a dropped treasure
    // is often in the first and missing from the second.
    if (!holds(treasure)) treasure.emplace_back(t);
    if (!holds(availibleTreasure)) availibleTreasure.emplace_back(t);
}

PirateTreasure* MinigameTreasureList::GetAvailibleTreasure() {
    // Makes sure the random pick lands on a treasure that exists and is not carried.
    Prune();
    if (availibleTreasure.empty()) return nullptr;
    const int i = engine::Random::Range(0, static_cast<int>(availibleTreasure.size()));
    return availibleTreasure[static_cast<size_t>(i)].get();
}

// Hands out the oldest registered treasure and takes it off this list only. The caller destroys
// it, and Prune then clears it from the available list.
PirateTreasure* MinigameTreasureList::CountTreasure() {
    while (!treasure.empty() && Gone(treasure.front())) treasure.erase(treasure.begin());
    if (treasure.empty()) return nullptr;
    PirateTreasure* t = treasure.front().get();
    treasure.erase(treasure.begin());
    return t;
}

void MinigameTreasureList::ClearTreasure() {
    for (auto& t : treasure)
        if (!Gone(t)) engine::Destroy(&t->gameObject());
    treasure.clear();
    for (auto& t : availibleTreasure)
        if (!Gone(t)) engine::Destroy(&t->gameObject());
    // With both lists emptied here, Count is 0 as soon as this returns.
    availibleTreasure.clear();
}

int MinigameTreasureList::Count() const {
    // Skips dead entries itself, so the result does not depend on when Prune last ran.
    return static_cast<int>(
        std::count_if(treasure.begin(), treasure.end(), [](const auto& t) { return !Gone(t); }));
}

// ---------------------------------------------------------------- the end tally

void MiniGameEnd::Start() {
    gm = GameManager::Instance;
    cgm = CoinGameManager::Instance;
    treasureList = MinigameTreasureList::Instance;
}

void MiniGameEnd::EndGameUpdate() {
    timer -= engine::Time::deltaTime;
    if (timer >= 0) return;
    MinigameTreasureList* list = treasureList.get();
    // With nothing left the timer stays below zero, which is what CoinGameManager waits for to
    // close the round.
    if (!list || list->Count() == 0) return;
    timer = timeToNextTreasure;
    if (PirateTreasure* t = list->CountTreasure()) {
        if (CoinGameManager* m = cgm.get()) m->score += t->points;
        engine::GameObject* particle = nullptr;
        // Other values still score but show no particle.
        switch (t->points) {
            case 500: particle = score500partcile.get(); break;
            case 1000: particle = score1000partcile.get(); break;
            case 2000: particle = score2000partcile.get(); break;
            case 4000: particle = score4000partcile.get(); break;
            default: break;
        }
        if (particle)
            engine::Instantiate(*particle, t->transform().position(),
                                engine::Quaternion::Euler({-90, 0, 0}));
        PlaySound(gm.get(), scoreSound, 1);
        // Last, since points and position are read from the treasure above.
        engine::Destroy(&t->gameObject());
    }
    // Replaces the usual interval after the last treasure, holding the final score for 2 seconds.
    if (list->Count() == 0) timer = 2;
}
