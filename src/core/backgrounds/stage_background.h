#pragma once
// One background layer of the level on a copy of "Prefabs/Level_Background" under the game
// camera, filling the view. It scrolls its texture through the material's "_xOffset" and
// "_yOffset": by time alone, or with the camera's movement (parallax) and optionally by time too.
#include <memory>
#include <string>

#include "core/camera/camera_background_layer.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class StageBackground : public engine::Component, public CameraBackgroundLayer {
  public:
    static constexpr const char* kTemplate = "Prefabs/Level_Background";

    float xScroll = 0;
    float yScroll = 0;
    float elapsedScaledTime = 0;
    bool setupComplete = false;
    bool scrollWithCamera = false;
    bool autoScroll = false;
    engine::Vector2 totalCamScroll;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;

    void Update() override;

    void SetBackground(std::shared_ptr<engine::Sprite> sprite, float _xScroll, float _yScroll,
                       std::shared_ptr<engine::AnimationClip> clip,
                       std::shared_ptr<engine::Material> bgMaterial, bool _scrollWithCam,
                       bool _autoScroll, int order, const std::string& _layer,
                       const std::string& _behaviour);
    void GetRefs();
    void ScaleBG();
    void CamUpdate(engine::Vector2 moveAmount) override;
    // Adds a component of the class named aType to go; null (logged) for an unknown name.
    static engine::Component* AddSpell(const std::string& aType, engine::GameObject& go);
};
