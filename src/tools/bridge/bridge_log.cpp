/*
 * Runs a log through its life: a delay before it shows, a rest position it dips from under the
 * player, and a fall that ends in its destruction. Update drives the delay and the fall, both on
 * appearTimer, which counts down before the log appears and up again after BridgeCut. The trigger
 * handlers do the dipping and stop once falling is set.
 */
#include "tools/bridge/bridge_log.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// One pixel at 32 to the unit.
constexpr float kPixel = 0.03125f;
constexpr float kFallTime = 2.5f;

}  // namespace

// Deepest right under the hero and fading evenly to nothing at the edge. With a depth of 4 and a
// range of 12, a distance of 3 gives 3 pixels and 6 gives 2.
float BridgeLogSag(float pixels, float maxDown, float pixWidthRange) {
    if (pixels > pixWidthRange) return 0;
    return engine::mathf::Lerp(maxDown, 0, pixels / pixWidthRange);
}

void BridgeLog::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    col = GetComponent<engine::BoxCollider2D>();
    if (sr) sr->SetEnabled(false);
    // The rest position is read once here, so the log must already be in place when it starts.
    const Vector3 p = transform().position();
    defaultPos = {p.x, p.y};
}

void BridgeLog::Update() {
    if (!appeared) {
        // Left to the first Update so that the builder can number the log after creating it. At a
        // spacing of 0.05, log 10 waits half a second.
        if (!setupComplete) {
            appearTimer = logNum * appearSpacing;
            setupComplete = true;
        }
        appearTimer -= usedUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        if (appearTimer < 0) Appear();
    }
    if (falling) FallStep(engine::Time::deltaTime);
}

void BridgeLog::Appear() {
    appeared = true;
    if (poofParticle)
        engine::Instantiate(*poofParticle, transform().position(), engine::Quaternion::identity());
    // Bridges that stand when the level starts pop up in silence.
    LevelData* level = LevelData::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    if (buildSound && level && level->levelTime > 1.5f && gm && gm->am)
        gm->am->Play(buildSound, 0.7f, 0.05f, 0, 0.5f, false, -1, false);
    if (sr) sr->SetEnabled(true);
}

void BridgeLog::FallStep(float dt) {
    appearTimer += dt;
    engine::Transform& t = transform();
    // Jitters from side to side, one shift per frame, until the timer passes -0.2. The log then
    // hangs still until zero and falls after that.
    if (stage == 0) {
        const Vector3 p = t.position();
        t.SetPosition({p.x + shakeDir * kPixel, p.y, p.z});
        shakeDir = -shakeDir;
        if (appearTimer > -0.2f) stage = 1;
    } else if (appearTimer > 0) {
        // The speed starts below zero, so the log hops up before it drops. From -2 with a gravMod
        // of 1 it turns after about 0.44 seconds.
        grav += dt * 4.5f * gravMod;
        const Vector3 p = t.position();
        t.SetPosition({p.x, p.y - grav * dt, p.z});
    }
    if (appearTimer > kFallTime) engine::Destroy(&gameObject());
}

void BridgeLog::SetPos(Vector2 p) {
    const Vector3 now = transform().position();
    transform().SetPosition({p.x, p.y, now.z});
}

void BridgeLog::OnTriggerStay2D(engine::Collider2D& other) {
    // Before its first frame the log has no rest position yet.
    if (falling || !started() || !other.gameObject().CompareTag("Player")) return;
    const float d = std::fabs(other.transform().position().x - transform().position().x) / kPixel;
    // Measured from the rest position and not from the current one, so the sag does not add up
    // over frames. A hero 0.1875 units away is 6 pixels off and gives a dip of 2 pixels, or 0.0625
    // units.
    SetPos(defaultPos - Vector2{0, BridgeLogSag(d, maxDown, pixWidthRange) * kPixel});
}

void BridgeLog::OnTriggerExit2D(engine::Collider2D& other) {
    if (falling || !started() || !other.gameObject().CompareTag("Player")) return;
    SetPos(defaultPos);
}

// Each log draws its own random values, so the bridge breaks up unevenly.
void BridgeLog::BridgeCut() {
    auto r = [] { return engine::Random::value(); };
    if (anim && bridgeFall) anim->Play(bridgeFall, 1);
    // Between -0.2 and -0.32, which gives up to 0.12 seconds of jitter and a fall that begins 0.2
    // to 0.32 seconds after the cut.
    appearTimer = -0.2f - 0.12f * r();
    falling = true;
    if (col) col->SetEnabled(false);
    if (sr && r() < 0.5f) sr->flipX = !sr->flipX;
    gravMod = 1 + 0.75f * r();
    if (anim) anim->speed = 0.8f + 0.35f * r();
    grav = -1 - 2.5f * r();
    shakeDir = 1.5f * Math::PlusOrMinus();
}
