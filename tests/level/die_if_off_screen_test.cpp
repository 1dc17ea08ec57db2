// An object that has fallen more than its distance behind the camera on the left removes
// itself; anything to the right stays, however far.
#include "level/small/die_if_off_screen.h"

#include "engine/render/camera.h"
#include "level_world.h"

namespace level_test {
namespace {

TEST_F(LevelWorld, AnObjectFarLeftOfTheCameraRemovesItselfAndOneFarRightStays) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({20, 0, -10});
    const struct {
        float x;
        bool stays;
    } cases[] = {{10.1f, true}, {9.9f, false}, {-100, false}, {500, true}};
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Piece");
        go->transform().SetPosition({c.x, 3, 0});
        go->AddComponent<DieIfOffScreen>();
        objects.push_back(go);
    }
    rt.Run(2);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(static_cast<bool>(objects[i]), cases[i].stays) << "at x " << cases[i].x;
}

}  // namespace
}  // namespace level_test
