#pragma once
// A screen wipe through the pixel-perfect renderer's screen-effect material: "_Cutoff" runs from
// 0 to 1 (out) or 1 to 0 (in) over the wipe's real time, shaped by a circle or checker mask
// ("_TransitionTex") centred on this object's place in the view ("_XPos", "_YPos").
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class CameraTransition : public engine::Component {
  public:
    // Masks: a wipe covers every pixel whose mask value (red) is below the wipe value. Empty
    // masks are generated (a circle closing on the centre, a checker closing cell by cell).
    std::shared_ptr<engine::Texture> circle;
    std::shared_ptr<engine::Texture> checker;
    bool transitioning = false;
    float timer = 0;
    float totalTime = 0;
    float timePercent = 0;
    float transitionPercent = 0;
    engine::Vector2 tDirection{0, 1};
    std::string curve;
    engine::Ref<engine::GameObject> focus;
    std::shared_ptr<engine::Material> transition;

    void Awake() override;
    void Update() override;

    void Transition(bool transitionIn, float transitionTime, engine::GameObject* _focus,
                    const std::string& transitionType = "circle",
                    const std::string& transitionCurve = "smooth", float startingPercent = 0);

    static std::shared_ptr<engine::Texture> MakeCircleMask(int width, int height);
    static std::shared_ptr<engine::Texture> MakeCheckerMask(int width, int height, int cell);

  private:
    void TakeMaterial();
};
