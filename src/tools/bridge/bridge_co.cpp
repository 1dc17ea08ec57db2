/*
 * Places stakes on the ground in pairs and turns each pair into a bridge. Every frame
 * CursorObjectUpdate settles the preview on the ground, and on a click PlaceSteak copies the stake
 * template there. The first copy waits in firstStakeRef; the second goes to BuildBridge, which
 * adds the deck and the logs and stores them in that stake's own BridgeCO. Cutting works on this
 * stored copy: DismantleLogs starts a routine that lets the logs go first and the deck a moment
 * later.
 */
#include "tools/bridge/bridge_co.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/bridge/bridge_log.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDropLength = 6.5f;
// Thirteen climbs of half a unit make 6.5 units, the same reach as the drop.
constexpr int kClimbTries = 13;

Vector2 Pos2(const engine::Transform& t) {
    const Vector3 p = t.position();
    return {p.x, p.y};
}

}  // namespace

std::vector<Vector2> BridgeDeckPoints(Vector2 a, Vector2 b, float maxSlopeAngle) {
    const Vector2 d = a - b;
    // The angle from straight up, folded so that the direction between the stakes does not matter.
    // An offset of 4, -3 gives about 127, folded to 53, which is a slope of 37 degrees.
    float g = d == Vector2{} ? 0.0f : Vector2::Angle({0, 1}, d);
    if (g > 90) g = std::fabs(g - 180);
    const float slope = 90 - g;
    if (a.x == b.x || slope >= maxSlopeAngle) {
        // The post is a quarter unit wide, halfway between the stakes in x, and spans their
        // difference in height.
        const float m = d.x / 2;
        return {{m - 0.125f, d.y}, {m + 0.125f, d.y}, {m + 0.125f, 0}, {m - 0.125f, 0}};
    }
    // The outer ends lie a quarter unit in from each stake (the sign rule keeps the game's own
    // placement for a first stake less than a unit to the right of the second).
    const float aEnd = d.x >= 1 ? d.x - 0.25f : d.x + 0.25f;
    const float bEnd = d.x >= 1 ? 0.25f : -0.25f;
    // The slab is a quarter unit thick with its top edge on the line of the stakes. An offset of
    // 4, 1 gives 3.75, 1 and 3.75, 0.75 at the first stake, then 0.25, -0.25 and 0.25, 0 at the
    // second.
    return {{aEnd, d.y}, {aEnd, d.y - 0.25f}, {bEnd, -0.25f}, {bEnd, 0}};
}

void BridgeCO::SubSetup() { firstStake = true; }

void BridgeCO::CursorObjectUpdate() {
    if (!preview) return;
    SnapPreview();
    // This also moves the preview onto the ground, so the position must be read after it.
    const bool ok = CanBePlaced();
    TintPreview(ok);
    bool click = PlaceBlockOnRelease();
    if (!click) click = PlaceOnPress();
    if (!ok || !click || !HasStock()) return;
    const Vector2 at = Pos2(preview->transform());
    if (!OnScreen(at) || !gm || !gm->allowBlockPlace) return;
    PlaceBlockSound();
    // False for the first stake, so a bridge costs one unit, drawn when the second stake completes
    // it.
    if (!PlaceSteak(at, bpc ? bpc->platform.get() : nullptr)) return;
    DrawOneUnit();
}

// Tests the spot and moves the preview to it. With no ground within reach the preview stays where
// it was.
bool BridgeCO::CanBePlaced() {
    if (!preview) return false;
    engine::Transform& t = preview->transform();
    auto moveDown = [&t](float by) {
        const Vector3 p = t.position();
        t.SetPosition({p.x, p.y - by, p.z});
    };
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(Pos2(t), {0, -1}, kDropLength, groundLayers);
    if (!hit) return false;
    moveDown(hit.distance);
    // A distance of zero means that the ray began inside a collider, not above one.
    if (hit.distance != 0) return true;
    // The cursor points into the ground: climb to its surface.
    for (int i = 0; i < kClimbTries; ++i) {
        // A negative step goes up. From 1.2 units below the surface, the third climb ends 0.3
        // above it; the ray then measures 0.3 and the preview is set down by that much.
        moveDown(-0.5f);
        const engine::RaycastHit2D up = engine::Physics2D::Raycast(Pos2(t), {0, -1}, 1, groundLayers);
        if (up && up.distance > 0) {
            moveDown(up.distance);
            return true;
        }
    }
    return false;
}

