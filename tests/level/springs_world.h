#pragma once
// The level world with the shipped templates of the springs, the bouncers and the horns: the
// tool and text types they carry registered, a camera that sees 20 x 12 units round the
// origin and ground whose top is y = 0.
#include <string>

#include "enemies/register_enemy_types.h"
#include "engine/scene/runtime.h"
#include "level_world.h"
#include "text/register_text_types.h"
#include "tools/register_tool_types.h"

namespace level_test {

class SpringsWorld : public LevelWorld {
  protected:
    SpringsWorld() {
        RegisterToolTypes();  // the spring and the horn are tools
        RegisterTextTypes();  // blasts and effects remove themselves with a timer
        RegisterEnemyTypes();
    }

    void SetUp() override {
        StartServices();
        cam->cameraBounds = {{0, 0, 0}, {10, 6, 0}};
        Ground({-20, -1}, {20, 0});
    }

    // A copy of the template at `path` standing at `at`.
    static engine::GameObject* Copy(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = engine::Runtime::Current().loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3(at.x, at.y, 0)) : nullptr;
    }

    template <class T>
    static T* CopyOf(const std::string& path, Vector2 at) {
        engine::GameObject* go = Copy(path, at);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace level_test
