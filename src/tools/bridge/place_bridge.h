#pragma once
// A bridge that stands when the level starts: before its first frame the BridgeCO on the same
// object drops a stake at each of the two points (offsets from the object) and builds the
// bridge between them, as two clicks of the tool would.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class BridgeCO;

class PlaceBridge : public engine::Component {
  public:
    engine::Vector2 steakOne;
    engine::Vector2 steakTwo;
    engine::Ref<engine::GameObject> bridgePrefab;
    engine::Ref<BridgeCO> bridge;

    void Start() override;
    void BuildBridge();
};
