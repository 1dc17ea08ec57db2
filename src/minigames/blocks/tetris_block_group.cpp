/*
 * Runs a piece from the drawing of its colours to its drop on the board. While the piece is
 * carried, Update moves it to the pointer, snaps the blocks to cells, checks those cells and then
 * looks for a turn or a release. The ghosts move rigidly with the piece and hold its true layout,
 * while the blocks are shifted away from it to fit the grid. SnapBlocks and Rotate therefore start
 * from the ghosts, and both pair ghosts with blocks by index. Place detaches the blocks before the
 * piece destroys itself.
 */
#include "minigames/blocks/tetris_block_group.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block.h"
#include "minigames/blocks/tetris_play_area.h"
#include "minigames/blocks/tetris_touch_rotate_button.h"

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

// ---------------------------------------------------------------- ghost cells

void TetrisGhostBlock::LateUpdate() {
    // The piece's turn also tilts its ghosts, so each is set upright again. An angle just under
    // 360 counts as upright too, and loc is recorded on frames that need no correction.
    if (std::fabs(transform().eulerAngles().z) > 0.01f &&
        std::fabs(transform().eulerAngles().z - 360) > 0.01f)
        transform().SetRotation(engine::Quaternion::identity());
    else
        loc = Flat(transform().position());
    // ShowTrueblock sets hideIn to 1, which survives one LateUpdate. The next one hides the sprite
    // unless it was shown again, so a caller must repeat the call every frame.
    if (hideIn <= 0) HideTrueblock();
    --hideIn;
}

void TetrisGhostBlock::BuildTrueblock(const std::shared_ptr<engine::Sprite>& trueBlockSprite) {
    engine::GameObject* go = engine::World::Current().CreateObject("True Block");
    go->transform().SetParent(&transform(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = trueBlockSprite;
    r->sortingLayerName = "Hud";
    r->sortingOrder = -1;
    trueBlockSR = r;
    go->SetActive(false);
}

void TetrisGhostBlock::ShowTrueblock() {
    if (engine::SpriteRenderer* r = trueBlockSR.get()) r->gameObject().SetActive(true);
    hideIn = 1;
}

void TetrisGhostBlock::HideTrueblock() {
    if (engine::SpriteRenderer* r = trueBlockSR.get()) r->gameObject().SetActive(false);
}

// ---------------------------------------------------------------- the piece

void TetrisBlockGroup::FetchReferences() {
    // Each reference is looked up while it is still empty, so repeated calls are cheap and pick up
    // an instance that appears late. The input manager must come before playerInputs, which is
    // read from it.
    if (!cursor) cursor = GameCursor::Instance;
    if (!im) im = InputManager::Instance;
    if (!playerInputs && im) playerInputs = im->playerInputs.get();
    if (!playArea) playArea = TetrisPlayArea::Instance;
    if (!gm) gm = GameManager::Instance;
    if (!blockLibrary) blockLibrary = BlockLibrary::Instance;
    if (!ttrb) ttrb = TetrisTouchRotateButton::Instance;
}

void TetrisBlockGroup::Start() {
    FetchReferences();
    // ActivateBlock may have built the shape before Start runs; a second draw would change the
    // colours.
    if (!shapeBuilt) ChooseBricks();
}

bool TetrisBlockGroup::Carried() const {
    const BlockLibrary* lib = blockLibrary.get();
    // The exact comparison with 1 works because ActivateBlock assigns exactly 1 to the scale.
    return lib && lib->activeGroup.get() == this && transform().localScale().x == 1;
}

// Draws a small palette first, then gives each block a colour from it. With two draws of 3 and 5
// the blocks mix those two colours; draws may repeat, so 3 and 3 gives a piece of one colour. The
// local positions are saved for DeactivateBlock.
void TetrisBlockGroup::ChooseBricks() {
    std::vector<int> drawn;
    for (int i = 0; i < possibleColors; ++i) drawn.push_back(engine::Random::Range(0, totalColors));
    originalBlockPos.clear();
    for (const auto& ref : blocks) {
        TetrisBlock* b = ref.get();
        if (!b) continue;
        if (!drawn.empty())
            b->blockType = drawn[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(drawn.size())))];
        b->wild = engine::Random::value() < wildChance;
        b->MakeBlockArt();
        const engine::Vector3 p = b->transform().localPosition();
        originalBlockPos.push_back({p.x, p.y});
    }
    shapeBuilt = true;
    MakeGhostBlocks();
    SetShapeWidthAndHeight();
}

