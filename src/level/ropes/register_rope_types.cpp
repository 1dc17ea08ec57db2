#include "level/ropes/register_rope_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_attached.h"
#include "level/ropes/walkable_rope.h"
#include "level/ropes/whip.h"
#include "level/ropes/whip_attach_pt.h"

namespace {

template <class T, class Base>
void RopeFields(engine::TypeRegistry& r, const char* name) {
    r.Register<T, Base>(name)
        .Field("darwWithLineRenderer", &T::darwWithLineRenderer)
        .Field("lineMaterial", &T::lineMaterial)
        .Field("segmentSprite", &T::segmentSprite)
        .Field("sortLayer", &T::sortLayer)
        .Field("drawSegmentSprites", &T::drawSegmentSprites)
        .Field("rotateSegSprites", &T::rotateSegSprites)
        .Field("spriteRotOffset", &T::spriteRotOffset)
        .Field("simulatonAccuracy", &T::simulatonAccuracy)
        .Field("totalSegments", &T::totalSegments)
        .Field("segmentDistance", &T::segmentDistance)
        .Field("buildRopeInXAsWell", &T::buildRopeInXAsWell)
        .Field("gravity", &T::gravity)
        .Field("attachEndOneToMouse", &T::attachEndOneToMouse)
        .Field("endOneAttach", &T::endOneAttach)
        .Field("endTwoAttach", &T::endTwoAttach)
        .Field("active", &T::active);
}

void RegisterRopes(engine::TypeRegistry& r) {
    RopeFields<Rope, void>(r, "Rope");
    using A = RopeAttached;
    r.Register<A, Rope>("RopeAttached")
        .Field("constrainEndObject", &A::constrainEndObject)
        .Field("activeCooldown", &A::activeCooldown);
    using W = WalkableRope;
    r.Register<W, Rope>("WalkableRope")
        .Field("releaseDeathTime", &W::releaseDeathTime)
        .Field("easeOfBalance", &W::easeOfBalance)
        .Field("easyFallOff", &W::easyFallOff)
        .Field("ropeSag", &W::ropeSag)
        .Field("maxRopeDist", &W::maxRopeDist);
}

void RegisterWhip(engine::TypeRegistry& r) {
    using W = Whip;
    r.Register<W>("Whip")
        .Field("whipLength", &W::whipLength)
        .Field("whipSprite", &W::whipSprite)
        .Field("segmentLength", &W::segmentLength)
        .Field("hamWhipA", &W::hamWhipA)
        .Field("hamWhipB", &W::hamWhipB)
        .Field("whipSwing", &W::whipSwing)
        .Field("addedJumpY", &W::addedJumpY)
        .Field("addedJumpX", &W::addedJumpX)
        .Field("jumpVelocityMultiplier", &W::jumpVelocityMultiplier)
        .Field("minSwingAngle", &W::minSwingAngle)
        .Field("whipHitParticle", &W::whipHitParticle)
        .Field("startWhip", &W::startWhip)
        .Field("whipRepeatingSnd", &W::whipRepeatingSnd)
        .Field("whipChangeDirectionSnd", &W::whipChangeDirectionSnd)
        .Field("preWhipTime", &W::preWhipTime)
        .Field("whipThrowTime", &W::whipThrowTime)
        .Field("attachHitstop", &W::attachHitstop)
        .Field("repositionTime", &W::repositionTime)
        .Field("swingTime", &W::swingTime)
        .Field("swingFriction", &W::swingFriction)
        .Field("reduceSpriceAngles", &W::reduceSpriceAngles)
        .Field("whipSwingSlot", &W::whipSwingSlot)
        .Op("Release", &W::Release);
    using P = WhipAttachPt;
    r.Register<P>("WhipAttachPt")
        .Field("whipLength", &P::whipLength)
        .Field("releaseBoostX", &P::releaseBoostX)
        .Field("releaseBoostY", &P::releaseBoostY)
        .Field("minSwingAngle", &P::minSwingAngle)
        .Field("lookAtHook", &P::lookAtHook)
        .Field("lookXOffset", &P::lookXOffset)
        .Field("lockFaingRight", &P::lockFaingRight)
        .Op("CamSetup", &P::CamSetup);
}

void RegisterGrab(engine::TypeRegistry& r) {
    using G = GrabbaleObject;
    r.Register<G>("GrabbaleObject")
        .Field("rope", &G::rope)
        .Field("grabCollider2D", &G::grabCollider2D)
        .Op("HoverExit", &G::HoverExit)
        .Op("Release", &G::Release);
    using D = DragablePlatform;
    r.Register<D, PlatformController>("DragablePlatform")
        .Field("dontRotateWithStage", &D::dontRotateWithStage);
    r.Register<DragableConstructionPlatform, D>("DragableConstructionPlatform");
}

}  // namespace

void RegisterRopeTypes(engine::TypeRegistry& r) {
    RegisterRopes(r);
    RegisterWhip(r);
    RegisterGrab(r);
}
