#pragma once
// The auto-tiling tables of vine and log cells: which piece a cell shows for the neighbours
// it has. Neighbour codes are O = 1000 above + 100 right + 10 below + 1 left and, for logs,
// D = 1000 above-right + 100 above-left + 10 below-right + 1 below-left, each term 1 when
// that neighbour counts (exists, uncut).

enum class VinePiece {
    noConnected, LeftConnected, BottomConnected, LeftBottomConnected, RightConnected,
    LeftRightConnected, RightBottomConnected, TopOpen, TopConnected, LeftTopConnected,
    TopBottomConnected, RightOpen, RightTopConnected, BottomOpen, LeftOpen, surrounded
};

// For O = 1111, the random value in [0, 1] picks one of the four surrounded variants.
VinePiece VinePieceFor(int o);
int SurroundedVariant(float r);  // 0 = A .. 3 = D

enum class LogPiece {
    unchanged, surrounded, aboveAngledPeak, aboveAngledMiddle, aboveAngledStart, belowAngledPeak,
    belowAngledMiddle, belowAngledStart, TopRightCorner, TopLeftCorner, TopMiddle,
    BottomRightCorner, RightSide, BottomLeftCorner, BottomMiddle, LeftSide
};

// Which neighbours exist, cut or not (some rows ask for existence rather than the codes).
struct LogExists {
    bool above = false, below = false;
    bool aboveRight = false, aboveLeft = false, belowRight = false, belowLeft = false;
};

struct LogChoice {
    LogPiece piece = LogPiece::unchanged;
    bool mirrored = false;
    bool raiseOrder = false;  // one step higher in sorting order
    int row = 22;             // the table row that decided
};

LogChoice LogPieceFor(int o, int d, const LogExists& e);
