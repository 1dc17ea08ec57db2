/*
 * Animates an object's scale down to 1 while adjusting its collider the opposite way. Start
 * records the collider's true shape, Update sets the scale and then has MaintainRatio divide that
 * shape by it, and the last step restores the recorded shape and disables the component.
 */
#include "tools/effects/place_block_effect.h"

#include <algorithm>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/time/time.h"

void PlaceBlockEffect::Start() {
    boxCollider2D_ = GetComponent<engine::BoxCollider2D>();
    if (boxCollider2D_) {
        boxSize_ = boxCollider2D_->size();
    } else {
        poligonCollider2D_ = GetComponent<engine::PolygonCollider2D>();
        if (poligonCollider2D_) {
            unscaledPoints_ = poligonCollider2D_->GetPath(0);
            scaledPoints_ = unscaledPoints_;
        }
    }
    transform().SetLocalScale({placeSize_, placeSize_, 1});
}

void PlaceBlockEffect::Update() {
    // Halfway, at 0.025 s, this gives 1.1 - 0.1 * 0.5 = 1.05.
    const float s = placeSize_ + (1 - placeSize_) * std::clamp(timer_ / placeTime_, 0.0f, 1.0f);
    transform().SetLocalScale({s, s, 1});
    // Must follow the scale change, since it reads the resulting world scale: at 1.05 a box of
    // size 1 becomes about 0.952, which is again 1 in the world.
    MaintainRatio();
    if (timer_ >= placeTime_) {
        transform().SetLocalScale({1, 1, 1});
        if (boxCollider2D_)
            boxCollider2D_->SetSize(boxSize_);
        else if (poligonCollider2D_)
            poligonCollider2D_->SetPath(0, unscaledPoints_);
        SetEnabled(false);
    }
    timer_ += engine::Time::unscaledDeltaTime;
}

void PlaceBlockEffect::MaintainRatio() {
    const float sx = transform().lossyScale().x;
    if (sx == 0) return;
    if (boxCollider2D_) {
        boxCollider2D_->SetSize(boxSize_ / sx);
    } else if (poligonCollider2D_) {
        for (size_t i = 0; i < unscaledPoints_.size(); ++i)
            scaledPoints_[i] = unscaledPoints_[i] / sx;
        poligonCollider2D_->SetPath(0, scaledPoints_);
    }
}
