/*
 * Steers the menu cursor by d-pad or stick, so that the piece, which follows the cursor, can be
 * played without a pointer. LateUpdate has two states: with no active piece it steps through the
 * grab locations, and with one it walks lastPos over the board cell by cell. entered_ and
 * carrying_ remember the last state, so that each change starts from a known place.
 */
#include "minigames/blocks/tetris_gamepad_controls.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block_group.h"
#include "minigames/blocks/tetris_play_area.h"

void TetrisGamepadControls::Start() {
    im = InputManager::Instance;
    gm = GameManager::Instance;
    cursor = GameCursor::Instance;
    bl = BlockLibrary::Instance;
    if (!playArea) playArea = TetrisPlayArea::Instance;
    if (const TetrisPlayArea* area = playArea.get()) {
        const engine::Vector3 p = area->transform().position();
        // Cells are half a unit wide, so half the board is a quarter of its cell count: 10 by 20
        // cells give 2.5 and 5.
        playAreaCenter = engine::Vector2{p.x, p.y} +
                         engine::Vector2{static_cast<float>(area->width),
                                         static_cast<float>(area->height)} * 0.25f -
                         area->startPosOffset;
    }
}

void TetrisGamepadControls::LateUpdate() {
    BlockLibrary* lib = bl.get();
    GameCursor* c = cursor.get();
    const GameManager* g = gm.get();
    InputManager* in = im.get();
    const PlayerInputs* p = in ? in->playerInputs.get() : nullptr;
    if (!lib || !c || !p || !lib->gameStarted) return;
    if (c->IsMouseMode() || c->touchMode || (g && g->touchMode)) {
        // Forgetting the state makes a return to the pad start afresh, at the first grab location
        // or the board's centre.
        entered_ = false;
        return;
    }
    if (g && g->motionControlMode && g->currentSwitchPlayMode == GameManager::SwitchPlayMode::docked &&
        g->platform != "pc")
        return;
    cursorTickTimer -= engine::Time::deltaTime;
    const engine::Vector2 stick = p->LeftStick.Value();
    const auto dir = [&](const InputPlayerAction& pad, bool stickWay) {
        // A fresh d-pad press counts at once; a held pad, or a stick pushed past 0.2, has to pass
        // ButtonDown.
        return pad.WasPressed() || ButtonDown(pad.IsPressed() || stickWay);
    };
    const bool up = dir(p->DpadUp, stick.y > 0.2f), down = dir(p->DpadDown, stick.y < -0.2f);
    const bool right = dir(p->DpadRight, stick.x > 0.2f), left = dir(p->DpadLeft, stick.x < -0.2f);
    TetrisBlockGroup* piece = lib->activeGroup.get();
    if (!piece) {
        // The grab cursor returns to the first location on entry and again after a piece has left
        // the hand.
        if (!entered_ || carrying_) {
            currentGrabLocation = 0;
            grabMode = true;
        }
        entered_ = true;
        carrying_ = false;
        if (currentGrabLocation >= 0 && static_cast<size_t>(currentGrabLocation) < grabLocations.size())
            c->SetMenuCursorPos(grabLocations[static_cast<size_t>(currentGrabLocation)]);
        if (up)
            MoveGrabCursor(1);
        else if (down)
            MoveGrabCursor(-1);
        return;
    }
    // A newly taken piece starts from the centre of the board.
    if (!entered_ || !carrying_) {
        grabMode = false;
        lastPos = playAreaCenter;
    }
    entered_ = true;
    carrying_ = true;
    // Set every frame, since a turn can change shapeOffset while lastPos stays the same.
    SetCursorWithBlockPos();
    // Each direction is tried on its own, so on a diagonal push one axis can still move when the
    // other is refused.
    if (up) MoveCursor({0, 1});
    if (down) MoveCursor({0, -1});
    if (right) MoveCursor({1, 0});
    if (left) MoveCursor({-1, 0});
}

void TetrisGamepadControls::MoveGrabCursor(int dir) {
    cursorTickTimer = cursorTickTime;
    const BlockLibrary* lib = bl.get();
    const int inTube = lib ? static_cast<int>(lib->marbles.size()) : 0;
    currentGrabLocation += dir;
    // Wraps within the first four marbles, or fewer if the tube holds fewer. With three marbles,
    // up from 2 goes to 0 and down from 0 goes to 2; an empty tube always gives 0.
    if (currentGrabLocation > 3 || currentGrabLocation >= inTube) currentGrabLocation = 0;
    if (currentGrabLocation < 0) currentGrabLocation = std::max(0, std::min(3, inTube - 1));
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(grabLocMoveSound, 1, 0, 0, 1, false, -1, false);
}

void TetrisGamepadControls::SetCursorWithBlockPos() {
    const BlockLibrary* lib = bl.get();
    const TetrisBlockGroup* piece = lib ? lib->activeGroup.get() : nullptr;
    const engine::Vector2 offset = piece ? piece->shapeOffset : engine::Vector2{};
    // SnapBlocks subtracts the same shapeOffset again, so the cell it looks up depends on lastPos
    // and not on the shape's size. For a piece 2 wide and 1 high, lastPos (1, 1) puts the cursor
    // at (1.5, 1.25).
    if (GameCursor* c = cursor.get()) c->SetMenuCursorPos(lastPos + offset + engine::Vector2{0.25f, 0.25f});
}

void TetrisGamepadControls::MoveCursor(engine::Vector2 dir) {
    cursorTickTimer = cursorTickTime;
    const engine::Vector2 step = dir * 0.5f;
    // The step of one cell is taken on trial and undone below if the piece would not fit. The
    // repeat timer restarts even for a refused step.
    lastPos = lastPos + step;
    const BlockLibrary* lib = bl.get();
    const TetrisBlockGroup* piece = lib ? lib->activeGroup.get() : nullptr;
    const TetrisPlayArea* area = playArea.get();
    bool stands = piece && area;
    if (stands) {
        const engine::Vector2 out = piece->GetOutsideBoundsDelta(step);
        const float rowCentre = area->startPt.y + area->GetPlace(lastPos).y * 0.5f;
        // The 0.01 allows for float noise in the correction. The height must also stay within half
        // a unit of its row's centre: with startPt.y at 0, row 3 is centred on 1.5 and allows 1.0
        // to 2.0.
        stands = std::fabs(out.x) < 0.01f && std::fabs(out.y) < 0.01f &&
                 std::fabs(lastPos.y - rowCentre) <= 0.5f;
    }
    if (!stands) {
        lastPos = lastPos - step;
        return;
    }
    SetCursorWithBlockPos();
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(grabLocMoveSound, 1, 0, 0, 1.2f, false, -1, false);
}
