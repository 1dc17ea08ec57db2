#pragma once
// A whip hook of the level (an object on the "Special" layer tagged "Whip Point"): the length,
// minimum swing and release boosts a whip at it takes, and, when it asks for it, a focal point
// beside the hook that the camera looks at while the hero whips.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class Player;

class WhipAttachPt : public engine::Component {
  public:
    float whipLength = 2;
    float releaseBoostX = 0;
    float releaseBoostY = 0;
    float minSwingAngle = 0;
    bool lookAtHook = false;
    float lookXOffset = 1.5f;
    bool lockFaingRight = false;
    engine::Ref<engine::GameObject> focalPt;
    engine::Vector2 lastPos;
    engine::Ref<Player> player;

    WhipAttachPt() = default;
    WhipAttachPt(const WhipAttachPt&) = default;

    void Awake() override;
    void Update() override;
    void CamSetup();
};
