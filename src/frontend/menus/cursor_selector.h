#pragma once
// Gamepad and keyboard navigation of one menu: after each frame it moves the shared pointer to
// one of a fixed list of positions (one per row, in one or two columns), so the entries simply
// see the pointer arrive. Up and down repeat while held (first after 0.3 s, then every 0.06 s)
// and wrap; left and right change the column. In mouse mode it leaves the pointer to the mouse,
// in touch mode it does nothing. A menu opened while the mouse was not in use (by the keyboard
// or the pad, or before any input) starts on its first row; a D-pad press while the mouse is in
// use steps on from the row nearest the pointer.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameCamera;
class GameCursor;
class GameManager;
class GameMessage;
class PlayerInputs;

// Stick directions beyond the margin, this frame and the last.
struct StickControls {
    bool RSU = false, LSU = false, RSD = false, LSD = false;
    bool RSR = false, LSR = false, RSL = false, LSL = false;
    bool RSUlast = false, LSUlast = false, RSDlast = false, LSDlast = false;
    bool RSRlast = false, LSRlast = false, RSLlast = false, LSLlast = false;

    void CopyToLast();
};

class CursorSelector : public engine::Component {
  public:
    std::vector<engine::Vector2> selectorLocs;
    std::vector<engine::Vector2> selectorLocsCol2;
    std::vector<engine::Vector2> selectorLocsConsole;
    std::vector<engine::Vector2> selectorLocsAndroid;
    bool hideCursor = true;
    std::shared_ptr<engine::AnimationClip> uniqueFakeCursor;
    float fakeCursorInitalHideTime = 0.25f;
    engine::Ref<engine::SpriteRenderer> fakeCursorSr;
    engine::Ref<engine::GameObject> fakeCursor;
    std::shared_ptr<engine::AudioClip> moveSound;
    engine::Ref<GameMessage> gameMessage;
    bool wasMotionControls = false;
    StickControls stick;
    int selected = 0;
    int col = 0;
    float nextTimer = 0;
    float nextTime = 0.06f;
    float initalMultiplier = 5;
    engine::Ref<GameCursor> gameCursor;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<GameManager> gm;
    engine::Ref<GameCamera> cam;
    bool tutorialSlectionChange = false;
    int numItemsWhenTutorial = 0;
    bool disableIfOffscreen = false;
    bool wasOffScreen = false;
    float stickMargin = 0.4f;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetupConsoleVersion();
    void MakeFakeCursor();
    void GetStickData();
    bool GetStickJustPressed(const std::string& dir) const;
    bool GetStickHeld(const std::string& dir) const;
    void Down();
    void Up();
    void ChangeCol(int changeTo);
    engine::Vector2 GetCurrentLoc() const;

  private:
    void ShowPointer();
    void HidePointer();
    void ShowFake(bool shown);
    bool HasCol2(int row) const { return row >= 0 && row < static_cast<int>(selectorLocsCol2.size()); }
    // The row and column whose position lies nearest to `point`, where the pointer was.
    void SelectNearest(engine::Vector2 at, engine::Vector2 point);

    bool opened_ = false;      // the menu has had its first step
    bool mouseDrove_ = false;  // the mouse had the pointer in the last step
};
