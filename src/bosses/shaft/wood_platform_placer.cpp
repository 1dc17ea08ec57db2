/*
 * Drops one bubble whenever the object has climbed past nextDropY, then rolls the next gap from
 * the height it has reached.
 */
#include "bosses/shaft/wood_platform_placer.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tools/stock/pickup.h"

void WoodPlatformPlacer::Start() {
    nextDropY = transform().position().y;
}

void WoodPlatformPlacer::Update() {
    if (transform().position().y > nextDropY) Drop();
}

void WoodPlatformPlacer::Drop() {
    const engine::Vector3 own = transform().position();
    // Snaps to quarter units: 1.3 becomes 5.2, rounds to 5 and lands on 1.25.
    float x = std::nearbyint(engine::Random::Range(-dropXRadius, dropXRadius) * 4) * 0.25f;
    float y = std::nearbyint((own.y + dropAbove) * 4) * 0.25f;
    if (engine::GameObject* t = woodPlatform.get()) {
        engine::GameObject* made = engine::Instantiate(*t, engine::Vector3(x, y, 0), engine::Quaternion::identity());
        // Read before GetNextDropDist overwrites it, so lastDropDist still describes the gap just
        // climbed: a fraction of 0.5 gives 3 pickups.
        if (Pickup* p = made->GetComponent<Pickup>())
            p->pickupNumber = static_cast<int>(std::nearbyint(2 + 2 * lastDropDist));
    }
    GetNextDropDist();
}

void WoodPlatformPlacer::GetNextDropDist() {
    float r = engine::Random::value();
    if (r >= 1) r = 0;
    lastDropDist = r;
    nextDropY = transform().position().y + dropPerMeterMin + (dropPerMeterMax - dropPerMeterMin) * r;
}
