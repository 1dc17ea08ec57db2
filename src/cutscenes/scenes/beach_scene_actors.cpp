/*
 * Plays the beach scene as four independent scripts, one for each kind of actor. Awake fills
 * actionList with step names, and Act looks up the current name and sets that step's duration,
 * animation and movement. The actors share no state, so they meet on cue just because their step
 * times add up; a longer step delays everything after it in that script alone. The fish also
 * drives a component of another class, which it finds and changes by name through the type
 * registry.
 */
#include "cutscenes/scenes/beach_scene_actors.h"

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/platform/log.h"

namespace {

// Compared as text, so this source needs no header of the fish class; the name has to match the
// fish's typeName exactly.
constexpr const char* kFishClass = "EnemySquirtFish";

// Searches depth first: the object's own components, then each child's whole subtree in order. The
// first match wins, and null means that there is no fish at or below the object.
engine::Component* FindFish(engine::GameObject& go) {
    for (engine::Component* c : go.GetComponents<engine::Component>())
        if (c->typeName() == kFishClass) return c;
    for (engine::Transform* child : go.transform().children())
        if (engine::Component* c = FindFish(child->gameObject())) return c;
    return nullptr;
}

// Setting a number needs no other object of the file.
struct NoContext : engine::FieldContext {
    // Both lookups answer null and leave the error text alone. That is enough for a plain number,
    // but a field that refers to an object or a template could not be read with this context.
    engine::GameObject* ObjectById(const nlohmann::json&, std::string&) override { return nullptr; }
    engine::GameObject* Template(const std::string&, std::string&) override { return nullptr; }
};

}  // namespace

// Counting the Hold times alone, 13.45 pass before "Hit"; the pirates' and the coconut's pauses
// have to be tuned against that sum. A name that Act does not know would match no branch and do
// nothing, so the two lists must agree letter for letter.
void FuzzleActorBeachScene::Awake() {
    actionList = {"JumpDown", "Land",     "Stand",    "Pause",      "Hop",      "Land",
                  "Pause",    "PauseSm",  "Hop",      "FlipX",      "Land",     "Pause",
                  "Pause",    "Pause",    "FreakOut", "FreakOut",   "FreakOut", "FreakOut",
                  "FreakOut", "Stand",    "PauseSm",  "Pause",      "Pause",    "Pause",
                  "FlipX",    "FreakOut", "FreakOut", "FreakOut",   "FreakOut", "FreakOut",
                  "Stand",    "Pause",    "Pause",    "Determined", "Pause",    "Pause",
                  "Pause",    "Pause",    "Hit",      "Pause",      "Pause",    "Collapse",
                  "Pause",    "Pause",    "SceneEnd"};
}

void FuzzleActorBeachScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "Pause") {
        Hold(0.5f);
    } else if (s == "PauseSm") {
        Hold(0.25f);
    } else if (s == "PauseExSm") {
        Hold(0.125f);
    } else if (s == "JumpDown") {
        Hold(0.95f);
        PlayAnimation(jump, 1);
        Jump({0, -2.75f}, 3);
    } else if (s == "Land") {
        Hold(0.3f);
        PlayAnimation(land, 1);
    } else if (s == "LandDetermined") {
        Hold(0.3f);
        PlayAnimation(landDetermined, 1);
    } else if (s == "Hop") {
        Hold(0.3f);
        PlayAnimation(jump, 1);
        Jump({0, 0}, 0.25f);
    } else if (s == "Stand") {
        // Sets no Hold of its own. In the list "Stand" is followed by a pause step, which gives
        // the pose its time; "Hit" and "Collapse" below work the same way.
        PlayAnimation(stand, 1);
    } else if (s == "StandDetermined") {
        PlayAnimation(standDetermined, 1);
    } else if (s == "FlipX") {
        OneFrame();
        FlipX();
    } else if (s == "Determined") {
        Hold(1);
        PlayAnimation(determined, 1);
    } else if (s == "FreakOut") {
        Hold(0.25f);
        PlayAnimation(freakOut, 1);
    } else if (s == "Hit") {
        PlayAnimation(hit, 1);
    } else if (s == "Collapse") {
        PlayAnimation(collapse, 1);
    } else if (s == "SceneEnd") {
        // The flag is the hero's alone to raise in this scene; the other scripts simply run out.
        sceneEnd = true;
    }
}

void BeachPirateAactor::Awake() {
    actionList = {"InitalPause", "JumpIn",     "Land",     "Stand",
                  "Emote",       "DelayToHit", "HitShake", "HitLeave"};
}

