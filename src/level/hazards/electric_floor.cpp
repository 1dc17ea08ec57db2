/*
 * Lays out a row of tiles from length, sizes the solid and damage colliders to match, then
 * switches animation, damage and sound together through OnOff. Start builds everything and applies
 * the first state silently; afterwards Update compares the button with the current state and calls
 * OnOff only on a change. The looping sound is handled apart from that, frame by frame, because it
 * also depends on how far the camera is.
 */
#include "level/hazards/electric_floor.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "level/buttons/controller_button.h"

using engine::Vector2;

namespace {

constexpr float kCell = 0.5f;
// Slightly thicker than the 0.5 cell, so the damage zone sticks out 0.025 past the solid collider
// on both long sides.
constexpr float kZoneThickness = 0.55f;
constexpr float kHearingBeyondEnds = 4;
constexpr float kOnVolume = 0.5f;

}  // namespace

void ElectricFloor::Start() {
    GameManager* gm = GameManager::Instance.get();
    am = gm ? gm->am.get() : nullptr;
    for (int i = 0; i < length; ++i) MakeTile(i);
    // Sizing leaves the damage zone disabled, so it must come before OnOff, which enables it again
    // if the floor is on. The tiles must exist by then too, since OnOff plays their clips.
    GetColliderSize();
    if (!button) on = true;
    OnOff(true);
}

void ElectricFloor::MakeFloor() {
    for (int i = 0; i < length; ++i) MakeTile(i);
}

void ElectricFloor::MakeTile(int num) {
    engine::GameObject* tile = engine::GameObject::Create("Tile " + std::to_string(num));
    tile->transform().SetParent(&transform(), false);
    // Tile 0 sits on the object's own origin and the others follow at half-unit steps, so tile 3
    // is at 1.5.
    float along = static_cast<float>(num) * kCell;
    if (vertical) {
        tile->transform().SetLocalEulerAngles({0, 0, 90});
        tile->transform().SetLocalPosition({0, along, 0});
    } else {
        tile->transform().SetLocalPosition({along, 0, 0});
    }
    auto* sr = tile->AddComponent<engine::SpriteRenderer>();
    sr->sortingLayerName = "Tiles";
    sr->sortingOrder = -1;
    auto* player = tile->AddComponent<engine::Animator>();
    player->playAutomatically = false;
    floorTiles.push_back(player);
}

void ElectricFloor::GetColliderSize() {
    solid = GetComponent<engine::BoxCollider2D>();
    float strip = static_cast<float>(length) * kCell;
    // A strip shorter than its two trimmed ends has no damage zone, never a negative one.
    float zone = std::max(strip - 2 * reduceDamageEdges, 0.0f);
    // The origin is the centre of the first tile, not the end of the strip, hence the half cell
    // taken off the offset. With length 6 the strip is 3 long, its centre lies at 1.25, and a trim
    // of 0.3 at both ends leaves a zone of 2.4.
    Vector2 size = vertical ? Vector2{kCell, strip} : Vector2{strip, kCell};
    Vector2 offset = vertical ? Vector2{0, size.y / 2 - kCell / 2} : Vector2{size.x / 2 - kCell / 2, 0};
    if (engine::BoxCollider2D* s = solid.get()) {
        s->SetSize(size);
        s->SetOffset(offset);
    }
    if (engine::BoxCollider2D* d = damageZone.get()) {
        d->SetOffset(offset);
        d->SetSize(vertical ? Vector2{kZoneThickness, zone} : Vector2{zone, kZoneThickness});
        d->SetEnabled(false);
    }
}

void ElectricFloor::HideShowElectricity(bool show) {
    const Clip& clip = show ? electicityOn : electicityOff;
    if (!clip) return;
    for (const auto& t : floorTiles)
        if (engine::Animator* a = t.get()) a->Play(clip, 1);
}

void ElectricFloor::OnOff(bool noSound) {
    HideShowElectricity(on);
    if (engine::BoxCollider2D* d = damageZone.get()) d->SetEnabled(on);
    if (on) ZapOn(noSound);
}

float ElectricFloor::CameraDistance() const {
    engine::Camera* cam = engine::Camera::main();
    // With no camera the distance exceeds any hearing range, so the floor stays silent.
    if (!cam) return 1e9f;
    return Vector2::Distance(Vector2(cam->transform().position()), Vector2(transform().position()));
}

void ElectricFloor::ZapOn(bool noSound) {
    if (noSound || !electricOnSound) return;
    AudioManager* a = am.get();
    // The range grows with the strip: 6 cells give 3 + 4 = 7 units, measured from the first tile.
    if (!a || CameraDistance() >= static_cast<float>(length) * kCell + kHearingBeyondEnds) return;
    a->Play(electricOnSound, kOnVolume, 0, 0, 1, false, -1, false);
}

// The loop plays on one numbered channel and starts only when that channel is idle. zapOn records
// that this floor started it, so a floor that never did leaves the channel alone when it switches
// off or the camera moves away.
void ElectricFloor::ZapSound() {
    AudioManager* a = am.get();
    if (!a) return;
    if (on && CameraDistance() < static_cast<float>(length) * kCell + kHearingBeyondEnds) {
        if (!a->IsPlaying(slot) && electricLoopSound) {
            a->Play(electricLoopSound, 1, 0, 0, 1, true, slot, false);
            zapOn = true;
        }
    } else if (zapOn) {
        a->Stop(slot);
        zapOn = false;
    }
}

void ElectricFloor::Update() {
    ControllerButton* b = button.get();
    if (!b) return;
    ZapSound();
    // Inverting swaps the button's meaning: a pressed button with invert set gives off. ZapSound
    // ran before this, so the loop reacts to a change on the next frame.
    bool wanted = b->on != invert;
    if (on != wanted) {
        on = wanted;
        OnOff(false);
    }
}