void TetrisBlockGroup::MakeGhostBlocks() {
    // A shrunk piece gets no ghosts here; ActivateBlock calls again once the scale is 1.
    if (transform().localScale().x != 1) return;
    // Old ghosts go first, since ActivateBlock can reach this twice in one call: through
    // ChooseBricks and directly.
    for (auto& g : ghostBlocks)
        if (TetrisGhostBlock* ghost = g.get()) engine::Destroy(&ghost->gameObject());
    ghostBlocks.clear();
    for (const auto& ref : blocks) {
        TetrisBlock* b = ref.get();
        if (!b) continue;
        b->Held();
        engine::GameObject* go = engine::World::Current().CreateObject("Ghost Block");
        go->transform().SetParent(&transform(), false);
        go->transform().SetLocalPosition(b->transform().localPosition());
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = ghostBlockSprite;
        r->sortingLayerName = "Hud";
        auto* ghost = go->AddComponent<TetrisGhostBlock>();
        const engine::SpriteRenderer* own = b->sr.get();
        ghost->BuildTrueblock(own ? own->sprite : nullptr);
        ghostBlocks.emplace_back(ghost);
    }
}

void TetrisBlockGroup::SetShapeWidthAndHeight() {
    // An odd number of quarter turns swaps width and height: 270 degrees is three quarters, so a 3
    // by 2 shape counts as 2 by 3. The sign of the turn makes no difference.
    const int quarters = static_cast<int>(std::lround(std::fabs(goalRot) / 90));
    if (quarters % 2 == 0) {
        _shapeHeight = shapeHeight;
        _shapeWidth = shapeWidth;
    } else {
        _shapeHeight = shapeWidth;
        _shapeWidth = shapeHeight;
    }
}

// The scale must be set before the ghosts are made, because MakeGhostBlocks returns at any other
// scale. References are fetched here as Start may not have run yet.
void TetrisBlockGroup::ActivateBlock() {
    FetchReferences();
    transform().SetParent(nullptr, true);
    transform().SetLocalScale({1, 1, 1});
    if (BlockLibrary* lib = blockLibrary.get()) lib->activeGroup = this;
    if (!shapeBuilt) ChooseBricks();
    MakeGhostBlocks();
    SetShapeWidthAndHeight();
}

// Undoes the carrying: the ghosts go and the blocks return from their snapped places to the
// authored layout. The library's active piece and the scale are left as they are.
void TetrisBlockGroup::DeactivateBlock() {
    for (auto& g : ghostBlocks)
        if (TetrisGhostBlock* ghost = g.get()) engine::Destroy(&ghost->gameObject());
    ghostBlocks.clear();
    for (size_t i = 0; i < blocks.size(); ++i) {
        TetrisBlock* b = blocks[i].get();
        if (!b) continue;
        if (i < originalBlockPos.size())
            b->transform().SetLocalPosition({originalBlockPos[i].x, originalBlockPos[i].y, 0});
        b->ValidPlacement();
    }
    // Makes the next pick-up ignore the release of its own press.
    newBlock = true;
}

void TetrisBlockGroup::GameOver() { engine::Destroy(&gameObject()); }

int TetrisBlockGroup::TurnRequest() const {
    bool plus = false, minus = false;
    if (const PlayerInputs* in = playerInputs) {
        plus = in->RightBumper.WasPressed() || in->RightClick.WasPressed() ||
               in->XButton.WasPressed() || in->X.WasPressed();
        minus = in->LeftBumper.WasPressed() || in->LeftTrigger.WasPressed() ||
                in->YButton.WasPressed() || in->Z.WasPressed();
    }
    if (const TetrisTouchRotateButton* b = ttrb.get(); b && b->justReleased) plus = true;
    return minus ? -1 : (plus ? 1 : 0);
}

