#pragma once
// Lanterns that come to the player. The second-chance spawner makes one lantern each time the
// hero enters the bubble, at the nearest of its points lying more than `minLanternPlayerDist`
// ahead of him (the last point when none does). The flying lantern flickers for its first
// moments and turns into a carried lantern where it is clicked.
#include <vector>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class BlockPlaceController;
class GameManager;
class Player;

namespace lantern_spawn {
// The index of the point to use: the nearest one more than `minDist` to the right of `heroX`,
// else the last one; 0 for an empty list.
int ChoosePoint(const std::vector<engine::Vector2>& points, float heroX, float minDist);
}  // namespace lantern_spawn

class GiveLanturnOnSecondChance : public engine::Component {
  public:
    engine::Ref<engine::GameObject> secondChanceLanturn;
    float minLanternPlayerDist = 1;
    bool recalcSpawnPoints = false;
    std::vector<engine::Vector2> spawnPoints;
    bool alreadyMadeLanturn = false;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    GiveLanturnOnSecondChance() = default;
    GiveLanturnOnSecondChance(const GiveLanturnOnSecondChance&) = default;

    void Start() override;
    void Update() override;

    // Its own position and those of its active descendants, in hierarchy order.
    void ReadSpawnPoints();
    void MakeLanturn();
};

class GrabFlyingLanturn : public Button {
  public:
    engine::Ref<engine::GameObject> lanturn;
    engine::Ref<engine::GameObject> feathers;
    float flickerTime = 1.5f;
    engine::Ref<BlockPlaceController> bpc;

    GrabFlyingLanturn() = default;
    GrabFlyingLanturn(const GrabFlyingLanturn&) = default;

    void Start() override;
    void Update() override;
    void MouseOver() override;
    void MouseOut() override;
    void MouseDown() override;
};
