/*
 * Small camera components. ShipCameraSway and OneCamera each keep a single Instance and destroy
 * the object of any later copy. MoveCamTrack shifts the camera's track once, when the hero touches
 * it on a ladder.
 */
#include "core/camera/camera_helpers.h"

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"

void ShipCameraSway::Awake() {
    if (Instance && Instance.get() != this) {
        // Start may still run on an object already given to Destroy; the flag keeps a duplicate
        // from restarting the sway.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void ShipCameraSway::Start() {
    if (!duplicate_) RestartSway();
}

void ShipCameraSway::RestartSway() {
    GameManager* gm = GameManager::Instance.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera({0, 8}, -1, 0.01f, false, false, true);
}

void MoveCamTrack::Start() {
    player = Links::Hero().View().object;
    if (GameManager* gm = GameManager::Instance.get()) cam = gm->cam.get();
    if (!cam) cam = engine::FindObjectOfType<GameCamera>();
}

void MoveCamTrack::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done || !player) return;
    bool isHero = false;
    // Walks up the parents so that a collider on a child of the hero counts as the hero.
    for (engine::Transform* t = &other.transform(); t; t = t->parent())
        if (&t->gameObject() == player.get()) isHero = true;
    if (!isHero || Links::Hero().View().state != "ladder") return;
    done = true;
    if (!cam) return;
    // Moves the first two track points together: (5, 10) and (5, 40) shifted by (20, 0) become
    // (25, 10) and (25, 40). A shorter track moves what it has.
    for (size_t i = 0; i < 2 && i < cam->cameraTrack.size(); ++i) {
        cam->cameraTrack[i].x += moveTrackBy.x;
        cam->cameraTrack[i].y += moveTrackBy.y;
    }
}

void OneCamera::Start() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    gameCamera = GetComponent<GameCamera>();
}

void OneCamera::SetupCamera() {
    if (!levelCamObjects) return;
    engine::GameObject* made = engine::Instantiate(*levelCamObjects, engine::Vector3{});
    made->transform().SetParent(&transform(), true);
    // Zeroed after parenting, so the objects sit exactly on the camera. camObjects keeps the copy
    // for TeardownCamera to destroy.
    made->transform().SetLocalPosition({0, 0, 0});
    camObjects = made;
}

void OneCamera::TeardownCamera() {
    if (camObjects) engine::Destroy(camObjects.get());
}
