#pragma once
// The one placing controller of a level (GameManager.tilePlacer): it keeps the preview of the
// selected tool, the container of every placed object and the time-slow meter, hands the
// selected tool its per-frame call after every other per-frame step, and listens for the
// level-wide keys (pause, retry, speed mode, and in debug builds play speed and free camera).
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class CursorObject;
class GameCursor;
class GameManager;
class InputManager;
class Player;
class PlayerInputs;
class TileInventory;

class BlockPlaceController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> platform;
    engine::Color previewColor{1, 1, 1, 0.6f};
    engine::Color notPlaceableColor{1, 0.2f, 0.2f, 0.6f};
    engine::Ref<engine::GameObject> preview;
    engine::Ref<CursorObject> cursorObject;
    engine::Ref<engine::SpriteRenderer> previewRenderer;
    engine::Ref<engine::GameObject> previewCollider;
    // Owned by the input manager, which outlives every level.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<engine::GameObject> blockContainer;
    bool hijacked = false;
    bool previewHidden = false;
    float speedModeCooldown = 0.25f;
    float speedModeCooldownTimer = 0.1f;
    engine::Color normalColor{0.35f, 0.85f, 1, 1};
    engine::Color slowingColor{1, 0.85f, 0.3f, 1};
    engine::Color timeBreakColor{1, 0.25f, 0.25f, 1};
    bool flicker = false;
    bool camHeld = false;
    bool timeBroke = false;
    bool useCooldownSetReady = false;
    float useCooldown = 0.25f;
    float useCooldownTimer = 0;
    float timeDecayRate = 0.35f;
    float timeRegainRate = 0.4f;
    float slowTimePercent = 1;
    float pausePercent = 0.33f;
    float timeReturn = 2;
    bool timeSlowButtonHeld = false;
    float controllerHandicap = 0.155f;
    engine::Ref<GameCursor> cursor;
    engine::Ref<TileInventory> inventory;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<InputManager> im;
    bool scrollMode = false;
    engine::Vector2 camManOffsetScrollMode;
    std::shared_ptr<engine::AudioClip> timeRunningOut;
    std::shared_ptr<engine::AudioClip> timeBreakSnd;
    float timeOutRepeatTimer = 0;

    BlockPlaceController() = default;
    BlockPlaceController(const BlockPlaceController&) = default;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // The controller step: after every per-frame step of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

    void SetPlaceableBlock(engine::GameObject* tmpl);
    void HideShowPreview(bool hide);
    void HijackCursor(CursorObject* tool);
    void UnHijackCursor();
    void ResetBlockContainer();
    void ResetBlocks();
    void ClearPreview();
    engine::GameObject* GetPreview() const { return preview.get(); }
    engine::GameObject* GetPreviewCollider() const { return previewCollider.get(); }
    CursorObject* GetCursorObject() const { return cursorObject.get(); }
    bool CheckTimeBreak() const { return timeBroke; }
    engine::Component* AddComp(std::string_view type, engine::GameObject& object);
    void HidePreviewIfTimeNormal();
    void UseCooldown();
    engine::Routine ShowMessage(std::string message, float delay);

    // Parts of the step, public for the tests that drive the meter frame by frame.
    void TimeSlow();
    void RegainTime();
    // A slow control is held this frame (mouse button with slow-on-press, Shift, left trigger,
    // right mouse button, the touch time button).
    bool SlowControlHeld() const;

  private:
    void BuildPreview(engine::GameObject& tmpl);
    void ListenForPause();
    void SpeedMode();
    void DebugStep();
    void ScrollModeStep();
    void SetBar(float meterScaleX, const engine::Color* color);
    void ColorBar(const engine::Color& color);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};
