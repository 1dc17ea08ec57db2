#pragma once
// Two wall pieces of the shaft stacked one above the other that leapfrog as the hero (or, once
// he has fallen behind, the camera) climbs or sinks, so the walls never end.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class GameCamera;
class Player;

class InfiniteVerticalScrollWalls : public engine::Component {
  public:
    engine::Ref<engine::GameObject> wallsA, wallsB;
    float wallHeight = 16;
    engine::Ref<engine::GameObject> current, other;
    engine::Ref<engine::GameObject> tracker;
    engine::Ref<Player> player;
    engine::Ref<GameCamera> cam;

    InfiniteVerticalScrollWalls() = default;
    InfiniteVerticalScrollWalls(const InfiniteVerticalScrollWalls&) = default;

    void Start() override;
    void Update() override;
    void ChooseTracker();
};
