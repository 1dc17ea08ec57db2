/*
 * Throws a whip at a hook and swings the hero from it until Release launches him and destroys the
 * whip. AttachTo has to supply the hook before Start, which measures the distance and builds the
 * segments; Update then runs PreLatch until the whip has caught and Latched from there on. Both
 * phases step through the same state string and timer, so Latch resets them when it sets lached.
 * While swinging, endPt is the rope's lower end and the hero is kept 0.5 below it; swingVelocity
 * is gathered each frame for the launch.
 */
#include "level/ropes/whip.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/ropes/rope_geometry.h"
#include "level/ropes/whip_attach_pt.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;
using engine::mathf::Sign;

namespace {

CameraMan* Rig(GameManager* gm) {
    return gm && gm->cameraMan ? gm->cameraMan.get() : CameraMan::Instance.get();
}

}  // namespace

// A hook without a WhipAttachPt still works and leaves the whip's own values in place. The release
// boosts add to what is already there, so attaching twice would count them twice.
void Whip::AttachTo(engine::GameObject& hook) {
    if (WhipAttachPt* pt = hook.GetComponent<WhipAttachPt>()) {
        whipLength = pt->whipLength;
        minSwingAngle = pt->minSwingAngle;
        addedJumpY += pt->releaseBoostY;
        addedJumpX += pt->releaseBoostX;
        pt->CamSetup();
    }
    attachObj = &hook;
}

Vector2 Whip::HeroPos() const {
    return player ? Vector2(player->transform().position()) : Vector2::zero();
}

void Whip::PutHero(Vector2 at) {
    if (player) player->transform().SetPosition({at.x, at.y, 0});
}

bool Whip::HeroGone() const {
    return !player || player->dead || player->state == "easyBubble";
}

int Whip::PlaySound(const Sound& clip, float pitchVar, float volVar, bool loop, int slot) {
    AudioManager* am = gm && gm->am ? gm->am.get() : nullptr;
    if (!clip || !am) return -1;
    return am->Play(clip, 1, pitchVar, volVar, 1, loop, slot, false);
}

void Whip::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    // Leaving here keeps built_ false, which makes the next Update release the whip.
    if (!player || player->dead) return;
    if (attachObj) attachPt = Vector2(attachObj->transform().position());
    const float d = Vector2::Distance(HeroPos() + Vector2{0, 0.5f}, attachPt);
    // A hero closer than the full length gets a shorter whip, but never below 1: at distance 3 a
    // length of 5 becomes 3, at 0.4 it becomes 1.
    if (d < whipLength) whipLength = std::max(d, 1.0f);

    endPt = HeroPos() + Vector2{0, 0.5f};
    const int count = segmentLength > 0 ? static_cast<int>(whipLength / segmentLength) : 0;
    for (int k = 0; k < count; ++k) {
        engine::GameObject* seg = engine::GameObject::Create("Whip Segment");
        seg->transform().SetParent(&transform(), false);
        auto* sr = seg->AddComponent<engine::SpriteRenderer>();
        sr->sortingLayerName = "Gameplay";
        sr->SetEnabled(false);
        segemnts.emplace_back(seg);
        segemntsSr.emplace_back(sr);
        PositionSegment(static_cast<float>(k) / static_cast<float>(count), k);
        sr->sprite = whipSprite;
    }
    if (endPt.x > attachPt.x) backswing = true;
    // Only the size of the starting angle is kept here; backswing holds the side, true when the
    // hero starts to the right of the hook.
    swingMaxDeg = Vector2::Angle({0, 1}, attachPt - endPt);
    _lastSwingSign = Sign(HeroPos().x - attachPt.x);
    PlaySound(whipChangeDirectionSnd, 0, 0, false, -1);
    built_ = true;
}

// Places segment k at the fraction p of the line from the hero's end to the hook, or to the flying
// tip before the whip has caught.
void Whip::PositionSegment(float p, int k) {
    if (k < 0 || k >= static_cast<int>(segemnts.size()) || !segemnts[static_cast<size_t>(k)])
        return;
    const Vector2 start = endPt;
    Vector2 end;
    if (lached) {
        end = attachPt;
    } else {
        // Done after start was read, so during the throw only the first segment placed uses the
        // raised endPt; the following ones start from the hero's position.
        endPt = HeroPos();
        end = thowPt;
    }
    engine::Transform& t = segemnts[static_cast<size_t>(k)]->transform();
    const Vector2 at = start + (end - start) * engine::mathf::Clamp01(p);
    t.SetPosition({at.x, at.y, 0});
    const float a = rope_geometry::UpAngle(end - start);
    // Snaps the angle to multiples of reduceSpriceAngles, or leaves it smooth when that is 0.
    t.SetEulerAngles({0, 0, rope_geometry::SteppedRotation(a, reduceSpriceAngles)});
    if (engine::SpriteRenderer* sr = segemntsSr[static_cast<size_t>(k)].get())
        sr->flipY = end.x < start.x;
}

