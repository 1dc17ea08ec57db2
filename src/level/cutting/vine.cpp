/*
 * Draws a vine cell to fit its four orthogonal neighbours and redraws those neighbours when it is
 * cut. Start finds the neighbours and picks the sprite in the same call, through the neighbour
 * code and the piece table. OnDestroy makes each stored neighbour pick again before it hides this
 * cell and leaves the snip effect.
 */
#include "level/cutting/vine.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/cutting/neighbours.h"

void Vine::Awake() {
    sr = GetComponent<engine::SpriteRenderer>();
    col = GetComponent<engine::BoxCollider2D>();
}

void Vine::OnEnable() {
    if (sr) sr->SetEnabled(true);
    if (col) col->SetEnabled(true);
}

void Vine::Start() {
    GetNeighbors();
    // Choosing straight away works because the code needs only this vine's own references and
    // whether those neighbours are enabled, not whether they have started.
    SelectVine();
}

void Vine::GetNeighbors() {
    for (const cut_cells::Found<Vine>& n : cut_cells::FindNeighbours<Vine>(*this)) {
        switch (n.side) {
            case cut_cells::Side::above: above = n.cell; break;
            case cut_cells::Side::below: below = n.cell; break;
            case cut_cells::Side::right: right = n.cell; break;
            case cut_cells::Side::left: left = n.cell; break;
            // The search also returns diagonal cells, which have no part in a vine's shape.
            default: break;
        }
    }
}

int Vine::NeighbourCode() const {
    using cut_cells::Counts;
    // A vine with neighbours to the right and below gets 110, which is RightBottomConnected.
    return 1000 * Counts(above) + 100 * Counts(right) + 10 * Counts(below) + Counts(left);
}

Vine::SpriteRef Vine::SpriteFor(VinePiece piece) const {
    switch (piece) {
        case VinePiece::noConnected: return noConnected;
        case VinePiece::LeftConnected: return LeftConnected;
        case VinePiece::BottomConnected: return BottomConnected;
        case VinePiece::LeftBottomConnected: return LeftBottomConnected;
        case VinePiece::RightConnected: return RightConnected;
        case VinePiece::LeftRightConnected: return LeftRightConnected;
        case VinePiece::RightBottomConnected: return RightBottomConnected;
        case VinePiece::TopOpen: return TopOpen;
        case VinePiece::TopConnected: return TopConnected;
        case VinePiece::LeftTopConnected: return LeftTopConnected;
        case VinePiece::TopBottomConnected: return TopBottomConnected;
        case VinePiece::RightOpen: return RightOpen;
        case VinePiece::RightTopConnected: return RightTopConnected;
        case VinePiece::BottomOpen: return BottomOpen;
        case VinePiece::LeftOpen: return LeftOpen;
        case VinePiece::surrounded: break;
    }
    const SpriteRef variants[] = {surrounded_A, surrounded_B, surrounded_C, surrounded_D};
    // The random number is drawn only for a surrounded vine, and anew on each choice, so choosing
    // again may change the variant. A value of 0.6 gives index 2, surrounded_C.
    return variants[SurroundedVariant(engine::Random::value())];
}

void Vine::SelectVine() {
    if (!sr) return;
    sr->flipX = false;
    sr->sprite = SpriteFor(VinePieceFor(NeighbourCode()));
}

void Vine::OnDestroy() {
    if (enabled()) return;
    // The neighbours still hold a reference to this vine, but Counts gives 0 for it because it is
    // disabled. They can therefore choose at once, without the delay the logs use.
    for (const engine::Ref<Vine>* n : {&above, &below, &left, &right})
        if (Vine* v = n->get()) v->SelectVine();
    if (sr) sr->SetEnabled(false);
    if (col) col->SetEnabled(false);
    if (snipParticle)
        engine::Instantiate(*snipParticle, transform().position(), engine::Quaternion::identity());
}
