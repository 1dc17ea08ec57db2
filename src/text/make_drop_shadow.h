#pragma once
// Gives a text mesh a shadow or an outline: copies of the text in the shadow colour one pixel
// away (below and to the right, or on all eight sides), remade whenever the text changes.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class MakeDropShadow : public engine::Component {
  public:
    bool remakeShadow = false;
    engine::Color fontColor = engine::Color::white();
    engine::Color shadowColor = engine::Color::black();
    engine::Color otherColor{1, 0.92f, 0.016f, 1};  // yellow
    engine::Color otherColor2 = engine::Color::black();
    bool surrounded = false;
    bool upperOffset = false;
    bool extraDrop = false;
    bool father = true;
    std::string currentText;
    int waitTic = 1;
    std::vector<engine::Ref<engine::GameObject>> shadow;
    // Offsets in pixels.
    std::vector<engine::Vector2> drops{{0, -1}, {1, -1}, {1, 0}};
    std::vector<engine::Vector2> surround{{1, -1}, {0, -1}, {1, 1},  {-1, -1},
                                          {-1, 1}, {0, 1},  {1, 0}, {-1, 0}};
    std::vector<engine::Vector2> shadowLoc;
    engine::Ref<engine::TextMesh> text;

    void Start() override;
    void LateUpdate() override;
    void MakeShadow();

  private:
    void Copy(engine::Vector2 offsetPx, engine::Color colour, int order);
};
