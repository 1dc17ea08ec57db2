/*
 * Turns a ladder, together with any ladders it touches, into one column of cells and steers the
 * hero's climb along it. `Start` merges the neighbours first and then scans the cells, since the
 * scan sizes its arrays from the merged height. The trigger callbacks track the hero, `Update`
 * notices when he crosses the centre line, and `PlayerGetOnLadder` picks a direction and goal and
 * passes them to him. The climbing hero then asks about the goal through the `HeroLadder`
 * overrides. `floors`, `blockedFloors` and `ladderHeight` have to agree in length, and `Update`
 * rescans when they do not.
 */
#include "level/ladders/ladder.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::mathf::Sign;

// Picks the floor farthest from `current`; with an equal distance the lower one stays, as the
// comparison is strict. With six cells, floors at 0 and 5 and the hero in cell 2, cell 0 is taken
// at distance 2 and then replaced by cell 5 at distance 3, so he climbs up. With no other floor to
// go to, his height decides and the goal is an end of the ladder.
LadderChoice ChooseLadderGoal(const std::vector<bool>& floors, const std::vector<bool>& blocked,
                              int current) {
    const int n = static_cast<int>(floors.size());
    LadderChoice c;
    if (n == 0) return c;
    const int a = current;
    int goal = a;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        if (std::abs(i - a) > std::abs(goal - a) && i != a && floors[static_cast<size_t>(i)]) {
            c.climbDir = i < a ? -1.0f : 1.0f;
            found = true;
            goal = i;
        }
    }
    // A blocked list of another length does not describe these cells, so the top then counts as
    // open.
    const bool topBlocked = blocked.size() == floors.size() && blocked.back();
    if (found) {
        c.goalFloor = goal;
    } else {
        // Single precision in this order: a hero from 0.35 of the way up climbs down.
        volatile float share = static_cast<float>(a) / static_cast<float>(n);
        // `volatile` makes each step round to a stored float, so wider intermediates or a merged
        // constant cannot move the threshold.
        volatile float sum = share + 0.5f;
        sum = sum - 0.85f;
        // With four cells, cell 1 gives 0.25 + 0.5 - 0.85 = -0.1 and climbs up, while cell 2 gives
        // 0.15 and climbs down.
        c.climbDir = -Sign(sum);
        c.goalFloor = c.climbDir > 0 ? (topBlocked ? n - 2 : n - 1) : 0;
    }
    if (c.goalFloor == n - 1 && topBlocked) c.goalFloor -= 1;
    // A one-cell ladder with a blocked top has no cell below its top to aim for.
    c.goalFloor = std::clamp(c.goalFloor, 0, n - 1);
    return c;
}

