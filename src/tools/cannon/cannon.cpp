/*
 * Runs a cannon through a cycle of empty, loaded and fired, with one timer guarding both changes.
 * A trigger contact with the hero loads it and adds a temporary aim tool; from then on each Update
 * turns the barrel first and then looks for a shot. The aim angle, the launch force and the hero's
 * gravity drive both the dotted arc and the launch itself. After the shot the aim tool is released
 * by a delayed routine while the timer keeps the hero from being loaded again at once.
 */
#include "tools/cannon/cannon.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/cannon/cannon_tools.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;
using engine::Vector3;

float CannonAimStep(float a) {
    // These are the midpoints between neighbouring 15-degree steps, so the angle rounds to the
    // nearest one: 20 is below 22.5 and gives 15, while 22.5 itself goes on to 30. From 82.5
    // upwards, including a cursor below the cannon, the result is 90.
    const float limits[] = {7.5f, 22.5f, 37.5f, 52.5f, 67.5f, 82.5f};
    for (int i = 0; i < 6; ++i)
        if (a < limits[i]) return 15.0f * static_cast<float>(i);
    return 90;
}

void Cannon::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void Cannon::Start() {
    gm = GameManager::Instance;
    player = Player::Instance;
    BlockPlaceController* bpc = gm ? gm->tilePlacer.get() : nullptr;
    cursor = bpc ? bpc->GetComponent<GameCursor>() : nullptr;
    // The renderer has to be found before MakeDots runs, which copies its sorting layer and order
    // to the dots.
    sr = GetComponent<engine::SpriteRenderer>();
    timer = 0;
    MakeDots();
}

Player* Cannon::Hero() const {
    // Falls back to the global player while the stored reference is empty, as it is until Start
    // has run.
    return player ? player.get() : Player::Instance.get();
}

float Cannon::HeroGravity() const {
    Player* hero = Hero();
    return hero ? hero->gravity : 0.0f;
}

