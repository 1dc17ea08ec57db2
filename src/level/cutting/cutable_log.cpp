/*
 * Gives a log cell its sprite, flip and collider from its eight neighbours, and passes a cut on to
 * the cells around it. Start stores the neighbours, the first Update makes the first choice, and
 * later choices follow from a countdown in flagForUpdate. SelectLog sets the sprite before
 * UpdateCollider, which reads the shape back from the sprite shown. OnDestroy acts only on a log
 * that was disabled first.
 */
#include "level/cutting/cutable_log.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/cutting/neighbours.h"

using engine::Vector2;

std::vector<Vector2> LogColliderPath(int angled, bool mirrored) {
    // A half-unit square round the log's own position. A slope moves one corner onto its
    // neighbour, so the path keeps four points but encloses a triangle: angled = 1 without
    // mirroring drops the top-left corner onto the bottom-left one.
    std::vector<Vector2> p = {{-0.25f, 0.25f}, {-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}};
    if (angled > 0) {
        if (mirrored)
            p[3] = {0.25f, -0.25f};  // a ramp rising to the left
        else
            p[0] = {-0.25f, -0.25f};  // a ramp rising to the right
    } else if (angled < 0) {
        // An underside lifts a bottom corner instead: mirrored, the bottom-left one goes up to the
        // top-left, otherwise the bottom-right one to the top-right.
        if (mirrored)
            p[1] = {-0.25f, 0.25f};
        else
            p[2] = {0.25f, 0.25f};
    }
    return p;
}

void CutableLog::Awake() {
    col = GetComponent<engine::PolygonCollider2D>();
    sr = GetComponent<engine::SpriteRenderer>();
}

void CutableLog::OnEnable() {
    if (sr) sr->SetEnabled(true);
    if (col) col->SetEnabled(true);
}

void CutableLog::Start() { GetNeighbors(); }

void CutableLog::GetNeighbors() {
    using cut_cells::Side;
    for (const cut_cells::Found<CutableLog>& n : cut_cells::FindNeighbours<CutableLog>(*this)) {
        switch (n.side) {
            case Side::above: above = n.cell; break;
            case Side::below: below = n.cell; break;
            case Side::right: right = n.cell; break;
            case Side::left: left = n.cell; break;
            case Side::aboveRight: aboveRight = n.cell; break;
            case Side::aboveLeft: aboveLeft = n.cell; break;
            case Side::belowRight: belowRight = n.cell; break;
            case Side::belowLeft: belowLeft = n.cell; break;
            case Side::none: break;
        }
    }
}

int CutableLog::OrthogonalCode() const {
    using cut_cells::Counts;
    // Counts gives 0 for a log that is disabled or about to be destroyed, so a log being cut
    // already reads as a gap. Neighbours above and left alone give 1001.
    return 1000 * Counts(above) + 100 * Counts(right) + 10 * Counts(below) + Counts(left);
}

int CutableLog::DiagonalCode() const {
    using cut_cells::Counts;
    return 1000 * Counts(aboveRight) + 100 * Counts(aboveLeft) + 10 * Counts(belowRight) +
           Counts(belowLeft);
}

CutableLog::SpriteRef CutableLog::SpriteFor(LogPiece piece) const {
    switch (piece) {
        case LogPiece::unchanged: return sr ? sr->sprite : nullptr;
        case LogPiece::surrounded: return surrounded;
        case LogPiece::aboveAngledPeak: return aboveAngledPeak;
        case LogPiece::aboveAngledMiddle: return aboveAngledMiddle;
        case LogPiece::aboveAngledStart: return aboveAngledStart;
        case LogPiece::belowAngledPeak: return belowAngledPeak;
        case LogPiece::belowAngledMiddle: return belowAngledMiddle;
        case LogPiece::belowAngledStart: return belowAngledStart;
        case LogPiece::TopRightCorner: return TopRightCorner;
        case LogPiece::TopLeftCorner: return TopLeftCorner;
        case LogPiece::TopMiddle: return TopMiddle;
        case LogPiece::BottomRightCorner: return BottomRightCorner;
        case LogPiece::RightSide: return RightSide;
        case LogPiece::BottomLeftCorner: return BottomLeftCorner;
        case LogPiece::BottomMiddle: return BottomMiddle;
        case LogPiece::LeftSide: return LeftSide;
    }
    return nullptr;
}

void CutableLog::SelectLog() {
    if (!sr) return;
    sr->flipX = false;
    using cut_cells::Exists;
    // These flags stay true for a disabled log until its destruction is requested, so they can
    // differ from the codes for a while.
    LogExists e;
    e.above = Exists(above);
    e.below = Exists(below);
    e.aboveRight = Exists(aboveRight);
    e.aboveLeft = Exists(aboveLeft);
    e.belowRight = Exists(belowRight);
    e.belowLeft = Exists(belowLeft);
    const LogChoice c = LogPieceFor(OrthogonalCode(), DiagonalCode(), e);
    // With no matching row the current sprite stays, but the flip and the collider are still set
    // again.
    if (c.piece != LogPiece::unchanged) sr->sprite = SpriteFor(c.piece);
    sr->flipX = c.mirrored;
    if (c.raiseOrder) ++sr->sortingOrder;
    // This must come last, as it depends on both the sprite and flipX.
    UpdateCollider();
}

void CutableLog::UpdateCollider() {
    if (!col) return;
    const engine::Sprite* shown = sr ? sr->sprite.get() : nullptr;
    // Sprites are compared by pointer. The test on shown keeps an unset sprite field from matching
    // a renderer that has no sprite.
    auto is = [shown](const SpriteRef& s) { return shown && s.get() == shown; };
    int angled = 0;
    if (is(aboveAngledPeak) || is(aboveAngledMiddle) || is(aboveAngledStart)) angled = 1;
    // If one sprite served both as a top and an underside slope, this later test would win.
    if (is(belowAngledPeak) || is(belowAngledMiddle) || is(belowAngledStart)) angled = -1;
    col->SetPoints(LogColliderPath(angled, sr && sr->flipX));
}

void CutableLog::Update() {
    // This cannot move into Start, where other logs may not have started yet.
    if (!chosen_) {
        chosen_ = true;
        SelectLog();
    }
    // Setting updateVines from elsewhere makes the log notify its neighbours once; the flag clears
    // itself.
    if (updateVines) {
        updateVines = false;
        MakeChanges();
    }
    // A count of 2 becomes 1 in one Update and 0 in the next, which chooses again. Flagging the
    // log again meanwhile restarts the count, so cuts close together lead to one new choice.
    if (flagForUpdate > 0 && --flagForUpdate == 0) SelectLog();
}

void CutableLog::MakeChanges() {
    for (const engine::Ref<CutableLog>* n : {&above, &below, &left, &right})
        if (cut_cells::Exists(*n)) (*n)->flagForUpdate = 2;
}

void CutableLog::OnDestroy() {
    // A log still enabled here was not cut, so it leaves neighbours and effects alone. Whoever
    // cuts a log must disable it before destroying it, as LogCuttingShape::Update does.
    if (enabled()) return;
    MakeChanges();
    if (sr) sr->SetEnabled(false);
    if (col) col->SetEnabled(false);
    if (snipParticle)
        engine::Instantiate(*snipParticle, transform().position(), engine::Quaternion::identity());
}