namespace {

std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

float Ladder::Grid() const {
    GameManager* g = gm.get();
    return g ? g->gridSize : 0.5f;
}

// Truncates and gives at least one cell, so a height changed to 3.7 after `Start` counts as 3.
int Ladder::Cells() const {
    return std::max(1, static_cast<int>(ladderHeight));
}

// `ladderExtend` shifts the base below the object's own position once ladders underneath have been
// absorbed.
Vector2 Ladder::Base() const {
    const engine::Vector3 p = transform().position();
    return Vector2{p.x, p.y} + ladderExtend;
}

// Falls back to the global hero, so the side and distance checks also work while nobody is
// tracked.
Player* Ladder::Hero() const {
    if (Player* p = player.get()) return p;
    return Player::Instance.get();
}

// Compares with the hero's own box collider, so other colliders on his object do not start or end
// tracking.
bool Ladder::IsHero(const engine::Collider2D& col) const {
    Player* hero = Player::Instance.get();
    return hero && &col.gameObject() == &hero->gameObject() &&
           hero->GetComponent<engine::BoxCollider2D>() == &col;
}

void Ladder::Start() {
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    gm = GameManager::Instance.get();
    // The cells are whole: the arrays and every cell loop rely on it.
    ladderHeight = static_cast<float>(std::max(1, engine::mathf::RoundToInt(ladderHeight)));
    // Merging comes before the scan because it changes both the base and the number of cells.
    CheckForOtherLadders();
    FindFloors();
}

// Finds touching ladders with one upward ray, switches them off and stretches this one over their
// span. The lowest base and highest top are gathered in the loop; size, base and height change
// once after it.
void Ladder::CheckForOtherLadders() {
    const float g = Grid();
    const Vector2 base = Base();
    const float py = transform().position().y;
    const float ownTop = py + ladderHeight * g;
    const float length = ladderHeight * g + 0.1f;
    // The ray starts 0.1 below the base and is 0.1 longer than the ladder, so it also meets a
    // ladder that ends just under this one.
    std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(
        base + Vector2{0, -0.1f}, {0, 1}, length, engine::LayerMask::GetMask({"Interact"}));
    float above = 0;
    float bottom = py;
    float top = ownTop;
    Ladder* topOwner = nullptr;
    Ladder* carried = nullptr;
    Player* hero = Player::Instance.get();
    for (const engine::RaycastHit2D& hit : hits) {
        engine::GameObject* go = hit.gameObject();
        if (!go || go == &gameObject()) continue;
        Ladder* other = go->GetComponent<Ladder>();
        if (!other || other == this) continue;
        // One ladder can be hit through several colliders; it is to be merged once.
        if (std::any_of(connectingLadders.begin(), connectingLadders.end(),
                        [other](const engine::Ref<Ladder>& l) { return l.get() == other; }))
            continue;
        connectingLadders.emplace_back(other);
        other->SetEnabled(false);
        if (engine::BoxCollider2D* c = other->topFloorCollider.get()) c->SetEnabled(false);
        const float otherBase = other->Base().y;
        const float delta = otherBase - py;
        above = std::max(above, delta / g);
        engine::Log::Info("origin delta " + Num(delta) + "  floor" + Num(delta / g) +
                          " new floors" + Num(above));
        // Only noted here, since the handover picks a goal from the merged height, which is not
        // known until the loop is done.
        if (hero && hero->GetCurrentLadder() == other) carried = other;
        bottom = std::min(bottom, otherBase);
        // An absorbed ladder may itself cover a merged column: its top, not its base, counts.
        const float otherTop = otherBase + static_cast<float>(other->Cells()) * g;
        if (otherTop > top) {
            top = otherTop;
            topOwner = other;
        }
    }
    // Take a 0.5 grid, this ladder spanning y 0 to 2, and absorbed ones reaching down to -1 and up
    // to 3.5. That gives 2 cells below and 3 above: the box grows by 2.5, its offset rises by
    // 0.25, `ladderExtend.y` becomes -1 and the height goes from 4 to 9 cells.
    const int cellsBelow = std::max(0, engine::mathf::RoundToInt((py - bottom) / g));
    const int cellsAbove = std::max(0, engine::mathf::RoundToInt((top - ownTop) / g));
    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        Vector2 size = box->size();
        Vector2 offset = box->offset();
        size.y += static_cast<float>(cellsAbove + cellsBelow) * g;
        offset.y += static_cast<float>(cellsAbove - cellsBelow) * g / 2;
        box->SetSize(size);
        box->SetOffset(offset);
    }
    ladderExtend.y = -static_cast<float>(cellsBelow) * g;
    ladderHeight += static_cast<float>(cellsBelow + cellsAbove);
    // The column's walkable top is the highest ladder's; every lower one is switched off.
    if (topOwner && cellsAbove > 0) {
        if (engine::BoxCollider2D* own = topFloorCollider.get()) own->SetEnabled(false);
        topFloorCollider = topOwner->topFloorCollider;
        if (engine::BoxCollider2D* c = topFloorCollider.get()) c->SetEnabled(true);
    }
    if (carried) TransferPlayerToThisLadder(*carried);
}

