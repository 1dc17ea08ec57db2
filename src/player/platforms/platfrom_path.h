#pragma once
// Shows a moving platform's route: a dotted line of sprites along its waypoints, or a thin line
// through them, and for a platform on a circle a chain of links from the centre to the platform
// with an anchor at the centre. It only draws; the platform's movement is its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
class Transform;
}  // namespace engine

class PlatformController;

class PlatfromPath : public engine::Component {
  public:
    bool drawPath = false;
    bool useLineRenderer = false;
    std::shared_ptr<engine::Material> lineRendererMat;
    std::shared_ptr<engine::Sprite> pathSprite;
    float dotSpacing = 0.2f;
    std::string pathSportLayer = "Tiles";
    int pathSortIndex = 5;
    bool drawChain = false;
    std::shared_ptr<engine::Sprite> linkSprite;
    float chainSpacing = 0.4f;
    std::string chainSportLayer = "Gameplay";
    int chainSortIndex = 10;
    std::shared_ptr<engine::Sprite> attachSprite;
    engine::Ref<engine::GameObject> pathContainer;
    std::vector<engine::Ref<engine::GameObject>> chain;  // from the centre outwards
    std::vector<engine::Ref<engine::GameObject>> dots;
    engine::Ref<PlatformController> platform;

    PlatfromPath() = default;
    PlatfromPath(const PlatfromPath&) = default;

    void Start() override;
    void LateUpdate() override;

    void AddPathPt(engine::Vector2 dotPos, engine::GameObject& pt);
    void DrawLineRendererPath();
    void BuildPath();
    void BuildChain();
    void PositionChain();
};
