#pragma once
// One icon of the tool bar: the tool's picture and, under it, its small count.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
}

class PickupNumbers;

class TileIcon : public engine::Component {
  public:
    engine::Ref<PickupNumbers> number;

    TileIcon() = default;
    TileIcon(const TileIcon&) = default;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
};