void Ladder::TransferPlayerToThisLadder(Ladder& oldLadder) {
    Player* hero = Player::Instance.get();
    if (!hero || hero->state != "ladder") return;
    climbDir = oldLadder.climbDir;
    // The hero is already climbing, which ClimLadder ignores: hand him over directly.
    hero->ladder = this;
    hero->climdDir = climbDir;
    hero->addedLadderSpd = addedSpeed;
    // Keeps the inherited direction and changes just the goal, so the hero does not turn round in
    // the middle of a climb.
    ChooseGoalFloor();
}

// Casts a short ray down through each cell, from 0.6 of a cell above its bottom to 0.01 below it.
// On a 0.5 grid the ray for cell 2 runs from 1.3 to 0.99 above the base, and a hit at distance
// 0.25 stores a ground height of 0.05.
void Ladder::FindFloors() {
    engine::BoxCollider2D* topCollider = topFloorCollider.get();
    // The ladder's own top is off during the scan, or it could be taken for ground; it is switched
    // on again at the end.
    if (topCollider) topCollider->SetEnabled(false);
    const int n = Cells();
    ladderHeight = static_cast<float>(n);
    floors.assign(static_cast<size_t>(n), false);
    floorGroundHeight.assign(static_cast<size_t>(n), 0.0f);
    blockedFloors.assign(static_cast<size_t>(n), false);
    const float g = Grid();
    const float d = 0.6f * g;
    const float length = d + 0.01f;
    const Vector2 base = Base();
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(
            base + Vector2{0, d + static_cast<float>(i) * g}, {0, -1}, length, floorLayers);
        if (hits.empty()) {
            NoHits(i);
            continue;
        }
        for (const engine::RaycastHit2D& hit : hits) {
            if (hit.gameObject() == &gameObject()) continue;
            // Distance 0 means the ray began inside a collider, so the cell is filled, not
            // standing ground.
            if (hit.distance == 0) {
                blockedFloors[k] = true;
            } else {
                floors[k] = true;
                floorGroundHeight[k] = d - hit.distance;
            }
        }
    }
    if (topCollider) topCollider->SetEnabled(true);
}

// A cell with nothing under it cannot be left, so it is blocked. The two ends are exceptions and
// count as floors even in open air.
void Ladder::NoHits(int i) {
    const size_t k = static_cast<size_t>(i);
    floors[k] = false;
    blockedFloors[k] = true;
    if (i == Cells() - 1) {
        floors[k] = true;
        blockedFloors[k] = false;
        // On a taller ladder cell 0 has been scanned by now, and an empty cell 0 is left
        // unblocked, so this applies when its ray began inside a collider.
        if (blockedFloors[0]) floors[0] = true;
    }
    if (i == 0) {
        blockedFloors[0] = false;
        floors[0] = true;
    }
}

void Ladder::Update() {
    cooldownTimer -= engine::Time::deltaTime;
    if (recalcFloors || static_cast<size_t>(Cells()) != blockedFloors.size()) {
        engine::Log::Info("recalulating ladder floors...");
        FindFloors();
        recalcFloors = false;
    }
    Player* hero = player.get();
    if (!hero || hero->state == "ladder") return;
    // Compares the side he was on with the side he will be on after this frame's movement. With
    // the ladder at x 3, the hero at 2.95 and a velocity of 6 over 0.02 s, he would reach 3.07, so
    // the sign turns from 1 to -1 and he gets on.
    if (playerXSign != GetPlayerXSign(true)) {
        PlayerGetOnLadder();
        return;
    }
    // A sign of 1 means the ladder is to his right, so contact on the right is what stops him from
    // reaching the centre line.
    if (PlayerWithinXDist(0.15f) && ((playerXSign == 1 && hero->collisions.right) ||
                                     (playerXSign == -1 && hero->collisions.left))) {
        PlayerGetOnLadder();
        engine::Log::Info("try climing ladder 2");
    }
}

float Ladder::GetPlayerXSign(bool next) const {
    Player* hero = Hero();
    // Returning the stored sign makes a missing hero look like no crossing.
    if (!hero) return playerXSign;
    float x = hero->transform().position().x;
    if (next) x += hero->velocity.x * engine::Time::deltaTime;
    return Sign(transform().position().x - x);
}

