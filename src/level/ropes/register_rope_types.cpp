/*
 * Registers the ropes, the whip, the grabbable objects and the beetle rope with the registry it is
 * handed. RegisterRopeTypes calls four local helpers, one per family, and RopeFields is the
 * template that lists a plain rope's fields. The beetle rope also gets a check that turns down a
 * segment count too small to hold its plank.
 */
#include "level/ropes/register_rope_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"
#include "level/planks/rotating_block.h"
#include "level/ropes/beetle_rope_platforma.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_attached.h"
#include "level/ropes/walkable_rope.h"
#include "level/ropes/whip.h"
#include "level/ropes/whip_attach_pt.h"
#include "level/small/field_checks.h"

namespace {

// Base is the type that T extends in the registry, or void for none. BeetleRopePlatforma cannot go
// through here: its member is drawWithLineRenderer, while the one named below is
// darwWithLineRenderer.
template <class T, class Base>
void RopeFields(engine::TypeRegistry& r, const char* name) {
    r.Register<T, Base>(name)
        .FZ_FIELD(T, darwWithLineRenderer)
        .FZ_FIELD(T, lineMaterial)
        .FZ_FIELD(T, segmentSprite)
        .FZ_FIELD(T, sortLayer)
        .FZ_FIELD(T, drawSegmentSprites)
        .FZ_FIELD(T, rotateSegSprites)
        .FZ_FIELD(T, spriteRotOffset)
        .FZ_FIELD(T, simulatonAccuracy)
        .FZ_FIELD(T, totalSegments)
        .FZ_FIELD(T, segmentDistance)
        .FZ_FIELD(T, buildRopeInXAsWell)
        .FZ_FIELD(T, gravity)
        .FZ_FIELD(T, attachEndOneToMouse)
        .FZ_FIELD(T, endOneAttach)
        .FZ_FIELD(T, endTwoAttach)
        .FZ_FIELD(T, active);
}

void RegisterRopes(engine::TypeRegistry& r) {
    RopeFields<Rope, void>(r, "Rope");
    using A = RopeAttached;
    // Rope is the base of both RopeAttached and WalkableRope, so these two list just what they add
    // to the RopeFields list.
    r.Register<A, Rope>("RopeAttached")
        .FZ_FIELD(A, constrainEndObject)
        .FZ_FIELD(A, activeCooldown);
    using W = WalkableRope;
    r.Register<W, Rope>("WalkableRope")
        .FZ_FIELD(W, releaseDeathTime)
        .FZ_FIELD(W, easeOfBalance)
        .FZ_FIELD(W, easyFallOff)
        .FZ_FIELD(W, ropeSag)
        .FZ_FIELD(W, maxRopeDist);
}

void RegisterWhip(engine::TypeRegistry& r) {
    using W = Whip;
    r.Register<W>("Whip")
        .FZ_FIELD(W, whipLength)
        .FZ_FIELD(W, whipSprite)
        .FZ_FIELD(W, segmentLength)
        .FZ_FIELD(W, hamWhipA)
        .FZ_FIELD(W, hamWhipB)
        .FZ_FIELD(W, whipSwing)
        .FZ_FIELD(W, addedJumpY)
        .FZ_FIELD(W, addedJumpX)
        .FZ_FIELD(W, jumpVelocityMultiplier)
        .FZ_FIELD(W, minSwingAngle)
        .FZ_FIELD(W, whipHitParticle)
        .FZ_FIELD(W, startWhip)
        .FZ_FIELD(W, whipRepeatingSnd)
        .FZ_FIELD(W, whipChangeDirectionSnd)
        .FZ_FIELD(W, preWhipTime)
        .FZ_FIELD(W, whipThrowTime)
        .FZ_FIELD(W, attachHitstop)
        .FZ_FIELD(W, repositionTime)
        .FZ_FIELD(W, swingTime)
        .FZ_FIELD(W, swingFriction)
        .FZ_FIELD(W, reduceSpriceAngles)
        .FZ_FIELD(W, whipSwingSlot)
        .Op("Release", &W::Release);
    using P = WhipAttachPt;
    // Both whipLength and minSwingAngle appear here and on Whip. Neither type names the other as
    // its base, so they are separate fields.
    r.Register<P>("WhipAttachPt")
        .FZ_FIELD(P, whipLength)
        .FZ_FIELD(P, releaseBoostX)
        .FZ_FIELD(P, releaseBoostY)
        .FZ_FIELD(P, minSwingAngle)
        .FZ_FIELD(P, lookAtHook)
        .FZ_FIELD(P, lookXOffset)
        .FZ_FIELD(P, lockFaingRight)
        .Op("CamSetup", &P::CamSetup);
}

void RegisterGrab(engine::TypeRegistry& r) {
    using G = GrabbaleObject;
    r.Register<G>("GrabbaleObject")
        .FZ_FIELD(G, rope)
        .FZ_FIELD(G, grabCollider2D)
        .Op("HoverExit", &G::HoverExit)
        .Op("Release", &G::Release);
    using D = DragablePlatform;
    // PlatformController is not registered in this function. DragableConstructionPlatform builds
    // on DragablePlatform in turn, so it follows it, and adds no fields.
    r.Register<D, PlatformController>("DragablePlatform")
        .FZ_FIELD(D, dontRotateWithStage);
    r.Register<DragableConstructionPlatform, D>("DragableConstructionPlatform");
}

void RegisterBeetleRope(engine::TypeRegistry& r) {
    using B = BeetleRopePlatforma;
    // This class is a plain component and not a Rope, so it lists its settings itself. Values
    // worked out at start are left out: platformWidth and middleSegment are computed, and
    // numSegments and ropeSegLen are copied from totalSegments and segmentDistance.
    r.Register<B>("BeetleRopePlatforma")
        .FZ_FIELD(B, drawWithLineRenderer)
        .FZ_FIELD(B, lineMaterial)
        .FZ_FIELD(B, segmentSprite)
        .FZ_FIELD(B, segmentSpriteB)
        .FZ_FIELD(B, sortLayer)
        .FZ_FIELD(B, drawSegmentSprites)
        .FZ_FIELD(B, rotateSegSprites)
        .FZ_FIELD(B, spriteRotOffset)
        .FZ_FIELD(B, simulatonAccuracy)
        .FZ_FIELD(B, totalSegments)
        .FZ_FIELD(B, segmentDistance)
        .FZ_FIELD(B, makeDebugPlatform)
        .FZ_FIELD(B, middleSegementSprite)
        .FZ_FIELD(B, platfromExtention)
        .FZ_FIELD(B, platformColliderSize)
        .FZ_FIELD(B, centerPlatform)
        .FZ_FIELD(B, buildRopeInXAsWell)
        .FZ_FIELD(B, gravity)
        .FZ_FIELD(B, attachEndOneToMouse)
        .FZ_FIELD(B, endOneAttach)
        .FZ_FIELD(B, endTwoAttach)
        .FZ_FIELD(B, active);
    // The plank link needs a rope point on either side of it.
    field_checks::Refuse<B>(r, "BeetleRopePlatforma", "totalSegments", [](const B& b) {
        // An empty string accepts the value and other text is the reason for refusing it: 2 gives
        // "a beetle rope needs at least 3 segments, not 2". BuildRope tests the same limit again,
        // which covers a value set from code.
        if (b.totalSegments >= B::kMinSegments) return std::string();
        return "a beetle rope needs at least " + std::to_string(B::kMinSegments) +
               " segments, not " + std::to_string(b.totalSegments);
    });
}

}  // namespace

void RegisterRopeTypes(engine::TypeRegistry& r) {
    RegisterRopes(r);
    RegisterWhip(r);
    RegisterGrab(r);
    RegisterBeetleRope(r);
}
