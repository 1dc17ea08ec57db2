/*
 * Stretches a rope from startPos to the cursor and makes it carry the hero. Update reads the
 * hero's contact and sets playerOnRope and newlyOnRope; the after-frame pass relies on both. There
 * PreSimulate finds the segment under the hero and remembers its place, the simulation moves it,
 * and PostSimulate passes the difference on to him. PostLateUpdate then rebuilds the collider he
 * stands on. Once released is set, the ends are no longer pinned and Update counts down to
 * destruction.
 */
#include "level/ropes/walkable_rope.h"

#include <cmath>

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/held/walkable_rope_co.h"

using engine::Vector2;

void WalkableRope::Begin(CursorObject& tool, Vector2 start) {
    // Stays null when the tool is of another kind, and Update then skips the tool's own update.
    ropeCO = dynamic_cast<WalkableRopeCO*>(&tool);
    startPos = start;
}

Vector2 WalkableRope::CursorAdjusted() const {
    if (GameCursor* c = cursor.get()) return c->adjustedPos;
    return startPos;
}

void WalkableRope::Start() {
    cursor = GameCursor::Instance.get();
    RunStartRoutine();
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
    col = GetComponent<engine::PolygonCollider2D>();
    gravity = {0, -0.5f};
    colliderPts.assign(static_cast<size_t>(2 * totalSegments), Vector2::zero());
    if (col) col->SetPoints(colliderPts);
    playerOnRope = false;
}

void WalkableRope::Update() {
    const float dt = engine::Time::deltaTime;
    if (!released && ropeCO && ropeCO->GetCurrentRope() == this && ropeCO->preview)
        ropeCO->CursorObjectUpdate();
    if (released) {
        releaseDeathTime -= dt;
        if (releaseDeathTime < 0) {
            engine::Destroy(&gameObject());
            return;
        }
    }
    Player* hero = player.get();
    const Vector2 mouse = CursorAdjusted();
    // Uses the contact found earlier, before this Update refreshes it: moving the cursor by more
    // than 0.05 makes a hero on the rope balance.
    if (playerOnRope && hero && (mouse - lastMousePos).magnitude() > 0.05f) hero->Balance();

    newlyOnRope = false;
    if (hero && hero->collisions.standingOn.get() == &gameObject()) {
        if ((!hero->collisions.below || hero->state == "jump") && hero->state != "balance") {
            hero->collisions.below = true;
            hero->state = "walk";
        }
        playerOnRope = true;
        hero->velocity.y = 0;
        // Contact may flicker without counting as a new arrival. The counter leaves a contact
        // frame at 9 and loses 1 per Update, so it takes nine Updates off the rope before the next
        // touch makes it sag again.
        if (playerOnRopeLast <= 0) newlyOnRope = true;
        playerOnRopeLast = 10;
    } else {
        playerOnRope = false;
    }
    lastMousePos = mouse;
    playerOnRopeLast -= 1;
}

void WalkableRope::AttachToObjects() {
    if (released || (gm && gm->pause) || ropeSegments.empty()) return;
    ropeSegments.front().posNow = startPos;
    Vector2 end = CursorAdjusted();
    // A maxRopeDist of -1 means no limit. Otherwise the cursor itself is pulled back too: with a
    // limit of 4, a cursor 6 units to the right of the start returns to 4.
    if (maxRopeDist != -1 && (end - startPos).magnitude() >= maxRopeDist) {
        end = startPos + (end - startPos).normalized() * maxRopeDist;
        if (GameCursor* c = cursor.get()) c->SetCursorPos(end);
    }
    const int last = std::min(numSegments, static_cast<int>(ropeSegments.size())) - 1;
    ropeSegments[static_cast<size_t>(last)].posNow = end;
}

bool WalkableRope::CarrySegment() const {
    return indexPlayerPos >= 0 && indexPlayerPos < static_cast<int>(ropeSegments.size()) &&
           indexPlayerPos < numSegments;
}

void WalkableRope::PreSimulate() {
    if (!playerOnRope || !player) return;
    const float span = CursorAdjusted().x - startPos.x;
    // A rope drawn straight up or down has no horizontal extent to find the hero's segment by.
    if (span == 0) {
        indexPlayerPos = -1;
        return;
    }
    // The hero's share of the horizontal way from start to cursor. With 7 segments and a share of
    // 0.5 the index is floor(3.5) = 3; a share of zero or less means he is behind the start and
    // off the rope.
    const float f = (player->transform().position().x - startPos.x) / span;
    if (!(f > 0) || !std::isfinite(f)) {
        playerOnRope = false;
        indexPlayerPos = -1;
        return;
    }
    const float at = std::floor(f * static_cast<float>(numSegments));
    // Compared as a float first, because converting a value too large for an int is undefined.
    indexPlayerPos = at < static_cast<float>(ropeSegments.size()) ? static_cast<int>(at) : -1;
    if (!CarrySegment()) return;
    RopeSegment& seg = ropeSegments[static_cast<size_t>(indexPlayerPos)];
    // Stored before the sag, so the drop counts as movement and the hero goes down with the
    // segment.
    playerSegmentPos = seg.posNow;
    if (ropeSag && newlyOnRope) seg.posNow.y -= 1;
}

void WalkableRope::PostSimulate() {
    if (!playerOnRope || easyFallOff || !CarrySegment() || !player) return;
    const Vector2 moved =
        ropeSegments[static_cast<size_t>(indexPlayerPos)].posNow - playerSegmentPos;
    player->Move(moved * easeOfBalance, false);
}

void WalkableRope::PostLateUpdate() {
    const size_t n = static_cast<size_t>(2 * totalSegments);
    colliderPts.resize(n);
    const Vector2 origin(transform().position());
    for (size_t i = 0; i < ropeSegments.size() && i < static_cast<size_t>(totalSegments); ++i) {
        const Vector2 p = ropeSegments[i].posNow - origin;
        colliderPts[i] = p;
        // The lower edge is filled from the back so that the outline runs out along the top and
        // returns along the bottom without crossing itself. With 7 segments, segment 0 takes
        // points 0 and 13, segment 6 takes 6 and 7.
        colliderPts[n - 1 - i] = p + Vector2{0, -0.25f};
    }
    if (col) col->SetPoints(colliderPts);
    if (!ropeSegments.empty()) {
        const Vector2 first = ropeSegments.front().posNow;
        transform().SetPosition({first.x, first.y, 0});
    }
}

void WalkableRope::Release() {
    if (col) col->SetEnabled(false);
    released = true;
}