void Cannon::Play(const Sound& clip) const {
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    if (clip && g && g->am) g->am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

void Cannon::Update() {
    // Both timers run down even while the cannon is empty; otherwise the block on re-entry after a
    // shot would not expire.
    timer -= engine::Time::deltaTime;
    aimSoundTimer -= engine::Time::deltaTime;
    if (!loaded) return;
    // Aiming comes before the shot test, so a shot leaves at the angle of this frame's cursor.
    AimCannon();
    if (timer <= 0 && ShotPressed()) Shoot();
}

bool Cannon::ShotPressed() const {
    InputManager* in = im ? im.get() : InputManager::Instance.get();
    if (in && in->IsTouch(TouchPhase::Ended, false)) return true;
    return playerInputs && (playerInputs->Click.WasPressed() ||
                            playerInputs->RightTrigger.WasPressed() ||
                            playerInputs->AButton.WasPressed());
}

void Cannon::OnTriggerEnter2D(engine::Collider2D& col) {
    if (timer > 0) return;
    Player* hero = Hero();
    if (!hero || &col.gameObject() != &hero->gameObject() || loaded) return;
    if (hero->state == "easyBubble" || hero->state == "death" || hero->dead) return;
    LoadCannon();
}

void Cannon::LoadCannon() {
    Player* hero = Hero();
    loaded = true;
    Play(enterCannonSound);
    // Holds back the aim sound for 0.2 s, so the VisualizeArch call below does not play it on top
    // of the entry sound.
    aimSoundTimer = 0.2f;
    timer = minLoadingCannonTime;
    const Vector3 p = transform().position();
    shootFromPos = Vector2{p.x, p.y} + Vector2{0, 0.25f};
    if (loadCannonParticle && hero) {
        const Vector3 h = hero->transform().position();
        // The particle appears 65% of the way from the hero to the firing point: from (0, 0) to
        // (1, 1) that is (0.65, 0.65). The hero's position is read before EnterCannon is called.
        const Vector2 at = Vector2{h.x, h.y} + (shootFromPos - Vector2{h.x, h.y}) * 0.65f;
        engine::Instantiate(*loadCannonParticle, Vector3{at.x, at.y, 0},
                            engine::Quaternion::identity());
    }
    if (hero) hero->EnterCannon(shootFromPos);
    cannonAimCO = gameObject().AddComponent<CannonAimCO>();
    cannonAimCO->Setup();
    // The dots need placing here because AimCannon redraws the arc only when the angle changes,
    // and currentAngle still holds the value of the previous use.
    VisualizeArch();
    ShowHideDots(true);
}

void Cannon::AimCannon() {
    const Vector3 p = transform().position();
    const Vector2 d = ToolCursor::CursorPos() - Vector2{p.x, p.y};
    // With x first and y second, atan2 measures from straight up instead of from the x axis: an
    // offset of (1, 1) gives 45 and (1, -1) gives 135. Taking the absolute x leaves the side to
    // the flip, and a cursor exactly on the cannon counts as straight up.
    const float a = (d.x == 0 && d.y == 0)
                        ? 0.0f
                        : std::atan2(std::fabs(d.x), d.y) * Math::kRadToDeg;
    const float step = CannonAimStep(a);
    const SpriteRef* sprites[] = {&cannon0,  &cannon15, &cannon30, &cannon45,
                                  &cannon60, &cannon75, &cannon90};
    const bool flipped = d.x < 0;
    if (sr) {
        // The step is a multiple of 15 from 0 to 90, so the index stays within 0 to 6; 45 picks
        // entry 3, cannon45.
        sr->sprite = *sprites[static_cast<int>(step / 15)];
        sr->flipX = flipped;
    }
    const float before = currentAngle;
    // Adding 90 turns this tilt into a launch angle from the x axis: 30 degrees to the right is
    // stored as -30 and launches at 60.
    currentAngle = flipped ? step : -step;
    if (Player* hero = Hero()) {
        const float facing = hero->facing;
        hero->SetFacing(flipped ? -1.0f : 1.0f);
        if (hero->facing != facing) {
            GameManager* g = gm ? gm.get() : GameManager::Instance.get();
            CameraMan* rig = g && g->cameraMan ? g->cameraMan.get() : CameraMan::Instance.get();
            if (rig) rig->changeFacingTimer = -1;
        }
    }
    if (currentAngle != before) VisualizeArch();
}

void Cannon::VisualizeArch() {
    if (aimSoundTimer <= 0) {
        Play(aimSound);
        aimSoundTimer = aimSoundTime;
    }
    const float g = HeroGravity();
    // Without a falling hero there is no arc to show.
    if (g == 0) return;
    const float theta = (currentAngle + 90) * Math::kDegToRad;
    const float v = shootForce;
    float maxDistance;
    // A level shot has no range by the formula below, since the sine of 180 degrees is zero, so a
    // fixed quarter of the force is used: 3 units for a force of 12. The sign makes
    // CalculateArchPoint, which negates it, run right for -90 and left for 90.
    if (currentAngle + 90 == 0 || currentAngle + 90 == 180)
        maxDistance = v * 0.25f * (currentAngle >= 0 ? 1.0f : -1.0f);
    else
        maxDistance = v * v * std::sin(2 * theta) / g;
    // Up to 45 degrees of tilt the dots stop at launch height; flatter shots are drawn further,
    // past that point. At 60 degrees the factor is about 1.33 and at 90 it is 2.
    const float reach = 1 + 2 * std::fmax(0.0f, std::fabs(currentAngle) / 90 - 0.5f);
    for (size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        // The first dot sits on the firing point. With nine dots the last has i = 8, so it stops
        // at 8/9 of the reach.
        const float t = static_cast<float>(i) / static_cast<float>(dotNum) * reach;
        const Vector2 q = shootFromPos + CalculateArchPoint(t, maxDistance, theta);
        dots[i]->transform().SetPosition({q.x, q.y, 0});
    }
}

Vector2 Cannon::CalculateArchPoint(float t, float maxDistance, float angleRadians) const {
    const float v = shootForce;
    const float g = HeroGravity();
    const float c = std::cos(angleRadians);
    // The minus cancels the sign that a negative gravity gives maxDistance. For force 12, gravity
    // -20 and 45 degrees, maxDistance is -7.2; t = 0.5 then gives x = 3.6 and y = 3.6 - 1.8 = 1.8,
    // the top of the arc, and t = 1 returns to y = 0.
    const float x = -t * maxDistance;
    const float y = x * std::tan(angleRadians) + g * x * x / (2 * v * v * c * c);
    return {x, y};
}

void Cannon::Shoot() {
    Play(shootCannonSound);
    loaded = false;
    // With the default of 0.1 this blocks loading for 0.2 s, longer than the 0.1 s that EndHijack
    // waits, so the old aim tool is released before LoadCannon can add another.
    timer = 2 * minLoadingCannonTime;
    Player* hero = Hero();
    if (hero) hero->ShootFromCannon(Math::DegreeToVector2(currentAngle + 90) * shootForce);
    if (shootCannonParticle && hero)
        engine::Instantiate(*shootCannonParticle, hero->transform().position(),
                            engine::Quaternion::Euler(0, 0, currentAngle));
    ShowHideDots(false);
    // The routine is started on the cannon because it ends by destroying the aim tool.
    if (cannonAimCO) StartRoutine(cannonAimCO->EndHijack());
}

void Cannon::MakeDots() {
    if (!dots.empty()) return;
    engine::Transform* parent = transform().parent();
    for (int i = 0; i < dotNum; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("dot");
        dot->transform().SetPosition({0, 0, 0});
        // The dots hang from the cannon's parent rather than from the cannon, so they are not its
        // children.
        if (parent) dot->transform().SetParent(parent, true);
        auto* dsr = dot->AddComponent<engine::SpriteRenderer>();
        dsr->sprite = archDot;
        if (sr) {
            dsr->sortingLayerName = sr->sortingLayerName;
            dsr->sortingOrder = sr->sortingOrder - 1;
        }
        dsr->SetEnabled(false);
        dots.push_back(dot);
        dotsSr.push_back(dsr);
    }
}

void Cannon::ShowHideDots(bool show) {
    for (const engine::Ref<engine::SpriteRenderer>& d : dotsSr)
        if (d) d->SetEnabled(show);
}
