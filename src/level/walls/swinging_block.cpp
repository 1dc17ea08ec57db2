/*
 * Moves the block along an arc by working out where it should be at the current moment and
 * returning the offset from where it is, so errors do not add up. Start fixes the pivot from the
 * block's authored position and builds the chain; PostMovement then lays the chain out after each
 * move. `toggledOn` says whether a half swing is under way when there is a button, and `turnedOff`
 * stops the swing from outside.
 */
#include "level/walls/swinging_block.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/buttons/controller_button.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kLinkOrder = 15;
constexpr int kPivotOrder = -1;

// Moves a component in the plane and keeps its depth.
void PutAt(engine::Component& c, Vector2 at) {
    float z = c.transform().position().z;
    c.transform().SetPosition({at.x, at.y, z});
}

}  // namespace

// With an angle of 60 and a radius of 2 this gives about (1.73, 1): the block starts to the left
// of its pivot and below it. The result fits only while the block is still at its start.
Vector2 SwingingBlock::OffsetCenterBasedOnStartingPos() const {
    float r = angle * engine::mathf::Deg2Rad;
    return {swingRadius * std::sin(r), swingRadius * std::cos(r)};
}

void SwingingBlock::Start() {
    PlatformController::Start();
    centerPt = Vector2(transform().position()) + OffsetCenterBasedOnStartingPos();
    swingAngle = startindDegrees;
    BuildLinks();
    BuildConnectionPt();
    if (ControllerButton* b = button.get()) {
        PutAt(*b, centerPt);
        CheckOnOff();
    }
}

void SwingingBlock::BuildLinks() {
    // A radius of 4 with links 0.5 apart gives 8 - 2 = 6 links. A chain shorter than three link
    // distances gets none.
    float count = std::floor(swingRadius / distToLink) - 2;
    if (!(count > 0)) return;
    // Capping comes before the cast to int, since converting a float too large for an int is
    // undefined.
    if (count > kMaxLinks) {
        engine::Log::Error(gameObject().name + ": a chain of " + std::to_string(count) +
                           " links is drawn with " + std::to_string(kMaxLinks));
        count = kMaxLinks;
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        engine::GameObject* link = engine::GameObject::Create("Link " + std::to_string(i));
        link->transform().SetParent(&transform(), false);
        // The links all start at the block's origin; UpdateLinkLocations spreads them out.
        link->transform().SetLocalPosition({0, 0, 0});
        auto* sr = link->AddComponent<engine::SpriteRenderer>();
        sr->sprite = chainLink;
        sr->sortingLayerName = linkLayer;
        sr->sortingOrder = kLinkOrder;
        links.push_back(link);
    }
}

// The pivot sprite goes under the block's parent, not the block, so it does not swing along.
void SwingingBlock::BuildConnectionPt() {
    if (!connectionPt) return;
    engine::GameObject* pivot = engine::GameObject::Create(gameObject().name + " Pivot");
    if (engine::Transform* up = transform().parent()) pivot->transform().SetParent(up, false);
    pivot->transform().SetPosition({centerPt.x, centerPt.y, 0});
    auto* sr = pivot->AddComponent<engine::SpriteRenderer>();
    sr->sprite = connectionPt;
    sr->sortingLayerName = linkLayer;
    sr->sortingOrder = kPivotOrder;
}

void SwingingBlock::CheckOnOff() {
    toggledOn = button ? button->on : true;
}

Vector2 SwingingBlock::CalculatePlatformMovement() {
    if (turnedOff) return {};
    ControllerButton* b = button.get();
    if (b) {
        if (toggledOn) {
            b->on = false;  // a press while it swings is swallowed
        } else {
            // At rest the button is polled; a press lets the swing start in this same step.
            CheckOnOff();
            if (!toggledOn) return {};
        }
    }
    swingTimer += engine::Time::deltaTime;
    swingPercent = swingTimer / swingTime;
    if (swingPercent > 1) {
        // The overshoot is carried into the next half swing: with a `swingTime` of 1, a timer at
        // 1.03 restarts at 0.03 in the other direction.
        swingTimer = swingTime * (swingPercent - 1);
        backswing = !backswing;
        swingPercent -= 1;
        if (b) {
            b->Release();
            toggledOn = false;
        }
    }
    // Falls from 1 to 0 along a cosine as the percent goes from 0 to 1, slow at both ends. With an
    // angle of 60, a forward swing passes 60, 0 and -60 at percents 0, 0.5 and 1; a backswing runs
    // the other way.
    float e = 0.5f + 0.5f * std::sin(engine::mathf::PI * (swingPercent - 1.5f));
    float t = std::clamp(backswing ? e : 1 - e, 0.0f, 1.0f);
    swingAngle = angle + (-angle - angle) * t;
    return GetPointOnCircle(centerPt, swingAngle + 180, swingRadius) - Vector2(transform().position());
}

// The links are children of the block and shift with it, so they are placed again in world space
// once it has moved.
void SwingingBlock::PostMovement() {
    if (ControllerButton* b = button.get()) PutAt(*b, centerPt);
    UpdateLinkLocations();
}

void SwingingBlock::UpdateLinkLocations() {
    Vector2 end = Vector2(transform().position()) + linkOffset;
    float count = static_cast<float>(links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        engine::GameObject* link = links[i].get();
        if (!link) continue;
        // Four links sit at 0, 0.25, 0.5 and 0.75 of the line, so the first covers the pivot and
        // none reaches the block's end.
        float share = std::clamp(static_cast<float>(i) / count, 0.0f, 1.0f);
        Vector2 at = centerPt + (end - centerPt) * share;
        link->transform().SetPosition({at.x, at.y, 0});
    }
}
