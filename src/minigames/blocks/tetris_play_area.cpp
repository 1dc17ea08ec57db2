/*
 * Keeps the grid of placed blocks and turns world points into cells and back. Awake sizes the grid
 * and fixes startPt, on which the conversions rest, so it must run before the other calls. Lookups
 * by world point go through GetPlace, which clamps to the edge cells, while lookups by cell index
 * report anything off the board as empty.
 */
#include "minigames/blocks/tetris_play_area.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "minigames/blocks/tetris_block.h"

// Only exact halves need the second step: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
// round(1.75) = 4.
float RoundHalfEven(float v) {
    const float r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5f) return 2.0f * std::round(v / 2.0f);
    return r;
}

engine::Vector2 TetrisPlayArea::position2() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

void TetrisPlayArea::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    ClearField();
    // The quarter unit is half a cell, which moves from the board's lower left corner to the
    // centre of cell (0, 0).
    startPt = position2() + engine::Vector2{0.25f, 0.25f} + startPosOffset;
}

void TetrisPlayArea::Start() {
    const engine::Vector2 corner = startPt + GetPlace({-10, 10}) * 0.5f;
    std::ostringstream text;
    text << "!!!!" << corner;
    engine::Log::Info(text.str());
    // With the board to the right of x = -10 the probe clamps to column 0, so corner.x equals
    // startPt.x. The test then holds when startPosOffset.x is 0.25, and the offset is taken off
    // both axes.
    if (corner.x == position2().x + 0.5f) {
        startPt = startPt - startPosOffset;
        engine::Log::Info("removed offset");
    }
}

// A rejected duplicate is destroyed too and must not clear the reference to the real board.
void TetrisPlayArea::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void TetrisPlayArea::ClearField() {
    field.assign(static_cast<size_t>(std::max(width, 0)),
                 std::vector<engine::Ref<TetrisBlock>>(static_cast<size_t>(std::max(height, 0))));
}

// Doubling makes half units whole for the rounding: an offset of 1.3 becomes 2.6, then 3, then
// 1.5.
engine::Vector2 TetrisPlayArea::SnappedPos(engine::Vector2 p) const {
    const engine::Vector2 d = p - startPt;
    return {RoundHalfEven(d.x * 2) / 2, RoundHalfEven(d.y * 2) / 2};
}

// Doubling the snapped offset gives the cell index, so 1.5 is column 3. std::clamp needs width and
// height to be at least 1.
engine::Vector2 TetrisPlayArea::GetPlace(engine::Vector2 p) const {
    const engine::Vector2 s = SnappedPos(p) * 2.0f;
    return {std::clamp(s.x, 0.0f, static_cast<float>(width - 1)),
            std::clamp(s.y, 0.0f, static_cast<float>(height - 1))};
}

engine::Vector2 TetrisPlayArea::GetPlayareaSnappedPos(engine::Vector2 p) const {
    return startPt + GetPlace(p) * 0.5f;
}

// The shift that brings p onto its cell's centre. It is therefore also non-zero for points inside
// the board that are off a centre.
engine::Vector2 TetrisPlayArea::HowFarOusidePlayArea(engine::Vector2 p) const {
    return GetPlayareaSnappedPos(p) - p;
}

TetrisBlock* TetrisPlayArea::GetBlockAt(float x, float y) const {
    // Negative values are turned away before the cast, which would otherwise truncate -0.5 to cell
    // 0.
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    const auto cx = static_cast<size_t>(x), cy = static_cast<size_t>(y);
    if (cx >= field.size() || cy >= field[cx].size()) return nullptr;
    TetrisBlock* b = field[cx][cy].get();
    if (b && b->gameObject().destroyRequested()) return nullptr;
    return b;
}

void TetrisPlayArea::AddAt(engine::Vector2 p, TetrisBlock* block) {
    const engine::Vector2 c = GetPlace(p);
    const auto cx = static_cast<size_t>(c.x), cy = static_cast<size_t>(c.y);
    if (cx < field.size() && cy < field[cx].size()) field[cx][cy] = block;
}

void TetrisPlayArea::RemoveAt(engine::Vector2 p) {
    const engine::Vector2 c = GetPlace(p);
    const auto cx = static_cast<size_t>(c.x), cy = static_cast<size_t>(c.y);
    if (cx >= field.size() || cy >= field[cx].size()) return;
    if (TetrisBlock* b = field[cx][cy].get()) engine::Destroy(&b->gameObject());
    field[cx][cy] = nullptr;
}

// Because of the clamp, a point off the board yields the type of the nearest edge cell, unlike
// GetTypeAt.
int TetrisPlayArea::GetTypeAtPos(engine::Vector2 p) const {
    const engine::Vector2 c = GetPlace(p);
    return GetTypeAt(static_cast<int>(c.x), static_cast<int>(c.y));
}

int TetrisPlayArea::GetTypeAt(int x, int y) const {
    const TetrisBlock* b = GetBlockAt(static_cast<float>(x), static_cast<float>(y));
    return b ? b->blockType : -1;
}

bool TetrisPlayArea::OnBoard(engine::Vector2 p, bool subtractStartPos) const {
    engine::Vector2 centre =
        startPt + engine::Vector2{static_cast<float>(width), static_cast<float>(height)} * 0.25f;
    if (subtractStartPos) centre = centre - startPosOffset;
    // A cell is 0.5 wide, so a quarter of the count is half the extent: 9 columns reach 2.25 to
    // either side. Points exactly on the edge are accepted.
    const float hw = width * 0.25f, hh = height * 0.25f;
    return std::fabs(p.x - centre.x) <= hw && std::fabs(p.y - centre.y) <= hh;
}
