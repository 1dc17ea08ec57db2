#pragma once
// Moves the pointer for players on a gamepad or the keyboard: with no piece carried it steps
// through the marbles in the tube; with one carried it steps the piece cell by cell over the
// board, undoing a step that would take a block off it.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class BlockLibrary;
class GameCursor;
class GameManager;
class InputManager;
class TetrisPlayArea;

class TetrisGamepadControls : public engine::Component {
  public:
    engine::Ref<InputManager> im;
    engine::Ref<GameManager> gm;
    engine::Ref<GameCursor> cursor;
    engine::Ref<BlockLibrary> bl;
    engine::Ref<TetrisPlayArea> playArea;
    engine::Vector2 playAreaCenter;
    std::shared_ptr<engine::AudioClip> grabLocMoveSound;
    std::vector<engine::Vector2> grabLocations{{2.65f, -1.25f}, {2.65f, -0.25f}, {2.65f, 1}, {2.65f, 2}};
    int currentGrabLocation = 0;
    bool grabMode = false;
    float cursorTickTime = 0.9f;
    float cursorTickTimer = 0;
    engine::Vector2 lastPos;

    void Start() override;
    void LateUpdate() override;

    void MoveGrabCursor(int dir);
    void SetCursorWithBlockPos();
    void MoveCursor(engine::Vector2 dir);
    bool ButtonDown(bool buttonDown) const { return buttonDown && cursorTickTimer <= 0; }

  private:
    bool carrying_ = false;
    bool entered_ = false;
};