bool Ladder::PlayerWithinXDist(float dist) const {
    Player* hero = Hero();
    return hero && std::fabs(transform().position().x - hero->transform().position().x) < dist;
}

// May be negative or past the last cell for a hero outside the ladder. With the base at 1 and a
// 0.5 grid, y 2.2 gives 2.4 and so cell 2.
int Ladder::GetCurrentFloor(Vector2 pos) const {
    return engine::mathf::FloorToInt((pos.y - Base().y) / Grid());
}

// The 0.1 lift puts a hero standing slightly under a cell's edge into that cell: with the base at
// 1 and a 0.5 grid, y 1.95 counts as cell 2, not 1.
float Ladder::ChooseClimbDirection(Vector2 pos) {
    const LadderChoice c =
        ChooseLadderGoal(floors, blockedFloors, GetCurrentFloor(pos + Vector2{0, 0.1f}));
    climbDir = c.climbDir;
    goalFloor = c.goalFloor;
    return climbDir;
}

void Ladder::ChooseGoalFloor() {
    const int n = Cells();
    const bool topBlocked = blockedFloors.size() == static_cast<size_t>(n) && blockedFloors.back();
    goalFloor = climbDir > 0 ? (topBlocked ? n - 2 : n - 1) : 0;
    goalFloor = std::clamp(goalFloor, 0, n - 1);
}

void Ladder::PlayerGetOnLadder() {
    Player* hero = Hero();
    if (!hero) return;
    playerXSign = GetPlayerXSign(false);
    const engine::Vector3 pos = hero->transform().position();
    ChooseClimbDirection({pos.x, pos.y});
    if (hero->state == "ladder" && hero->GetCurrentLadder() == this) {
        // Chosen again at a blocked floor: ClimLadder ignores a climbing hero, so he is turned
        // here, or he would climb away from the new goal for ever.
        hero->climdDir = climbDir;
        hero->addedLadderSpd = addedSpeed;
        return;
    }
    hero->ClimLadder(climbDir, this, addedSpeed);
}

Vector2 Ladder::GetGoalFloorPos() {
    return Base() + Vector2{0, Grid() * static_cast<float>(goalFloor)};
}

// Reached once the goal no longer lies in the climbing direction. Going up to a goal at 3, a hero
// at 2.9 gives 1, equal to `climbDir`; at 3.1 he gives -1 and has arrived, so overshooting still
// counts.
bool Ladder::ReachedFloor(Vector2 playerPos) {
    return Sign(Base().y + Grid() * static_cast<float>(goalFloor) - playerPos.y) != climbDir;
}

bool Ladder::GoalFloorBlockedCheck() {
    // A goal outside the scanned cells reads as not blocked, which also covers a list that is
    // still empty.
    if (goalFloor < 0 || static_cast<size_t>(goalFloor) >= blockedFloors.size()) return false;
    return blockedFloors[static_cast<size_t>(goalFloor)];
}

void Ladder::LeaveLadder() {
    playerXSign = GetPlayerXSign(false);
    player = nullptr;
    // The wait holds back `OnTriggerStay2D`, which would otherwise track a hero still inside the
    // trigger at once; a fresh enter is not held back.
    cooldownTimer = cooldown;
}

void Ladder::Track(Player& hero) {
    player = &hero;
    // Records the side he is on now, since an old sign would look like a crossing in the next
    // `Update` and put him on the ladder.
    playerXSign = GetPlayerXSign(false);
}

void Ladder::OnTriggerEnter2D(engine::Collider2D& col) {
    if (IsHero(col)) Track(*Player::Instance);
}

void Ladder::OnTriggerStay2D(engine::Collider2D& col) {
    if (!player && cooldownTimer <= 0 && IsHero(col)) Track(*Player::Instance);
}

void Ladder::OnTriggerExit2D(engine::Collider2D& col) {
    if (IsHero(col)) LeaveLadder();
}
