/*
 * Makes the cutscene actors, interstitial controllers and small scene components known to the
 * engine's type registry, under text names and with a list of fields. RegisterCutsceneTypes is the
 * way in: it registers the slide show types first, then hands the one shared registry to three
 * helpers private to this source. A registration is a chain that starts with the type and its name
 * and goes on with its fields and, for two types, a method. No component is created here.
 */
#include "cutscenes/register_cutscene_types.h"

#include "engine/object/type_registry.h"
#include "cutscenes/actors/actor.h"
#include "cutscenes/interstitials/interstital_player.h"
#include "cutscenes/interstitials/interstitial.h"
#include "cutscenes/scenes/beach_scene_actors.h"
#include "cutscenes/scenes/choose_graphics_actors.h"
#include "cutscenes/scenes/city_scene_actors.h"
#include "cutscenes/scenes/grass_scene_actors.h"
#include "cutscenes/small/letter_shifter.h"
#include "cutscenes/small/line_between.h"
#include "cutscenes/small/small_components.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "text/game_text.h"
#include "cutscenes/slides/register_slide_show_types.h"

namespace {

// Registers Actor itself and then the scripted actors of the graphics menu and the grass, beach
// and city scenes, which name Actor as their base. The derived entries list just the members they
// add, so a field shared by all actors belongs in the Actor chain and not in theirs.
void RegisterActorTypes(engine::TypeRegistry& r) {
    // SetInitalPause is offered as an operation, reached by its text name, rather than as a field.
    r.Register<Actor>("Actor")
        .FZ_FIELD(Actor, debug)
        .FZ_FIELD(Actor, masked)
        .FZ_FIELD(Actor, sceneEnd)
        .FZ_FIELD(Actor, sr)
        .FZ_FIELD(Actor, anim)
        .Op("SetInitalPause", &Actor::SetInitalPause);
    using CG = FuzzleActorChooseGraphicsScene;
    // The short alias keeps the field lines readable; the name the type is registered under is the
    // quoted string, so renaming the alias changes nothing outside this function.
    r.Register<CG, Actor>("FuzzleActorChooseGraphicsScene")
        .FZ_FIELD(CG, walk)
        .FZ_FIELD(CG, stop)
        .FZ_FIELD(CG, freakOut)
        .FZ_FIELD(CG, walkBackwards)
        .FZ_FIELD(CG, jump)
        .FZ_FIELD(CG, jumpSurprised)
        .FZ_FIELD(CG, determined)
        .FZ_FIELD(CG, runDetermined)
        .FZ_FIELD(CG, pludes);
    // There is nothing to set on this actor: its distances and times are constants in its Act, so
    // the name and the base are enough.
    r.Register<ShipActorChooseGraphicsScene, Actor>("ShipActorChooseGraphicsScene");
    using G = FuzzleActorGrassScene;
    r.Register<G, Actor>("FuzzleActorGrassScene")
        .FZ_FIELD(G, walk)
        .FZ_FIELD(G, freakOut)
        .FZ_FIELD(G, walkBackwards)
        .FZ_FIELD(G, jump)
        .FZ_FIELD(G, jumpSurprised)
        .FZ_FIELD(G, determined)
        .FZ_FIELD(G, runDetermined)
        .FZ_FIELD(G, pludes);
    r.Register<ShipActorGrassScene, Actor>("ShipActorGrassScene");
    using B = FuzzleActorBeachScene;
    r.Register<B, Actor>("FuzzleActorBeachScene")
        .FZ_FIELD(B, walk)
        .FZ_FIELD(B, freakOut)
        .FZ_FIELD(B, jump)
        .FZ_FIELD(B, land)
        .FZ_FIELD(B, stand)
        .FZ_FIELD(B, jumpDetermined)
        .FZ_FIELD(B, standDetermined)
        .FZ_FIELD(B, determined)
        .FZ_FIELD(B, landDetermined)
        .FZ_FIELD(B, hit)
        .FZ_FIELD(B, collapse);
    using P = BeachPirateAactor;
    // The quoted name and the field names are keys for lookups by text. Their spelling has to stay
    // in step with whatever uses them, so correcting a letter here is a change of data format, not
    // a tidy-up.
    r.Register<P, Actor>("BeachPirateAactor")
        .FZ_FIELD(P, _initalPause)
        .FZ_FIELD(P, _dalayToHit)
        .FZ_FIELD(P, jumpInDirection)
        .FZ_FIELD(P, fall)
        .FZ_FIELD(P, land)
        .FZ_FIELD(P, idle)
        .FZ_FIELD(P, emote)
        .FZ_FIELD(P, hitShake)
        .FZ_FIELD(P, hit);
    using F = BeachSquirtFishActor;
    // warnedFish_ is left out because it is run-time state: it remembers that the missing fish has
    // already been logged.
    r.Register<F, Actor>("BeachSquirtFishActor")
        .FZ_FIELD(F, _initalPause)
        .FZ_FIELD(F, jumpInDirection)
        .FZ_FIELD(F, fish)
        .FZ_FIELD(F, maxSquirt);
    using K = CoconutActorBeachScene;
    r.Register<K, Actor>("CoconutActorBeachScene")
        .FZ_FIELD(K, pauseTime)
        .FZ_FIELD(K, still)
        .FZ_FIELD(K, shake)
        .FZ_FIELD(K, hitParticle);
    using CH = FuzzleActorCityScene;
    r.Register<CH, Actor>("FuzzleActorCityScene")
        .FZ_FIELD(CH, jump)
        .FZ_FIELD(CH, land)
        .FZ_FIELD(CH, ganbare)
        .FZ_FIELD(CH, run)
        .FZ_FIELD(CH, freakOut)
        .FZ_FIELD(CH, rest)
        .FZ_FIELD(CH, still)
        .FZ_FIELD(CH, dive)
        .FZ_FIELD(CH, diveSm)
        .FZ_FIELD(CH, diveLand)
        .FZ_FIELD(CH, pludes)
        .FZ_FIELD(CH, dust)
        .FZ_FIELD(CH, pludesRef);
    r.Register<BomberActorCityScene, Actor>("BomberActorCityScene");
    using B2 = BomberActorCityScene2;
    // diveInTime and straggaler are the inputs. Awake assigns variableDist, variableHeight and
    // variablePause whatever they held, so values given to those three before Awake do not last.
    r.Register<B2, Actor>("BomberActorCityScene2")
        .FZ_FIELD(B2, variableDist)
        .FZ_FIELD(B2, variableHeight)
        .FZ_FIELD(B2, variablePause)
        .FZ_FIELD(B2, diveInTime)
        .FZ_FIELD(B2, straggaler);
}

void RegisterInterstitialTypes(engine::TypeRegistry& r) {
    using I = Interstitial;
    // fadeBmgTimer, exitingScene and gm are not listed: they change or are filled in while the
    // scene runs, whereas the listed members are its settings.
    r.Register<I>("Interstitial")
        .FZ_FIELD(I, mainActor)
        .FZ_FIELD(I, music)
        .FZ_FIELD(I, transitionSound)
        .FZ_FIELD(I, fadeBmgTime)
        .FZ_FIELD(I, fadeDelay)
        .FZ_FIELD(I, fadeOutMusic);
    // Registered by name alone; its one member, gm, is not offered as a field.
    r.Register<EndInterstitial>("EndInterstitial");
    using IP = InterstitalPlayer;
    // TryPlay is registered as an operation so that it can be called by name, next to the fields
    // for the single worlds.
    r.Register<IP>("InterstitalPlayer")
        .FZ_FIELD(IP, grass)
        .FZ_FIELD(IP, city)
        .FZ_FIELD(IP, toy)
        .FZ_FIELD(IP, wood)
        .FZ_FIELD(IP, beach)
        .FZ_FIELD(IP, spooky)
        .FZ_FIELD(IP, temple)
        .FZ_FIELD(IP, space)
        .FZ_FIELD(IP, music)
        .Op("TryPlay", &IP::TryPlay);
}

void RegisterSmallSceneTypes(engine::TypeRegistry& r) {
    using L = LetterShifter;
    r.Register<L>("LetterShifter").FZ_FIELD(L, defualtLetterLength).FZ_FIELD(L, gameText);
    using LB = LineBetween;
    r.Register<LB>("LineBetween")
        .FZ_FIELD(LB, objA)
        .FZ_FIELD(LB, objB)
        .FZ_FIELD(LB, layer)
        .FZ_FIELD(LB, lr);
    r.Register<ShowAfterTime>("ShowAfterTime")
        .FZ_FIELD(ShowAfterTime, showAfter)
        .FZ_FIELD(ShowAfterTime, sr);
    using S = SpawnInRadius;
    r.Register<S>("SpawnInRadius")
        .FZ_FIELD(S, obj)
        .FZ_FIELD(S, rotation)
        .FZ_FIELD(S, rate)
        .FZ_FIELD(S, radius)
        .FZ_FIELD(S, initalDelay)
        .FZ_FIELD(S, chanceToSpawn);
    r.Register<RemoveIfNotMotion>("RemoveIfNotMotion");
}

}  // namespace

// The three helpers fill the same registry object, since Get is asked for it each time. A new
// cutscene component needs an entry in one of them, or in RegisterSlideShowTypes if it belongs to
// a slide show.
void RegisterCutsceneTypes() {
    // Slide shows, slide animations and credits.
    RegisterSlideShowTypes();

    // Scripted actors, interstitials and the small scene dressings.
    RegisterActorTypes(engine::TypeRegistry::Get());
    RegisterInterstitialTypes(engine::TypeRegistry::Get());
    RegisterSmallSceneTypes(engine::TypeRegistry::Get());
}
