#include "enemies/enemy_links.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/game_camera.h"
#include "core/game_manager.h"
#include "engine/object/field_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/render/camera.h"

namespace enemy_links {

namespace {

// A context for plain values: they never name objects or templates.
class ValueOnly : public engine::FieldContext {
  public:
    engine::GameObject* ObjectById(const nlohmann::json&, std::string& error) override {
        error = "no objects here";
        return nullptr;
    }
    engine::GameObject* Template(const std::string&, std::string& error) override {
        error = "no templates here";
        return nullptr;
    }
};

}  // namespace

std::optional<engine::Bounds> CameraBox() {
    GameManager* gm = GameManager::Instance.get();
    if (GameCamera* cam = gm ? gm->cam.get() : nullptr) return cam->GetCamBounds2D(0);
    engine::Camera* main = engine::Camera::main();
    if (!main) return std::nullopt;
    engine::Rect r = main->worldView();
    engine::Vector2 c = r.center();
    return engine::Bounds{{c.x, c.y, 0}, {r.width / 2, r.height / 2, 0}};
}

void SetBreakable(engine::GameObject& go, bool breakable) {
    // The breakable part belongs to the tools; it is reached by its registered name so that
    // enemies don't depend on the tools being built.
    engine::Component* b = go.GetComponent("BreakableObject");
    if (!b) return;
    const engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    const engine::TypeInfo* t = reg.Of(*b);
    const engine::FieldInfo* f = t ? reg.FindField(*t, "breakable") : nullptr;
    if (!f) return;
    ValueOnly ctx;
    std::string error;
    f->read(*b, nlohmann::json(breakable), ctx, error);
}

}  // namespace enemy_links
