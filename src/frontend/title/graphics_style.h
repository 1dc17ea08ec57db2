#pragma once
// "Choose Graphics Scene": two radio buttons for smoothed or sharp pixels (the d-pad switches
// them too, and step the pointer onto the one chosen) and the OK button that shows after a wait, at
// once after a choice, and enters the next scene once.
#include <memory>
#include <string>

#include "core/cursor/button.h"
#include "core/input/pointer_steps.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class GameManager;
class ChooseGraphicStyleButton;

class ChooseGraphicStyleSmooth : public Button, public PointerTarget {
  public:
    engine::Ref<ChooseGraphicStyleSmooth> otherButton;
    engine::Ref<ChooseGraphicStyleButton> okButton;
    std::shared_ptr<engine::Sprite> disabledSprite;
    std::shared_ptr<engine::Sprite> disabledSpriteDown;
    std::shared_ptr<engine::Sprite> enabledSprite;
    std::shared_ptr<engine::Sprite> enabledSpriteDown;
    bool smoothing = false;
    std::shared_ptr<engine::AudioClip> selectSound;
    std::shared_ptr<engine::AudioClip> mouseDownSound;
    bool loading = false;
    engine::Ref<GameManager> gm;
    bool disabled = false;
    bool initilized = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void MouseDown() override;
    void ButtonActivate() override;
    void EnableButton();
    void DisableButton();
    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;

  private:
    void Look(const std::shared_ptr<engine::Sprite>& upSprite,
              const std::shared_ptr<engine::Sprite>& downSprite);
};

class ChooseGraphicStyleButton : public Button, public PointerTarget {
  public:
    float waitToAppear = 2;  // real seconds
    bool showing = false;
    float timer = 0;
    std::string goToScene;  // the full game's; the demo edition enters its own map
    bool loading = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void ButtonActivate() override { LoadLevel(); }
    void EndTimer() { timer = waitToAppear + 1; }
    void LoadLevel();
    // Stepped onto once it shows.
    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;
};