// True only when a bridge was completed; a first stake and a missing template both return false.
bool BridgeCO::PlaceSteak(Vector2 placeLoc, engine::GameObject* tmpl) {
    if (!tmpl) return false;
    engine::GameObject* stake = engine::Instantiate(*tmpl);
    if (auto* box = stake->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    stake->transform().SetPosition({placeLoc.x, placeLoc.y, 0});
    if (firstStake) {
        firstStake = false;
        firstStakeRef = stake;
        return false;
    }
    BuildBridge(stake->transform());
    firstStake = true;
    return true;
}

void BridgeCO::BuildBridge(engine::Transform& stake) {
    engine::GameObject& second = stake.gameObject();
    // The component that came with the stake's copy, not the tool running this code; deck and logs
    // are stored in it.
    BridgeCO* record = second.GetComponent<BridgeCO>();
    const Vector2 b = Pos2(stake);
    const Vector2 a = firstStakeRef ? Pos2(firstStakeRef->transform()) : b;
    second.tag = "Placed Object";
    auto* deck = second.AddComponent<engine::PolygonCollider2D>();
    Player* hero = Player::Instance.get();
    deck->SetPoints(BridgeDeckPoints(a, b, hero ? hero->maxSlopeAngle : 80.0f));
    if (record) record->deck_ = deck;
    builtBridgeRef = record;

    Vector2 start = b, end = a;
    if (hero) {
        const Vector2 h = Pos2(hero->transform());
        // Logs are numbered from start, so the swap makes them pop up from the hero's side.
        if (Vector2::Distance(h, b) > Vector2::Distance(h, a)) std::swap(start, end);
    }
    if (!bridgeLog || logSpacing <= 0) return;
    // Rounded down, then spread evenly: 3.1 units at 0.25 give 12 logs about 0.258 apart. The
    // first stands on the start and the last one step short of the end. Stakes closer than one
    // spacing get no logs.
    const int n = static_cast<int>(std::floor(Vector2::Distance(a, b) / logSpacing));
    for (int k = 0; k < n; ++k) {
        const Vector2 at = start + (end - start) * (static_cast<float>(k) / static_cast<float>(n));
        engine::GameObject* log = engine::Instantiate(*bridgeLog, Vector3{at.x, at.y, 0},
                                                      engine::Quaternion::identity());
        auto* bl = log->GetComponent<BridgeLog>();
        // Must be set before the log's first Update, which works out its delay from it.
        if (bl) bl->logNum = static_cast<float>(k);
        log->transform().SetParent(&stake, true);
        if (record) record->AddLog(log->GetComponent<engine::SpriteRenderer>(), bl);
    }
}

void BridgeCO::AddLog(engine::SpriteRenderer* sr, BridgeLog* log) {
    logsr.emplace_back(sr);
    logs.emplace_back(log);
}

void BridgeCO::ColorBridge(engine::Color color) {
    for (const engine::Ref<engine::SpriteRenderer>& r : logsr) {
        if (!r) break;
        r->color = color;
    }
}

void BridgeCO::End() {
    // Only a lone first stake is removed. After a finished bridge firstStake is true again, so the
    // bridge stays.
    if (firstStake || !firstStakeRef) return;
    engine::GameObject* stake = firstStakeRef.get();
    BridgeLog* proto = bridgeLog ? bridgeLog->GetComponent<BridgeLog>() : nullptr;
    if (proto && proto->poofParticle)
        engine::Instantiate(*proto->poofParticle, stake->transform().position(),
                            engine::Quaternion::identity());
    engine::Destroy(stake);
    firstStakeRef = nullptr;
}

void BridgeCO::DismantleLogs() {
    if (!enabled()) return;
    // Being enabled marks a bridge as uncut, so a second call returns at the test above.
    SetEnabled(false);
    StartRoutine(EndHiBridgeBreakjack());
}

engine::Routine BridgeCO::EndHiBridgeBreakjack() {
    for (const engine::Ref<BridgeLog>& log : logs)
        if (log) log->BridgeCut();
    // The deck holds for as long as the logs jitter. A hero still standing on it is then thrown
    // into a jump before the collider goes, instead of just dropping.
    co_await engine::WaitForSeconds(0.23f);
    if (Player* hero = Player::Instance.get();
        hero && hero->collisions.standingOn.get() == &gameObject()) {
        hero->state = "jump";
        hero->collisions.below = false;
        hero->velocity.y = 4.3f;
    }
    if (deck_) deck_->SetEnabled(false);
}
