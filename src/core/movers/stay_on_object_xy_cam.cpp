/*
 * Start registers this component with the camera as lockCamToObj and looks up the hero once.
 * Position works out one smoothed step toward the target and hands it to the camera's CameraWalls;
 * it never sets the transform itself.
 */
#include "core/movers/stay_on_object_xy_cam.h"

#include "core/camera/game_camera.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

using engine::Vector3;

void StayOnObjectXYCam::Start() {
    player = Links::Hero().View().object;
    cam = GetComponent<GameCamera>();
    if (!cam && GameManager::Instance) cam = GameManager::Instance->cam.get();
    if (cam) cam->lockCamToObj = this;
    if (attachToPlayer) attachTo = player.get();
    _offset = {offset.x, offset.y, -10};
}

void StayOnObjectXYCam::Position() {
    const HeroView hero = Links::Hero().View();
    // In these hero states the camera gets no step at all, and velocity keeps its last value for
    // when following resumes.
    if (hero.object && (hero.state == "easyBubble" || hero.state == "death" || hero.facing == -1 ||
                        hero.state == "stop-blocked"))
        return;
    if (!attachTo || !cam) return;
    const Vector3 here = transform().position();
    pos = attachTo->transform().position() + _offset;
    if (onlySetX) pos.y = here.y;
    if (onlySetY) pos.x = here.x;
    // SmoothDamp updates velocity, which must survive between calls for the motion to stay
    // continuous.
    const Vector3 s = engine::mathf::SmoothDamp(here, pos, velocity, 0.12f, engine::mathf::Infinity,
                                                engine::Time::deltaTime);
    cam->CameraWalls({s.x - here.x, s.y - here.y});
}