void Whip::PositionSegments() {
    const float count = static_cast<float>(segemnts.size());
    for (size_t k = 0; k < segemnts.size(); ++k)
        PositionSegment(static_cast<float>(k) / count, static_cast<int>(k));
}

void Whip::ShowSegments() {
    for (const engine::Ref<engine::SpriteRenderer>& sr : segemntsSr)
        if (sr) sr->SetEnabled(true);
}

void Whip::Update() {
    // Read again each frame so that the whip follows a moving hook.
    if (attachObj) attachPt = Vector2(attachObj->transform().position());
    if (!built_ || HeroGone() || !attachObj) {
        Release();
        return;
    }
    if (!lached)
        PreLatch();
    else
        Latched();
}

// Winds up, throws and catches. The steps are separate ifs rather than a chain, so a finished step
// hands over to the next within the same frame.
void Whip::PreLatch() {
    Player& hero = *player;
    const float dt = Time::deltaTime;
    if (state == "initial") {
        hero.PlayAnimation(hamWhipA, true, 1);
        hero.state = "whipping";
        timer = 0;
        state = "startWhip";
        PlaySound(startWhip, 0, 0, false, -1);
        // In the air the hero gets a small hop, and clearing grounded later skips the pause after
        // the hit.
        if (!hero.collisions.below) {
            hero.velocity = {0, 3};
            grounded = false;
        }
        if (Sign(hero.facing) != Sign(attachPt.x - endPt.x)) hero.FlipFacing();
    }
    if (state == "startWhip") {
        timer += dt;
        if (timer > preWhipTime) {
            hero.PlayAnimation(hamWhipB, false, 1);
            timer = 0;
            state = "extendWhip";
            ShowSegments();
            // The first segment stays hidden during the throw; Latch shows it again.
            if (!segemntsSr.empty() && segemntsSr.front()) segemntsSr.front()->SetEnabled(false);
        }
    }
    if (state == "extendWhip") {
        timer += dt;
        endPt = HeroPos() + Vector2{0, 0.75f} + Vector2{0.2f * hero.facing, 0};
        // The tip starts behind and below the hand and travels to the hook in whipThrowTime. For a
        // hero at (0, 0) with facing 1 the hand is at (0.2, 0.75) and the tip starts at (-0.8,
        // -0.25).
        const Vector2 a = endPt + Vector2{-hero.facing, -1};
        thowPt = a + (attachPt - a) * engine::mathf::Clamp01(timer / whipThrowTime);
        PositionSegments();
        if (timer > whipThrowTime) {
            state = "attached";
            hero.state = "whipping";
            timer = 0;
            if (whipHitParticle) {
                const Vector2 at = attachPt + (endPt - attachPt).normalized() * 0.15f;
                engine::Instantiate(*whipHitParticle, Vector3{at.x, at.y, 0});
            }
            if (!grounded) {
                Latch();
                return;
            }
        }
    }
    if (state == "attached") {
        timer += dt;
        // Hero and whip jitter together by 1/16 unit, changing sides each frame, until
        // attachHitstop has passed.
        const Vector3 shake{0.0625f * shakeDir, 0, 0};
        hero.transform().SetPosition(hero.transform().position() + shake);
        transform().SetPosition(transform().position() + shake);
        shakeDir = -shakeDir;
        if (timer > attachHitstop) Latch();
    }
}

// From here Update calls Latched, which reads "initial" as its own first step.
void Whip::Latch() {
    timer = 0;
    lached = true;
    state = "initial";
    player->PlayAnimation(whipSwing, false, 1);
    if (!segemntsSr.empty() && segemntsSr.front()) segemntsSr.front()->SetEnabled(true);
}

// The hero's place at full whip length in the direction of from, with 0.5 taken off because he
// hangs below the rope's end. With the hook at (0, 5), from at (3, 1) and a length of 2.5, the
// result is (1.5, 2.5).
Vector2 Whip::CirclePoint(Vector2 from) const {
    return attachPt + (from - attachPt).normalized() * whipLength + Vector2{0, -0.5f};
}

void Whip::Latched() {
    Player& hero = *player;
    hero.PlayAnimation(whipSwing, true, 1);
    if (state == "initial") {
        // Stays on for the whole swing, since the hero is placed directly; Release turns it off
        // again.
        hero.noCollisions = true;
        repositionTimer = 0;
        timer = 0;
        initalPlayerPos = HeroPos();
        hero.state = "whip";
        state = "getToPos";
    }
    const Vector2 c = CirclePoint(initalPlayerPos);
    if (state == "getToPos") {
        repositionTimer += Time::deltaTime;
        reposPercent = repositionTime > 0 ? repositionTimer / repositionTime : 1;
        // This placement mainly sets the radius: Swing measures it from endPt and then puts the
        // hero on the arc at that distance, so he closes in on the full length while already
        // swinging.
        PutHero(initalPlayerPos + (c - initalPlayerPos) * engine::mathf::Clamp01(reposPercent));
        if (reposPercent >= 1) {
            state = "swing";
            if (whipRepeatingSnd) PlaySound(whipRepeatingSnd, 0, 0, true, whipSwingSlot);
        }
    } else if (state == "swing") {
        PutHero(c);
    }
    endPt = HeroPos() + Vector2{0, 0.5f};
    Swing();
    PositionSegments();
}

