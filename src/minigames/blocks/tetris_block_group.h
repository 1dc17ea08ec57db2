#pragma once
// A piece of the block-and-marble game: a small authored shape of blocks. It waits, shrunk, in a
// marble; once taken it follows the pointer, snaps its blocks to the board, turns in quarter
// turns and is dropped onto empty cells, handing its blocks to the board. Also the ghost cells
// that keep the shape's exact layout around the pointer while the blocks snap.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class BlockLibrary;
class GameCursor;
class GameManager;
class InputManager;
class PlayerInputs;
class TetrisBlock;
class TetrisPlayArea;
class TetrisTouchRotateButton;

class TetrisGhostBlock : public engine::Component {
  public:
    engine::Vector2 loc;
    engine::Ref<engine::SpriteRenderer> trueBlockSR;
    int hideIn = 0;

    void LateUpdate() override;
    void BuildTrueblock(const std::shared_ptr<engine::Sprite>& trueBlockSprite);
    void ShowTrueblock();
    void HideTrueblock();
};

class TetrisBlockGroup : public engine::Component {
  public:
    bool newBlock = true;
    bool shapeBuilt = false;
    int totalColors = 7;
    int possibleColors = 2;
    float wildChance = 0.05f;
    std::vector<engine::Vector2> originalBlockPos;
    std::vector<engine::Ref<TetrisBlock>> blocks;
    std::shared_ptr<engine::Sprite> ghostBlockSprite;
    std::vector<engine::Ref<TetrisGhostBlock>> ghostBlocks;
    int shapeHeight = 1;
    int shapeWidth = 1;
    int _shapeHeight = 1;
    int _shapeWidth = 1;
    engine::Vector2 shapeOffset;
    engine::Color invalidPlacementColor{1, 1, 1, 0.5f};
    bool placementOK = false;
    std::shared_ptr<engine::AudioClip> placeSound;
    bool rotating = false;
    float startRot = 0;
    float goalRot = 0;
    float rotTimer = 0;
    float rotTime = 0.1f;
    engine::Ref<GameCursor> cursor;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;
    engine::Ref<TetrisPlayArea> playArea;
    engine::Ref<GameManager> gm;
    engine::Ref<BlockLibrary> blockLibrary;
    engine::Ref<TetrisTouchRotateButton> ttrb;

    void Start() override;
    void Update() override;

    void ChooseBricks();
    void MakeGhostBlocks();
    void SetShapeWidthAndHeight();
    void ActivateBlock();
    void DeactivateBlock();
    void SnapBlocks();
    void Rotate();
    void BeginRotation(int rotDir);
    void CheckValidPlacement();
    bool WasReleased() const;
    bool IsPressed() const;
    void Place();
    engine::Vector2 GetOutsideBoundsDelta(engine::Vector2 addPos) const;
    void GameOver();
    // Carried: full size and named by the library as its active piece.
    bool Carried() const;
    // The turn asked for this frame: +1, -1 (which wins over +1) or 0.
    int TurnRequest() const;

  private:
    void FetchReferences();
    float angle_ = 0;  // the piece's turn, kept apart from the transform's wrapped angle
};