void TetrisBlockGroup::Update() {
    FetchReferences();
    GameManager* g = gm.get();
    if (g && g->pause) return;
    BlockLibrary* lib = blockLibrary.get();
    if (lib && lib->gameOver && Carried()) {
        GameOver();
        return;
    }
    if (!shapeBuilt || !Carried()) return;
    TetrisPlayArea* area = playArea.get();
    GameCursor* c = cursor.get();
    if (!area || !c) return;
    const engine::Vector2 pointer = c->cursorPos;
    transform().SetPosition({pointer.x, pointer.y, transform().position().z});
    const bool touch = c->touchMode || (g && g->touchMode);
    const bool offBoard = touch && !area->OnBoard(pointer, true);
    // The snap must come before CheckValidPlacement, which tests the cells the blocks stand on
    // now.
    if (!offBoard) SnapBlocks();
    // During a turn the frame ends here, so no drop and no second turn can begin until it is
    // finished.
    if (rotating) {
        Rotate();
        SnapBlocks();
        return;
    }
    CheckValidPlacement();
    // With a touch off the board, the snapped blocks are made invisible and the full sprites at
    // the ghosts are shown instead, so the piece is seen in its true layout at the pointer.
    if (offBoard) {
        for (const auto& ref : blocks)
            if (TetrisBlock* b = ref.get(); b && b->sr) b->sr->color.a = 0;
        for (const auto& ghost : ghostBlocks)
            if (TetrisGhostBlock* gb = ghost.get()) gb->ShowTrueblock();
    }
    if (const int turn = TurnRequest()) BeginRotation(turn);
    // newBlock holds back the release that ends the press which took the piece; without it the
    // piece could drop at once.
    if (placementOK && WasReleased() && !newBlock && !offBoard) {
        Place();
        return;
    }
    // The flag is cleared after the drop test, so on the very frame of that first release it still
    // blocks the drop.
    if (newBlock && !IsPressed()) newBlock = false;
}

// Moves the blocks, not the piece itself, onto board cells half a unit apart. The piece's centre
// is snapped first, then the whole shape is shifted by one common correction to fit the board.
void TetrisBlockGroup::SnapBlocks() {
    TetrisPlayArea* area = playArea.get();
    if (!area) return;
    // An even side has its centre between two cells, a quarter unit from each. For a width of 2
    // with startPt.x at 0 and cell 2, the centre lands on 1.25 and the blocks on 1.0 and 1.5.
    shapeOffset = {_shapeWidth % 2 == 0 ? 0.25f : 0.0f, _shapeHeight % 2 == 0 ? 0.25f : 0.0f};
    const engine::Vector2 origin = Flat(transform().position());
    const engine::Vector2 cell = area->GetPlace(origin - shapeOffset);
    const engine::Vector2 snapped = area->startPt + cell * 0.5f + shapeOffset;
    std::vector<engine::Vector2> targets;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const TetrisGhostBlock* ghost = i < ghostBlocks.size() ? ghostBlocks[i].get() : nullptr;
        const TetrisBlock* b = blocks[i].get();
        // The ghost's position is used because the block still stands where the last snap put it.
        // The fallbacks keep one target for each entry, so the indices match in the last loop.
        const engine::Vector2 at = ghost ? Flat(ghost->transform().position())
                                         : (b ? Flat(b->transform().position()) : origin);
        targets.push_back(at + (snapped - origin));
    }
    engine::Vector2 fix;
    // Keeps the largest correction on each axis: if one block needs -0.5 in x and another -1.0,
    // all move by -1.0 and the shape stays whole.
    for (const engine::Vector2& t : targets) {
        const engine::Vector2 d = area->GetPlayareaSnappedPos(t) - t;
        if (std::fabs(d.x) > std::fabs(fix.x)) fix.x = d.x;
        if (std::fabs(d.y) > std::fabs(fix.y)) fix.y = d.y;
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        if (TetrisBlock* b = blocks[i].get()) {
            const engine::Vector2 t = targets[i] + fix;
            b->transform().SetPosition({t.x, t.y, b->transform().position().z});
        }
}

void TetrisBlockGroup::BeginRotation(int rotDir) {
    rotating = true;
    startRot = angle_;
    // angle_ is not wrapped, so the blend covers exactly a quarter turn: from 0 with -1 the goal
    // is -90, where a wrapped angle would read 270.
    goalRot = angle_ + 90.0f * static_cast<float>(rotDir);
    rotTimer = 0;
}

