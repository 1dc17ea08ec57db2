/*
 * Registers the fan and two buttons with their fields, the buttons on top of ControllerButton, and
 * attaches checks that keep a beetle's start index within its station list. The index and the list
 * depend on each other, so both fields carry a check and share StationError.
 */
#include "level/fans/register_fan_types.h"

#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/object/type_registry.h"
#include "level/buttons/fan_button.h"
#include "level/buttons/platform_beetle_button.h"
#include "level/fans/fan.h"
#include "level/planks/rotating_block.h"
#include "level/small/field_checks.h"

namespace {

// The station a beetle starts at must be one of its stations.
std::string StationError(const PlatformBeetleButton& b) {
    // The negative case is tested first and applies even with no stations. An empty list passes
    // the upper test, as there is no size to compare with yet. With 3 positions, pos 2 is accepted
    // and pos 3 gives an error text.
    if (b.pos < 0) return "the station pos " + std::to_string(b.pos) + " is below 0";
    if (!b.positions.empty() && b.pos >= static_cast<int>(b.positions.size()))
        return "the station pos " + std::to_string(b.pos) + " is outside the " +
               std::to_string(b.positions.size()) + " positions";
    return {};
}

}  // namespace

void RegisterFanTypes(engine::TypeRegistry& r) {
    using F = Fan;
    r.Register<F>("Fan")
        .FZ_FIELD(F, windDirection)
        .FZ_FIELD(F, windSpeed)
        .FZ_FIELD(F, noUmbrellaLiftoff)
        .FZ_FIELD(F, windSpeedNoUmbrella)
        .FZ_FIELD(F, buildUpWalkWind)
        .FZ_FIELD(F, removeWalkWind)
        .FZ_FIELD(F, walkWind)
        .FZ_FIELD(F, walkWindDir)
        .FZ_FIELD(F, noMinforwardDir);

    using B = FanButton;
    r.Register<B, ControllerButton>("FanButton")
        .FZ_FIELD(B, fan)
        .FZ_FIELD(B, normalFan)
        .FZ_FIELD(B, turningFan)
        .FZ_FIELD(B, placeCooldown);

    using P = PlatformBeetleButton;
    r.Register<P, ControllerButton>("PlatformBeetleButton")
        .FZ_FIELD(P, positions)
        .FZ_FIELD(P, pos)
        .FZ_FIELD(P, dir)
        .FZ_FIELD(P, smoothing)
        .FZ_FIELD(P, smoothTime)
        .FZ_FIELD(P, cooldown)
        .FZ_FIELD(P, cooldownTimer)
        .FZ_FIELD(P, fly)
        .FZ_FIELD(P, struggle)
        .FZ_FIELD(P, rotatingPlatform);
    // The empty list is reported here only, since StationError lets it pass; a list too short for
    // the present pos is caught by the same call.
    field_checks::Refuse<P>(r, "PlatformBeetleButton", "positions", [](const P& b) {
        if (b.positions.empty()) return std::string("a beetle needs at least one station");
        return StationError(b);
    });
    field_checks::Refuse<P>(r, "PlatformBeetleButton", "pos", StationError);
}
