/*
 * Drops objects above the saws as they rise. `Update` calls `Drop` once the height passes
 * `nextDropY`; it picks a grid spot, has `FindCollisions` test it, places a random template and
 * lets `GetNextDropDist` set the next height. A blocked spot leaves `nextDropY` as it is, so the
 * next frame tries again with a new x.
 */
#include "bosses/shaft/saws_drop_objects.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "tools/stock/pickup.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Rounds halves to even, as the drop grid does.
float RoundEven(float v) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

constexpr float kProbe = 0.75f;

}  // namespace

// The probe and the collision results are left out, so a copy does not share them and makes its
// own probe in `Start`.
SawsDropObjects::SawsDropObjects(const SawsDropObjects& o)
    : engine::Component(o),
      objects(o.objects),
      dropAbove(o.dropAbove),
      dropPlatforms(o.dropPlatforms),
      dropXRadius(o.dropXRadius),
      dropPerMeterMin(o.dropPerMeterMin),
      dropPerMeterMax(o.dropPerMeterMax),
      minBubbleDropNum(o.minBubbleDropNum),
      maxBubbleDropNum(o.maxBubbleDropNum),
      nextDropY(o.nextDropY),
      lastDropDist(o.lastDropDist),
      fails(o.fails) {}

void SawsDropObjects::Start() {
    // The first drop is due as soon as the saws have risen at all.
    nextDropY = transform().position().y;
    engine::GameObject* probe = engine::GameObject::Create("collision tester");
    colTester = probe->AddComponent<engine::BoxCollider2D>();
    colTester->SetSize({kProbe, kProbe});
    colTester->isTrigger = true;
    colliderTester = probe;
}

void SawsDropObjects::Update() {
    if (transform().position().y > nextDropY) Drop();
}

int SawsDropObjects::BubbleCount(float gap) const {
    float n = minBubbleDropNum + (maxBubbleDropNum - minBubbleDropNum) * gap;
    // With bounds of 1 and 4, a gap of 0.5 gives 2.5, which rounds to 2.
    return static_cast<int>(RoundEven(n));
}

void SawsDropObjects::Drop() {
    // From the 13th failure in a row each try first raises the threshold by half a unit, so the
    // tries pause until the saws have climbed past it.
    if (fails > 12) nextDropY += 0.5f;
    const Vector3 own = transform().position();
    // Snaps to quarters: 1.3 becomes 5.2, then 5, then 1.25.
    float x = RoundEven(engine::Random::Range(-dropXRadius, dropXRadius) * 4) * 0.25f;
    float y = RoundEven((own.y + dropAbove) * 4) * 0.25f;
    if (dropPlatforms) {
        // Platforms sit a quarter off the half-unit grid: a y of 10.5 becomes 10.75.
        y = RoundEven(2 * y) * 0.5f + 0.25f;
        x = engine::Random::Range(0, 7) * 0.5f - 1.75f;
    }
    if (FindCollisions({x, y})) return;
    if (objects.empty()) return;
    engine::GameObject* tmpl = objects[engine::Random::Range(0, static_cast<int>(objects.size()))].get();
    if (!tmpl) return;
    engine::GameObject* made = engine::Instantiate(*tmpl, Vector3(x, y, 0), engine::Quaternion::identity());
    // Uses the draw that set the gap before this drop, so a longer wait gives a bigger pickup. It
    // has to come before `GetNextDropDist`, which overwrites that draw.
    if (!dropPlatforms)
        if (Pickup* p = made->GetComponent<Pickup>()) p->pickupNumber = BubbleCount(lastDropDist);
    GetNextDropDist();
}

bool SawsDropObjects::LayerColliderCheck(const engine::Collider2D* col2D, const char* layerName) {
    if (!col2D) return false;
    return col2D->gameObject().layer() == engine::Layers::NameToLayer(layerName);
}

bool SawsDropObjects::FindCollisions(Vector2 pos) {
    if (engine::GameObject* probe = colliderTester.get()) probe->transform().SetPosition({pos.x, pos.y, 0});
    colliders = engine::Physics2D::OverlapBoxAll(pos, {kProbe, kProbe}, 0);
    if (colliders.size() > 10) colliders.resize(10);
    colliderCount = static_cast<int>(colliders.size());
    for (engine::Collider2D* c : colliders) {
        // The probe was just moved to this spot and must not block it.
        if (c == colTester.get()) continue;
        if (LayerColliderCheck(c, "Collide") || LayerColliderCheck(c, "Interact") ||
            LayerColliderCheck(c, "Enemies")) {
            ++fails;
            return true;
        }
    }
    // A free spot ends the run of failures that `Drop` counts.
    fails = 0;
    return false;
}

void SawsDropObjects::GetNextDropDist() {
    float r = engine::Random::value();
    // Keeps the draw below 1, so a 1 turns into the shortest gap.
    if (r >= 1) r = 0;
    lastDropDist = r;
    // Measured from the present height, not the old threshold, so rising past that does not
    // shorten the gap. A minimum of 1, a maximum of 3 and a draw of 0.5 put the next drop 2 units
    // up.
    nextDropY = transform().position().y + dropPerMeterMin + (dropPerMeterMax - dropPerMeterMin) * r;
}
