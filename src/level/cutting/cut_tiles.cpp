/*
 * Turns neighbour codes into the piece a vine or log cell shows. Vine codes map one to one through
 * a switch, and a fully surrounded vine draws one of four variants from a random number. Logs go
 * through an ordered table that mixes codes with plain existence flags. The functions keep no
 * state, so equal inputs give equal pieces.
 */
#include "level/cutting/cut_tiles.h"

VinePiece VinePieceFor(int o) {
    // The codes are decimal numbers whose digits are 0 or 1: neighbours above and below give 1010.
    // Write 11, not 0011, since a leading zero makes an octal literal. 1111 has no case and falls
    // to the default.
    switch (o) {
        case 0: return VinePiece::noConnected;
        case 1: return VinePiece::LeftConnected;
        case 10: return VinePiece::BottomConnected;
        case 11: return VinePiece::LeftBottomConnected;
        case 100: return VinePiece::RightConnected;
        case 101: return VinePiece::LeftRightConnected;
        case 110: return VinePiece::RightBottomConnected;
        case 111: return VinePiece::TopOpen;
        case 1000: return VinePiece::TopConnected;
        case 1001: return VinePiece::LeftTopConnected;
        case 1010: return VinePiece::TopBottomConnected;
        case 1011: return VinePiece::RightOpen;
        case 1100: return VinePiece::RightTopConnected;
        case 1101: return VinePiece::BottomOpen;
        case 1110: return VinePiece::LeftOpen;
        default: return VinePiece::surrounded;
    }
}

int SurroundedVariant(float r) {
    if (r <= 0.25f) return 0;
    if (r <= 0.5f) return 1;
    if (r <= 0.75f) return 2;
    return 3;
}

LogChoice LogPieceFor(int o, int d, const LogExists& e) {
    using P = LogPiece;
    struct Row {
        bool when;
        P piece;
        bool mirrored;
        bool raise;
    };
    // The first row that holds wins, so order matters. With o = 11, no cell above, and cells at
    // below-right, below-left and above-right, the third row gives a slope before the
    // TopRightCorner row is reached.
    const Row rows[] = {
        {o == 1111, P::surrounded, false, false},
        {d == 10 && o == 10, P::aboveAngledPeak, true, true},
        {!e.above && e.belowRight && e.belowLeft && e.aboveRight, P::aboveAngledMiddle, false, true},
        {!e.above && e.belowRight && e.belowLeft && e.aboveLeft, P::aboveAngledMiddle, true, true},
        {d == 1 && o == 10, P::aboveAngledPeak, false, true},
        {d == 1010 && !e.above, P::aboveAngledStart, false, false},
        {d == 101 && !e.above, P::aboveAngledStart, true, false},
        {d == 1000 && o == 1000, P::belowAngledPeak, false, true},
        {!e.below && e.aboveRight && e.aboveLeft && e.belowRight, P::belowAngledMiddle, true, true},
        {!e.below && e.aboveRight && e.aboveLeft && e.belowLeft, P::belowAngledMiddle, false, true},
        {d == 100 && o == 1000, P::belowAngledPeak, true, true},
        {d == 1010 && !e.below, P::belowAngledStart, true, false},
        {d == 101 && !e.below, P::belowAngledStart, false, false},
        {o == 11, P::TopRightCorner, false, false},
        {o == 110, P::TopLeftCorner, false, false},
        {o == 111, P::TopMiddle, false, false},
        {o == 1001, P::BottomRightCorner, false, false},
        {o == 1011, P::RightSide, false, false},
        {o == 1100, P::BottomLeftCorner, false, false},
        {o == 1101, P::BottomMiddle, false, false},
        {o == 1110, P::LeftSide, false, false},
    };
    // The 21 rows count from 1, which makes the default row of 22 in LogChoice mean that none
    // matched.
    int n = 1;
    for (const Row& r : rows) {
        if (r.when) return {r.piece, r.mirrored, r.raise, n};
        ++n;
    }
    return {};
}
