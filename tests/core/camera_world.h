#pragma once
// A runtime with the game manager, the input manager and the touch-finger service, and a main
// camera carrying the game camera, the pixel-perfect output and the shake, on the Null renderer
// and a fake display (1920 x 1080 unless a test says otherwise). A stand-in hero feeds the
// camera's link.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/game_camera.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/camera/register_core_camera_types.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "core/save/save_screen_seams.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "input_world.h"

// What the camera reads of the hero; tests move it and set its facing, state and footing.
class FakeHero : public engine::Component {
  public:
    static inline engine::Ref<FakeHero> Instance;
    float facing = 1;
    std::string state = "walk";
    bool grounded = true;
    void Awake() override { Instance = this; }
};

struct CameraWorld : InputWorld {
    CameraWorld() {
        engine::RegisterPhysicsTypes();
        RegisterCoreCameraTypes();
        engine::TypeRegistry::Get().Register<FakeHero>("FakeHero");
        rt.GetSystem<engine::RenderSystem>().RecordNullDraws(true);
        heroLink.view = [] {
            HeroView h;
            if (FakeHero* f = FakeHero::Instance.get()) {
                h.object = &f->gameObject();
                h.position = f->transform().position();
                h.facing = f->facing;
                h.state = f->state;
                h.grounded = f->grounded;
            }
            return h;
        };
    }
    ~CameraWorld() { SaveScreenSeams::Reset(); }

    static std::string CameraObject(const std::string& gameCameraFields = "{}",
                                    const std::string& rendererFields = "{}") {
        return R"({"id": 100, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                   "components": [{"type": "Camera"},
                                  {"type": "GameCamera", "fields": )" +
               gameCameraFields + R"(},
                                  {"type": "PixelPerfectRenderer", "fields": )" +
               rendererFields + R"(},
                                  {"type": "CameraShake"}]})";
    }
    static std::string InputObjects() {
        return R"({"name": "Input", "components": [{"type": "InputManager"},
                                                   {"type": "MultiTouchManager"}]})";
    }

    // The game manager, the input objects, then `objects`.
    // The tests set the renderer's size and the effect material's values themselves, as the
    // scene transitions would, so the transitions' own per-frame writes are held off.
    GameManager* StartScene(const std::string& objects) {
        GameManager* gm = StartGame(InputObjects() + (objects.empty() ? "" : ", " + objects));
        if (gm && gm->transitions) gm->transitions->SetEnabled(false);
        return gm;
    }

    static engine::GameObject* FindObject(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == name && !go->isTemplate() && !go->destroyRequested()) return go;
        return nullptr;
    }

    GameCamera& cam() { return *GameManager::Instance->cam; }
    PixelPerfectRenderer& ppr() { return *PixelPerfectRenderer::Main(); }
    engine::NullRenderer& null() { return *rt.GetSystem<engine::RenderSystem>().nullRenderer(); }
};
