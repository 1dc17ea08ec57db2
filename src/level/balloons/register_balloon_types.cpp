/*
 * Hands the type registry a name, a base where one is given, and the fields and operations of the
 * balloon components. References that a component looks up in its own Start are mostly left out,
 * while templates, clips, sounds and tuning values are listed.
 */
#include "level/balloons/register_balloon_types.h"

#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "level/balloons/actions.h"
#include "level/balloons/balloon.h"
#include "level/balloons/balloon_not_grabbed.h"
#include "level/balloons/balloon_old.h"
#include "level/buttons/balloon_button.h"
#include "level/buttons/controller_button.h"
#include "level/ropes/rope.h"

namespace {

// A time or factor the swing divides by: 0 would stop it dead (or blow it up).
std::string NotZero(float v) {
    // The comparison is exact: 0 is turned down, 0.01 is not.
    return v == 0 ? "must not be 0" : "";
}

}  // namespace

void RegisterBalloonTypes(engine::TypeRegistry& r) {
    using N = BalloonNotGrabbed;
    // grabCollider and balloon are listed because the component has no lookup for them: without
    // the first, Start sizes no grab box, and without the second, TryGrab gives up.
    r.Register<N, Controller2D>("BalloonNotGrabbed")
        .FZ_FIELD(N, velocity)
        .FZ_FIELD(N, floatSpeed)
        .FZ_FIELD(N, grabSound)
        .FZ_FIELD(N, pokeSound)
        .FZ_FIELD(N, balloon)
        .FZ_FIELD(N, balloonSwing)
        .FZ_FIELD(N, grabCollider);

    using B = Balloon;
    r.Register<B, Controller2D>("Balloon")
        .FZ_FIELD(B, vSpeed)
        .FZ_FIELD(B, velocity)
        .FZ_FIELD(B, smoothvelocity)
        .FZ_FIELD(B, pokeSpeed)
        .FZ_FIELD(B, pokeSpeedDecay)
        .FZ_FIELD(B, bounceSound)
        .FZ_FIELD(B, popSound)
        .FZ_FIELD(B, balloonButton)
        .FZ_FIELD(B, pop)
        .FZ_FIELD(B, popping)
        .FZ_FIELD(B, noPrsesFor)
        .FZ_FIELD(B, ropeEndPt)
        .FZ_FIELD(B, rope)
        .Op("ReleasePlayer", &B::ReleasePlayer)
        .Op("Pop", &B::Pop);

    using Btn = BalloonButton;
    // balloon may stay unset here, since the button's Start then takes the Balloon on its own
    // object.
    r.Register<Btn, ControllerButton>("BalloonButton")
        .FZ_FIELD(Btn, initalDelay)
        .FZ_FIELD(Btn, oncePerPress)
        .FZ_FIELD(Btn, pokeAnywhere)
        .FZ_FIELD(Btn, pokeSound)
        .FZ_FIELD(Btn, normal)
        .FZ_FIELD(Btn, pokeRight)
        .FZ_FIELD(Btn, pokeLeft)
        .FZ_FIELD(Btn, pokeUp)
        .FZ_FIELD(Btn, pokeDown)
        .FZ_FIELD(Btn, balloon)
        .Op("Bounce", &Btn::Bounce);

    r.Register<Actions>("Actions");

    using O = BalloonOld;
    // Swing divides by swingTime and, on its first pass, by swingFriction, and Update divides by
    // repositionTime, hence the check on these three. Start overwrites active, lached, state,
    // backswing and swingMaxDeg when it finds a living hero, but leaves firstSwing alone, so false
    // there skips the added 5 degrees.
    r.Register<O>("BalloonOld")
        .FZ_FIELD(O, stringOriginOffset)
        .FZ_FIELD(O, stringLength)
        .FZ_FIELD(O, stringSprite)
        .FZ_FIELD(O, whipSwing)
        .FZ_FIELD(O, minSwingAngle)
        .FZ_FIELD(O, whipRepeatingSnd)
        .FZ_FIELD(O, whipSwingSlot)
        .Field("swingTime", &O::swingTime, NotZero)
        .Field("swingFriction", &O::swingFriction, NotZero)
        .Field("repositionTime", &O::repositionTime, NotZero)
        .FZ_FIELD(O, reduceSpriceAngles)
        .FZ_FIELD(O, active)
        .FZ_FIELD(O, lached)
        .FZ_FIELD(O, state)
        .FZ_FIELD(O, backswing)
        .FZ_FIELD(O, swingMaxDeg)
        .FZ_FIELD(O, firstSwing);
}