// Moves the rope's end along an arc, easing from one side to the other in swingTime. With
// swingMaxDeg 60 and a radius of 2, a backswing starts 1.73 to the right of the hook, passes 2
// below it at half time and ends 1.73 to the left.
void Whip::Swing() {
    const float dt = Time::deltaTime;
    timer += dt;
    percent = swingTime > 0 ? timer / swingTime : 1;
    const float r = (endPt - attachPt).magnitude();
    const float e = rope_geometry::HalfSwingEase(percent);
    const float t = engine::mathf::Clamp01(backswing ? e : 1 - e);
    const float angle = (swingMaxDeg + (-swingMaxDeg - swingMaxDeg) * t) * engine::mathf::Deg2Rad;
    const Vector2 p =
        attachPt +
        Vector2{std::sin(angle + engine::mathf::PI), std::cos(angle + engine::mathf::PI)} * r;
    // The first frame has no earlier point, so it starts from its own and yields no velocity.
    if (!firstLastCircle) {
        lastCirclePos = p;
        firstLastCircle = true;
    }
    // A paused frame keeps the last velocity instead of dividing by no time.
    if (dt > 0) swingVelocity = (p - lastCirclePos) / dt;
    lastCirclePos = p;
    endPt = p;
    PutHero(p + Vector2{0, -0.5f});
    // True once per half swing, near the bottom, where the angle is close to 0 and a new width
    // causes no visible jump.
    if (percent >= 0.5f && lastPercent < 0.5f) {
        swingMaxDeg = std::max(swingMaxDeg * swingFriction, minSwingAngle);
        if (firstSwing) {
            // The first pass undoes the friction and adds 5 degrees. With friction 0.9 and a small
            // minSwingAngle, 60 becomes 65, and the next pass makes it 58.5.
            if (swingFriction != 0) swingMaxDeg = swingMaxDeg / swingFriction + 5;
            firstSwing = false;
        }
    }
    if (percent >= 1) {
        timer = 0;
        // Restarting the timer and turning round belong together: the new half swing begins at the
        // angle where the old one ended.
        backswing = !backswing;
    }
    lastPercent = percent;
    const float s = Sign(HeroPos().x - attachPt.x);
    // Sounds when the hero crosses below the hook, not at the turning points.
    if (s != _lastSwingSign) PlaySound(whipChangeDirectionSnd, 0.1f, 0.1f, false, -1);
    _lastSwingSign = s;
}

void Whip::Release() {
    // A second call must not launch the hero again while the object awaits destruction.
    if (gameObject().destroyRequested()) return;
    AudioManager* am = gm && gm->am ? gm->am.get() : nullptr;
    // The slot may have been given to another clip, so it is stopped only while it plays this
    // loop.
    if (am && whipRepeatingSnd && am->IsPlayingClip(whipRepeatingSnd, whipSwingSlot))
        am->Stop(whipSwingSlot);
    CameraMan* rig = Rig(gm.get());
    Player* hero = player.get();
    // A dead or bubbled hero keeps the state and velocity he has; only the camera is let go.
    if (!hero || hero->dead || hero->state == "dead" || hero->state == "easyBubble") {
        if (rig) rig->ClearLookBetween();
    } else if (built_) {
        hero->state = "jump";
        hero->noCollisions = false;
        if (std::isnan(swingVelocity.x) || std::isnan(swingVelocity.y)) swingVelocity = {0, 0};
        float vx = swingVelocity.x;
        if (std::floor(vx * 0.5f) > 0 && Sign(hero->facing) != Sign(vx))
            hero->FlipFacing();
        else if (Sign(hero->facing) != Sign(vx))
            vx = -vx;
        if (rig) rig->ClearLookBetween();
        // A weak swing is replaced by a stronger push the way the hero faces. With addedJumpX 2
        // the threshold is 3.5, so a speed of 3 is dropped and the push grows to 5.5.
        if (std::fabs(vx) < 1.75f * addedJumpX) {
            addedJumpX *= 2.75f;
            vx = 0;
        }
        // The multiplier scales only the speed from the swing; both boosts are added unscaled.
        hero->velocity = Vector2{vx, swingVelocity.y} * jumpVelocityMultiplier +
                         Vector2{0, addedJumpY} + Vector2{addedJumpX * hero->facing, 0};
    }
    engine::Destroy(&gameObject());
}
