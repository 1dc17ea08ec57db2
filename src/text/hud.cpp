#include "text/hud.h"

#include "engine/object/transform.h"

namespace {
constexpr float kHiddenOffset = 7;
}

void HUD::Awake() {
    Instance = this;
    home_ = transform().localPosition();
}

void HUD::Hide() {
    transform().SetLocalPosition(home_ + engine::Vector3{0, kHiddenOffset, 0});
}

void HUD::Show() {
    transform().SetLocalPosition(home_);
}
