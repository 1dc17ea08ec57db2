#pragma once
// The title scene's pieces: the title music, the press-to-start prompt that slides away with a
// white flash and hands the screen to the save slots, the blinking prompt text, the hero's jump
// onto the title, the ways-to-play screen of a first start, and the loaders that pick a
// language's logo, animated text or object with the English one as fallback.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
class Animator;
}  // namespace engine

class EraseSlot;
class GameCursor;
class GameManager;
class InputManager;
class PlayerInputs;
class SaveSlot;
class SinY;

class TitleScreen : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> titleMusic;
    engine::Ref<GameManager> gm;

    void Start() override;
};

class WhiteFlash : public engine::Component {
  public:
    bool flashing = false;
    float flashTime = 0.33f;
    engine::Color clear{1, 1, 1, 0};
    engine::Color white{1, 1, 1, 0.7f};
    float totalFlashTime = 0;
    engine::Ref<engine::SpriteRenderer> sr;
    bool unscaledTime = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Flash();
    void SetSize();
};

class ClickToStart : public engine::Component {
  public:
    float move = -13;
    float waitTime = 2;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;
    engine::Ref<WhiteFlash> whiteFlash;
    std::shared_ptr<engine::AudioClip> click;
    std::vector<engine::Ref<SaveSlot>> slots;
    engine::Ref<EraseSlot> eraseSlot;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;

  private:
    bool AnyPress();
    void PointAtFirstSlot();
};

class RemoveClickToStart : public engine::Component {
  public:
    bool inverse = false;  // shown only outside mouse mode
    bool hidden = false;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void Hide();
    void Show();
};

class BlinkingText : public engine::Component {
  public:
    float timeA = 0.2f;  // seconds out of view
    float timeB = 0.2f;  // seconds in place
    float preAppearTime = 2;
    float dist = 3;
    float timer = 0;
    float dir = -1;

    void Start() override;
    void Update() override;
    void Blink();
};

class FuzzleJumpEntrance : public engine::Component {
  public:
    float totalTime = 1;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float initalDelay = 0;
    engine::Ref<SinY> sinY;
    float time = 0;
    bool done = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The vertical curve: overshoots the end height and settles on it at 1.
    static float EaseOutBack(float x);
    static float EaseInOutBack(float x);
    static float EaseInOutBack2(float x);
};

class WaysToPlayScreen : public engine::Component {
  public:
    std::string titleScene = "Title Screen";
    float noInterractTimer = 2;
    bool transitioning = false;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCursor> cursor;
    engine::Ref<InputManager> im;
    PlayerInputs* playerInputs = nullptr;

    void Start() override;
    void Update() override;
    void GoToScene();
};

class GetLocalizedAnimation : public engine::Component {
  public:
    std::string LocalizedAnimName = "Get_Ready_Text";
    engine::Ref<engine::Animator> anim;

    void Start() override { LoadLocalizedGetReady(); }
    void LoadLocalizedGetReady();
};

class GetLocalizedLogo : public engine::Component {
  public:
    void Start() override { LoadLocalizedLogo(); }
    void LoadLocalizedLogo();
};

class GetLocalizedObject : public engine::Component {
  public:
    std::string LocalizedObjName = "Get_Ready_Text";

    void Start() override { LoadLocalizedGetReady(); }
    void LoadLocalizedGetReady();
};
