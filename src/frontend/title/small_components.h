#pragma once
// Small pieces scenes attach to objects: the store, wishlist and social link buttons; objects
// removed, hidden or shifted by edition, build, debug mode, mouse mode or tutorial; and movers
// that rotate, swing or pulse an object.
#include <string>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class GameManager;

// The deployment's links, from "settings/links.json" ({"socialPage": ..., "storePage": ...}):
// the http or https link under `key`, else empty. A file that is not such an object, or a value
// that is not such a link, is logged as an error naming the file and the key.
std::string LinkSetting(const std::string& key);

// A link button works only while the game is not paused, so a menu over it holds it. One whose
// link the deployment leaves empty removes itself when created: a button that opens nothing
// is not shown.
class LinkButton : public Button {
  public:
    void Awake() override;
    void Update() override;
    void ButtonActivate() override;

  protected:
    // The setting that holds the link; null for a button that opens none.
    virtual const char* LinkKey() const { return nullptr; }
};

class EShopButton : public LinkButton {};

class TwitterButton : public LinkButton {
  protected:
    const char* LinkKey() const override { return "socialPage"; }
};

class WishlistButton : public LinkButton {
  protected:
    const char* LinkKey() const override { return "storePage"; }
};

class DebugModeWarning : public engine::Component {
  public:
    void Start() override;
};

class DontShowIfProduction : public engine::Component {
  public:
    void Awake() override;
};

class HideShowIfCursorMode : public engine::Component {
  public:
    bool hideIfMouse = true;
    bool hidden = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
};

// A prompt that names the keyboard's keys while the keyboard was the device last used: the
// GameText on the same object shows `keyboardKey`'s text then, its own key's otherwise.
class KeyboardPromptText : public engine::Component {
  public:
    std::string keyboardKey;

    void Start() override;
    void Update() override;

  private:
    std::string padKey_;
    std::string shownKey_;
};

// Hides the HUD and sets the grid while it is on. Switched off (its scene left), it hands back
// what it changed and nobody has changed since, so the player's HUD and grid choices come back.
class AutoHideHud : public engine::Component {
  public:
    bool showGrid = true;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool applied_ = false;
    bool hideHudBefore_ = false;
    bool showGridBefore_ = false;
};

class MaskMimicsSR : public engine::Component {
  public:
    engine::Ref<engine::SpriteMask> mask;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override { MakeSame(); }
    void Update() override { MakeSame(); }
    void MakeSame();
};

class RemoveOnTutorial : public engine::Component {
  public:
    bool moveInstead = false;
    engine::Vector2 moveAmount;
    engine::Vector2 demoAmount;

    void Start() override;
};

class Rotate : public engine::Component {
  public:
    float roation = 0;  // degrees
    float speed = 5;    // degrees a second
    bool useUnscaledTime = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
};

class SinRotate : public engine::Component {
  public:
    float initialRot = 0;
    float rotAmmount = 0;
    float frequency = 5;
    float sinTime = 0;
    bool useUnscaledTime = false;
    bool debug = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    float SinWave() const;
};

class SinScale : public engine::Component {
  public:
    float frequency = 5;
    float sinTime = 0;
    bool useUnscaledTime = false;
    float maxScale = 1;
    float minScale = 0.75f;
    bool debug = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    float SinWave() const;
};
