#pragma once
// Draws a line from one object to another; the line hides while either end is gone.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

class LineBetween : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objA;
    engine::Ref<engine::GameObject> objB;
    std::vector<engine::Vector3> linePoints{{0, 0, 0}, {0, 0, 0}};
    std::string layer = "Gameplay";
    engine::Ref<engine::LineRenderer> lr;

    void Start() override;
    void Update() override;
};
