#pragma once
// The board of the block-and-marble game: `width` x `height` square cells of 0.5 units, column 0
// on the left, row 0 at the bottom. Blocks never move once placed; the board only answers which
// block sits where and converts between world points and cells.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class TetrisBlock;

class TetrisPlayArea : public engine::Component {
  public:
    static inline engine::Ref<TetrisPlayArea> Instance;

    engine::Vector2 startPosOffset;
    int width = 9;
    int height = 12;
    // World centre of cell (0, 0).
    engine::Vector2 startPt{-3, -2.75f};
    // field[x][y]; a destroyed block reads as an empty cell.
    std::vector<std::vector<engine::Ref<TetrisBlock>>> field;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Offset from startPt rounded to half units, halves to the even neighbour.
    engine::Vector2 SnappedPos(engine::Vector2 p) const;
    // The cell of p, clamped to the edge cells.
    engine::Vector2 GetPlace(engine::Vector2 p) const;
    engine::Vector2 GetPlayareaSnappedPos(engine::Vector2 p) const;
    engine::Vector2 HowFarOusidePlayArea(engine::Vector2 p) const;
    TetrisBlock* GetBlockAt(float x, float y) const;
    void AddAt(engine::Vector2 p, TetrisBlock* block);
    // Destroys the block in the cell of p and empties the cell.
    void RemoveAt(engine::Vector2 p);
    int GetTypeAtPos(engine::Vector2 p) const;
    // -1 for an empty cell and for any cell off the board.
    int GetTypeAt(int x, int y) const;
    bool OnBoard(engine::Vector2 p, bool subtractStartPos) const;
    // Forgets every block (they are destroyed by their owner).
    void ClearField();

  private:
    engine::Vector2 position2() const;
};

// Rounds halves to the even neighbour.
float RoundHalfEven(float v);