void BeachPirateAactor::Act() {
    const std::string& s = GetCurrent();
    if (s == "InitalPause") {
        Hold(_initalPause);
    } else if (s == "JumpIn") {
        Hold(0.95f);
        PlayAnimation(fall, 1);
        // The sign fixes the distance at 2 whatever the size of jumpInDirection.
        Jump({2 * JumpInSign(jumpInDirection), 0}, 1.5f);
    } else if (s == "Land") {
        Hold(0.15f);
        PlayAnimation(land, 1);
    } else if (s == "Stand") {
        PlayAnimation(idle, 1);
    } else if (s == "Emote") {
        Hold(0.6f);
        PlayAnimation(emote, 1);
    } else if (s == "DelayToHit") {
        Hold(_dalayToHit);
    } else if (s == "HitShake") {
        Hold(0.5f);
        PlayAnimation(hitShake, 1);
    } else if (s == "HitLeave") {
        Hold(1.25f);
        PlayAnimation(hit, 1);
        // Leaves against the direction of entry: 1 came in by +2 and goes out by -4, while -1 came
        // in by -2 and goes out by +4.
        Jump({-4 * jumpInDirection, 0}, 4);
    }
}

void BeachSquirtFishActor::Awake() {
    actionList = {"InitalPause", "AppearA", "Pause",   "Squirt", "EndSquirt", "VanishA",
                  "RepositionA", "Flip",    "AppearB", "Squirt", "EndSquirt", "VanishB"};
}

// The base Start has to be called by hand because this one overrides it. A fish set in the scene
// is kept; the search runs just when the field is empty.
void BeachSquirtFishActor::Start() {
    Actor::Start();
    if (!fish) fish = FindFish(gameObject());
}

// Writes the fish's squirtLife through the registry. A missing fish, an unregistered class and an
// unknown field all end with field null, so one check covers the three; the warning is logged
// once, as this can be called repeatedly during a squirt.
void BeachSquirtFishActor::SetSquirtLife(float seconds) {
    engine::Component* f = fish.get();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = f ? registry.Of(*f) : nullptr;
    const engine::FieldInfo* field = type ? registry.FindField(*type, "squirtLife") : nullptr;
    if (!field) {
        if (!warnedFish_)
            engine::Log::Warning("squirt fish actor on '" + gameObject().name +
                                 "' has no fish with a squirtLife");
        warnedFish_ = true;
        return;
    }
    NoContext context;
    std::string error;
    field->read(*f, nlohmann::json(seconds), context, error);
}

void BeachSquirtFishActor::Act() {
    const std::string& s = GetCurrent();
    if (s == "InitalPause") {
        Hold(_initalPause);
    } else if (s == "Pause") {
        Hold(0.5f);
    } else if (s == "AppearA") {
        Hold(0.5f);
        Jump({-1.5f, 0}, 1.5f, 0, 0.5f);
    } else if (s == "AppearB") {
        Hold(0.5f);
        Jump({1.5f, 0}, 1.5f, 0, 0.5f);
    } else if (s == "Squirt") {
        Hold(1);
        // The jet grows with the step's timer: with maxSquirt 2, a timer of 0.5 gives a life of 1.
        SetSquirtLife(maxSquirt * timer);
    } else if (s == "EndSquirt") {
        Hold(0.75f);
        // Shrinks the jet again. The divisor must equal the Hold above: with maxSquirt 2, a timer
        // of 0.375 is half of 0.75 and leaves a life of 1.
        SetSquirtLife(maxSquirt * (1 - timer / 0.75f));
    } else if (s == "VanishA") {
        Hold(1);
        Jump({1.5f, -1.5f}, 0);
    } else if (s == "VanishB") {
        Hold(1);
        Jump({-1.5f, -1.5f}, 0);
    } else if (s == "RepositionA") {
        Hold(0.1f);
        // Moves across while the fish is down, between "VanishA" and "AppearB"; the second
        // appearance then mirrors the first.
        MoveTo({-4, 0}, true);
    } else if (s == "Flip") {
        OneFrame();
        engine::Vector3 scale = transform().localScale();
        // Mirrors by negating the x scale; y and z are set to 1, not kept.
        transform().SetLocalScale({-scale.x, 1, 1});
    }
}

// The impact comes pauseTime + 1.3 of Hold time in, plus the one-frame "Still". A pauseTime of
// 12.15 would therefore match the 13.45 before the hero's "Hit".
void CoconutActorBeachScene::Awake() {
    actionList = {"Pause", "Shake", "Still", "Fall", "Hit", "BounceOff"};
}

void CoconutActorBeachScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "Pause") {
        Hold(pauseTime);
    } else if (s == "Shake") {
        Hold(1);
        PlayAnimation(shake, 1);
    } else if (s == "Still") {
        OneFrame();
        PlayAnimation(still, 1);
    } else if (s == "Fall") {
        Hold(0.3f);
        Jump({0, -1.5f}, 0.1f);
    } else if (s == "Hit") {
        OneFrame();
        Spawn(hitParticle, {-0.2f, 0.3f, 0}, "hitParticle");
    } else if (s == "BounceOff") {
        Hold(1.5f);
        Jump({1, -3}, 1.5f);
    }
}