void TetrisBlockGroup::Rotate() {
    // The blocks go back to their ghosts before the piece turns; otherwise the snap offset would
    // be turned along with them.
    for (size_t i = 0; i < blocks.size() && i < ghostBlocks.size(); ++i) {
        TetrisBlock* b = blocks[i].get();
        const TetrisGhostBlock* ghost = ghostBlocks[i].get();
        if (b && ghost) {
            const engine::Vector3 p = ghost->transform().position();
            b->transform().SetPosition({p.x, p.y, b->transform().position().z});
        }
    }
    rotTimer += engine::Time::deltaTime;
    // A rotTime of 0 finishes the turn at once instead of dividing by zero. With 0.05 s of 0.1 s
    // gone, a turn from 90 to 180 stands at 135.
    const float t = std::clamp(rotTime > 0 ? rotTimer / rotTime : 1.0f, 0.0f, 1.0f);
    angle_ = startRot + (goalRot - startRot) * t;
    if (rotTimer >= rotTime) {
        angle_ = goalRot;
        rotating = false;
        // The sides are swapped when the turn ends, in time for the SnapBlocks call that follows
        // in Update.
        SetShapeWidthAndHeight();
    }
    transform().SetLocalEulerAngles({0, 0, angle_});
}

void TetrisBlockGroup::CheckValidPlacement() {
    const TetrisPlayArea* area = playArea.get();
    if (!area) return;
    // The verdict covers the whole piece, so it must be complete before any block is told of it:
    // one cell that does not read -1 marks every block as invalid.
    placementOK = true;
    for (const auto& ref : blocks)
        if (const TetrisBlock* b = ref.get();
            b && area->GetTypeAtPos(Flat(b->transform().position())) != -1)
            placementOK = false;
    for (const auto& ref : blocks)
        if (TetrisBlock* b = ref.get()) {
            if (placementOK)
                b->ValidPlacement();
            else
                b->InvalidPlacement(invalidPlacementColor);
        }
}

bool TetrisBlockGroup::WasReleased() const {
    InputManager* in = im.get();
    if (in && in->IsTouch(TouchPhase::Ended, false)) return true;
    const PlayerInputs* p = playerInputs;
    return p && (p->Click.WasReleased() || p->RightTrigger.WasReleased() || p->AButton.WasReleased());
}

bool TetrisBlockGroup::IsPressed() const {
    InputManager* in = im.get();
    if (in && in->IsTouch(TouchPhase::Stationary, false)) return true;
    const PlayerInputs* p = playerInputs;
    return p && (p->Click.IsPressed() || p->RightTrigger.IsPressed() || p->AButton.IsPressed());
}

void TetrisBlockGroup::Place() {
    FetchReferences();
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(placeSound, 1, 0, 0, 1, false, -1, false);
    BlockLibrary* lib = blockLibrary.get();
    if (lib) lib->activeGroup = nullptr;
    if (GameCursor* c = cursor.get()) c->SetCursorHand("normal");
    for (const auto& ref : blocks) {
        TetrisBlock* b = ref.get();
        if (!b) continue;
        // Blocks leave the piece before it is destroyed below, so that they outlive it. They are
        // then set upright, because the piece may have been turned.
        b->transform().SetParent(nullptr, true);
        b->transform().SetRotation(engine::Quaternion::identity());
        // The cell the drop was checked against this frame, not the one recorded last frame.
        b->loc = Flat(b->transform().position());
        b->ValidPlacement();
        b->Place();
        if (lib) lib->placedBlocks.emplace_back(&b->gameObject());
    }
    blocks.clear();
    engine::Destroy(&gameObject());
}

// Finds the largest correction on each axis that the blocks would need after a move by addPos,
// without moving anything. Zero means that every block stays on its snapped position; it is also
// the answer when there is no play area.
engine::Vector2 TetrisBlockGroup::GetOutsideBoundsDelta(engine::Vector2 addPos) const {
    const TetrisPlayArea* area = playArea.get();
    engine::Vector2 fix;
    if (!area) return fix;
    for (const auto& ref : blocks)
        if (const TetrisBlock* b = ref.get()) {
            const engine::Vector2 t = Flat(b->transform().position()) + addPos;
            const engine::Vector2 d = area->GetPlayareaSnappedPos(t) - t;
            if (std::fabs(d.x) > std::fabs(fix.x)) fix.x = d.x;
            if (std::fabs(d.y) > std::fabs(fix.y)) fix.y = d.y;
        }
    return fix;
}
