/*
 * Describes the electric floor, the fire blaster and the blasters' sound manager to the type
 * registry, each by a text name and a list of its fields. The floor also gets a callable operation
 * and a check on its length.
 */
#include "level/hazards/register_hazard_types.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "level/buttons/controller_button.h"
#include "level/hazards/electric_floor.h"
#include "level/hazards/ship_fire_blaster.h"
#include "level/small/field_checks.h"

void RegisterHazardTypes(engine::TypeRegistry& r) {
    using E = ElectricFloor;
    // Working state such as on, zapOn and floorTiles is registered beside the settings.
    r.Register<E>("ElectricFloor")
        .FZ_FIELD(E, button)
        .FZ_FIELD(E, damageZone)
        .FZ_FIELD(E, invert)
        .FZ_FIELD(E, vertical)
        .FZ_FIELD(E, length)
        .FZ_FIELD(E, on)
        .FZ_FIELD(E, reduceDamageEdges)
        .FZ_FIELD(E, electicityOn)
        .FZ_FIELD(E, electicityOff)
        .FZ_FIELD(E, electricLoopSound)
        .FZ_FIELD(E, electricOnSound)
        .FZ_FIELD(E, floorTiles)
        .FZ_FIELD(E, solid)
        .FZ_FIELD(E, am)
        .FZ_FIELD(E, slot)
        .FZ_FIELD(E, zapOn)
        .Op("MakeFloor", &E::MakeFloor);
    // An empty string accepts the floor and any other text is the reason for refusal, so length 0
    // yields "must be 1 cell or more, not 0". A zero length would build no tiles and give a solid
    // collider of no extent.
    field_checks::Refuse<E>(r, "ElectricFloor", "length", [](const E& f) {
        return f.length >= 1 ? std::string()
                             : "must be 1 cell or more, not " + std::to_string(f.length);
    });

    using M = FireBlastSoundManager;
    // Instance is left out: it is static and is set by Awake, not a value of one object.
    r.Register<M>("FireBlastSoundManager")
        .FZ_FIELD(M, preBlast)
        .FZ_FIELD(M, blast)
        .FZ_FIELD(M, slot)
        .FZ_FIELD(M, onTime)
        .FZ_FIELD(M, am)
        .FZ_FIELD(M, cam);

    using F = ShipFireBlaster;
    r.Register<F>("ShipFireBlaster")
        .FZ_FIELD(F, fireOff)
        .FZ_FIELD(F, fireOn)
        .FZ_FIELD(F, fireStart)
        .FZ_FIELD(F, offTime)
        .FZ_FIELD(F, onTime)
        .FZ_FIELD(F, startTime)
        .FZ_FIELD(F, timer)
        .FZ_FIELD(F, off)
        .FZ_FIELD(F, starting)
        .FZ_FIELD(F, soundBlast)
        .FZ_FIELD(F, damageBox)
        .FZ_FIELD(F, anim);
}
