#pragma once
// The cannon and critter tests' world: the level services, the enemies' types, the shipped
// templates made at a point, a camera rectangle the test sets, and fixed 60 Hz frames.
#include <string>

#include "core/helpers/register_core_helper_types.h"
#include "enemies/register_enemy_types.h"
#include "engine/particles/particle_types.h"
#include "engine/object/world.h"
#include "level_world.h"

namespace level_test {

class CannonsWorld : public LevelWorld {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    CannonsWorld() {
        RegisterEnemyTypes();
        RegisterCoreHelperTypes();  // the effects that end themselves
        engine::RegisterParticleTypes();
        StartServices();
        LookAt({-1000, -1000});
    }
    ~CannonsWorld() override { engine::Time::timeScale = 1; }

    engine::GameObject* Make(const std::string& tmpl, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(tmpl, error);
        EXPECT_NE(t, nullptr) << error;
        if (!t) return nullptr;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0});
    }
    template <class T>
    T* Make(const std::string& tmpl, Vector2 at) {
        engine::GameObject* go = Make(tmpl, at);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // The game camera's rectangle: 10 by 6 units round `centre`.
    void LookAt(Vector2 centre) {
        cam->transform().SetPosition({centre.x, centre.y, -10});
        cam->cameraBounds = {{centre.x, centre.y, 0}, {5, 3, 0}};
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kFrame);
    }
    // Frames until `done` holds; false after `maxFrames`.
    template <class F>
    bool FramesUntil(F&& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            rt.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    // Live objects whose name begins with `name` ("Cannon Bang" counts its clones).
    static std::vector<engine::GameObject*> Live(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->destroyRequested() && !go->isTemplate() && go->name.rfind(name, 0) == 0)
                out.push_back(go);
        return out;
    }
};

}  // namespace level_test
