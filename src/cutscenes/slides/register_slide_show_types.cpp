/*
 * Enters the slide-show classes in the shared type registry, with the fields that can be read from
 * JSON and the operations that can be called by name. Each group of classes has its own function,
 * and RegisterSlideShowTypes runs them all on the one registry. Two classes also get checks across
 * several fields: RefuseUnless wraps the reader of a field already registered, so it has to run
 * after the Register call of its class. A check returns an empty string to accept the component
 * and a message to refuse it.
 */
#include "cutscenes/slides/register_slide_show_types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cutscenes/credits/credit_slide.h"
#include "cutscenes/credits/credits_manager.h"
#include "cutscenes/slide_animations/slide_animation_kinds.h"
#include "cutscenes/slides/cutscene_fader.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "core/save/bool_list_field.h"  // the per-slide fades
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/type_registry.h"
#include "engine/object/type_registry_impl.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "text/writer/cutscene_text.h"

namespace {

// After `field` of class `className` reads, `check` may refuse the component as it now stands:
// the scene or template is then refused with the fault, like a value of the wrong type.
template <class T>
void RefuseUnless(std::string_view className, std::string_view field,
                  std::function<std::string(const T&)> check) {
    // The class must already be registered and both names must match exactly. An unknown class
    // returns here and an unknown field matches nothing in the loop, in both cases without a
    // message, so renaming a field without changing the string passed in would drop its check
    // unnoticed.
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(className);
    if (!info) return;
    // Find hands out a const pointer, hence the cast. Iterating by reference matters as well: the
    // new reader has to land in the registry's own entry, not in a copy.
    for (engine::FieldInfo& f : const_cast<engine::TypeInfo*>(info)->fields) {
        if (f.name != field) continue;
        // The old reader is copied out first and captured by value. If the lambda reached for
        // f.read instead, it would find itself there and call itself without end. Wrapping a field
        // twice is possible: the second wrapper runs the first, then its own check.
        auto read = f.read;
        f.read = [read, check](engine::Component& c, const nlohmann::json& j,
                               engine::FieldContext& ctx, std::string& error) {
            // When the value itself cannot be read, the reader's own message stands and the check
            // is not run.
            if (!read(c, j, ctx, error)) return false;
            // T has to be the class registered under className or a base of it, as the static_cast
            // does not verify the type at run time.
            error = check(static_cast<const T&>(c));
            return error.empty();
        };
    }
}

// Five texts with four slides are refused with "has 5 texts but only 4 slides"; four texts with
// five slides pass. CutsceneManager::GetText replaces texts without adding any, so a count
// accepted here is not changed by the localized records. ShowContent would play a text without a
// slide as an empty stage.
std::string SlidesCoverText(const CutsceneManager& c) {
    if (c.slides.size() >= c.text.size()) return {};
    return "has " + std::to_string(c.text.size()) + " texts but only " +
           std::to_string(c.slides.size()) + " slides";
}

// Nothing but a credit element moves the credits on, so every slide needs one and the
// elements must be allowed to start.
std::string CreditsCanMoveOn(const CreditsManager& c) {
    if (!c.ready) return "\"ready\" is clear, so no credit element would ever start";
    // Stops at the first slide that fails and names it by its index from 0, so a fault in the
    // second entry is reported as slide 1. An empty list passes as long as "ready" is set.
    for (size_t i = 0; i < c.slides.size(); ++i) {
        const engine::GameObject* t = c.slides[i].get();
        if (!t) return "slide " + std::to_string(i) + " is missing";
        if (!t->GetComponentInChildren<CreditSlide>(true))
            return "slide " + std::to_string(i) + " (\"" + t->name +
                   "\") has no CreditSlide to move the credits on";
    }
    return {};
}

void RegisterSlides(engine::TypeRegistry& r) {
    using M = CutsceneManager;
    // Running state is registered beside the settings, so a value read before Start takes effect:
    // a currentIndex of 2 makes the first NextSlide open slide 3, and a set loading flag keeps
    // Update from advancing slides. completeTimer and minSlidetimer are overwritten when a slide
    // opens. The members gm, im and playerInputs are left out because Start looks them up. Called
    // by name, NextSlide bypasses the skippable and minimum-time tests that Update applies to a
    // press.
    r.Register<M>("CutsceneManager")
        .FZ_FIELD(M, textKey)
        .FZ_FIELD(M, text)
        .FZ_FIELD(M, slides)
        .FZ_FIELD(M, music)
        .FZ_FIELD(M, loop)
        .FZ_FIELD(M, waitForStart)
        .FZ_FIELD(M, musicStarted)
        .FZ_FIELD(M, cutsceneText)
        .FZ_FIELD(M, useCutsceneTextComplete)
        .FZ_FIELD(M, slide)
        .FZ_FIELD(M, postCompletePause)
        .FZ_FIELD(M, pixelate)
        .FZ_FIELD(M, noSceneChangeEffect)
        .FZ_FIELD(M, pixelateIn)
        .FZ_FIELD(M, postCutsceneScene)
        .FZ_FIELD(M, postCutsceneSceneDemo)
        .FZ_FIELD(M, useSceneCompleteFlag)
        .FZ_FIELD(M, sceneComplete)
        .FZ_FIELD(M, sendIntroEmail)
        .FZ_FIELD(M, introReportSender)
        .FZ_FIELD(M, loading)
        .FZ_FIELD(M, fade)
        .FZ_FIELD(M, fadeWhitePixel)
        .FZ_FIELD(M, faderMaterial)
        .FZ_FIELD(M, fadeTime)
        .FZ_FIELD(M, fades)
        .FZ_FIELD(M, startDark)
        .FZ_FIELD(M, endDark)
        .FZ_FIELD(M, skippable)
        .FZ_FIELD(M, holdToSkip)
        .FZ_FIELD(M, holdToSkipTimer)
        .FZ_FIELD(M, holdToSkipTime)
        .FZ_FIELD(M, holdToSkipObj)
        .FZ_FIELD(M, skipped)
        .FZ_FIELD(M, completeTimer)
        .FZ_FIELD(M, currentIndex)
        .FZ_FIELD(M, currentSlide)
        .FZ_FIELD(M, minSlidetime)
        .FZ_FIELD(M, minSlidetimer)
        .FZ_FIELD(M, minFrameSkipTime)
        .FZ_FIELD(M, fader)
        .Op("FinishCutscene", &M::FinishCutscene)
        .Op("NextSlide", &M::NextSlide);
    // Whichever of the two reads last sees both.
    RefuseUnless<M>("CutsceneManager", "slides", SlidesCoverText);
    RefuseUnless<M>("CutsceneManager", "text", SlidesCoverText);

    using S = CutsceneSlide;
    r.Register<S>("CutsceneSlide")
        .FZ_FIELD(S, frameTime)
        .FZ_FIELD(S, useUnscaledTime)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, complete)
        .FZ_FIELD(S, slideAnimation)
        .FZ_FIELD(S, modifyFrameCompleteTimer)
        .FZ_FIELD(S, playing)
        .FZ_FIELD(S, offScreenPos);

    using F = CutsceneFader;
    r.Register<F>("CutsceneFader")
        .FZ_FIELD(F, fadeTime)
        .FZ_FIELD(F, timer)
        .FZ_FIELD(F, active)
        .FZ_FIELD(F, fadeOut)
        .FZ_FIELD(F, pauseTime)
        .FZ_FIELD(F, useMaterial)
        .FZ_FIELD(F, sr)
        .FZ_FIELD(F, endDark)
        .Op("StartFade", &F::StartFade)
        .Op("Skip", &F::Skip);
}

void RegisterAnimations(engine::TypeRegistry& r) {
    using A = CutsceneSlideAnimation;
    // CutsceneSlide::Play overwrites totalTime, slideRef and playing on every animation it starts,
    // so values read for these three last only until the slide is played.
    r.Register<A>("CutsceneSlideAnimation")
        .FZ_FIELD(A, totalTime)
        .FZ_FIELD(A, timer)
        .FZ_FIELD(A, playPercent)
        .FZ_FIELD(A, slideRef)
        .FZ_FIELD(A, playing)
        .Op("Play", &A::Play);

    using L = LogoSlideAnimation;
    // The second template argument names the base class, and the list holds only what this class
    // adds; the other slide animations below follow the same pattern.
    r.Register<L, A>("LogoSlideAnimation")
        .FZ_FIELD(L, anim)
        .FZ_FIELD(L, logoAnimation)
        .FZ_FIELD(L, enableSparkles)
        .FZ_FIELD(L, sparkleRef)
        .FZ_FIELD(L, sparkleStart)
        .FZ_FIELD(L, sparkleEnd)
        .FZ_FIELD(L, sparkleMoveTime)
        .FZ_FIELD(L, sparklePreMoveTime)
        .FZ_FIELD(L, logoSound)
        .FZ_FIELD(L, logoSndVolume)
        .FZ_FIELD(L, cutsceneManager)
        .FZ_FIELD(L, slideNo)
        .FZ_FIELD(L, sparkle)
        .FZ_FIELD(L, sparkleTimer)
        .FZ_FIELD(L, played)
        .Op("Sparkle", &L::Sparkle)
        .Op("PlayLogoSound", &L::PlayLogoSound);

    using P = PortalAnimation;
    r.Register<P, A>("PortalAnimation")
        .FZ_FIELD(P, blueCats)
        .FZ_FIELD(P, blueRoom)
        .FZ_FIELD(P, stars)
        .FZ_FIELD(P, portal)
        .FZ_FIELD(P, minPortal)
        .FZ_FIELD(P, maxPortal)
        .FZ_FIELD(P, portalFlicker)
        .FZ_FIELD(P, portalSizePercent)
        .FZ_FIELD(P, portalRotation)
        .FZ_FIELD(P, clear)
        .FZ_FIELD(P, initalPause)
        .FZ_FIELD(P, endingTime)
        .FZ_FIELD(P, ending);

    r.Register<TeleportSlideAnimation, A>("TeleportSlideAnimation")
        .FZ_FIELD(TeleportSlideAnimation, sr);
    r.Register<TeleportSlideShadeAnimation, A>("TeleportSlideShadeAnimation")
        .FZ_FIELD(TeleportSlideShadeAnimation, spriteRenderer)
        .FZ_FIELD(TeleportSlideShadeAnimation, clear);

    using G = GemsInIgloo;
    r.Register<G, A>("GemsInIgloo")
        .FZ_FIELD(G, preAppearTime)
        .FZ_FIELD(G, appearTime)
        .FZ_FIELD(G, _timer)
        .FZ_FIELD(G, appearStarted)
        .FZ_FIELD(G, startingColor)
        .FZ_FIELD(G, sr);

    r.Register<FuzzleJumpAnimation, A>("FuzzleJumpAnimation")
        .FZ_FIELD(FuzzleJumpAnimation, startPos)
        .FZ_FIELD(FuzzleJumpAnimation, endPos);
    r.Register<FuzzleRotateEnding, A>("FuzzleRotateEnding")
        .FZ_FIELD(FuzzleRotateEnding, rotation)
        .FZ_FIELD(FuzzleRotateEnding, anim);
}

void RegisterCredits(engine::TypeRegistry& r) {
    using M = CreditsManager;
    // Both "ready" and "slides" must stay registered under these names: the check below is
    // attached to the reader of "slides" and looks at both members.
    r.Register<M>("CreditsManager")
        .FZ_FIELD(M, creditsMusic)
        .FZ_FIELD(M, slides)
        .FZ_FIELD(M, slideNo)
        .FZ_FIELD(M, ready)
        .FZ_FIELD(M, end)
        .FZ_FIELD(M, loadingLevel)
        .FZ_FIELD(M, slideSpacing)
        .FZ_FIELD(M, slideIn)
        .FZ_FIELD(M, timeToSlideIn)
        .FZ_FIELD(M, timeToSlideOut)
        .FZ_FIELD(M, timer)
        .FZ_FIELD(M, initalPause)
        .FZ_FIELD(M, endTime)
        .FZ_FIELD(M, lastSlidePos)
        .Op("Next", &M::Next)
        .Op("FinishCutscene", &M::FinishCutscene);
    // "ready" reads before "slides", so the check on the slides sees both.
    RefuseUnless<M>("CreditsManager", "slides", CreditsCanMoveOn);

    using C = CreditSlide;
    // This is the component CreditsCanMoveOn looks for under each credits slide; a slide without
    // one gets the whole manager refused.
    r.Register<C>("CreditSlide")
        .FZ_FIELD(C, startPos)
        .FZ_FIELD(C, endPos)
        .FZ_FIELD(C, playImmediatly)
        .FZ_FIELD(C, hideSprite)
        .FZ_FIELD(C, addToTime)
        .FZ_FIELD(C, activated)
        .FZ_FIELD(C, complete)
        .FZ_FIELD(C, slideInTime)
        .FZ_FIELD(C, completeTime)
        .FZ_FIELD(C, timer)
        .FZ_FIELD(C, manager)
        .FZ_FIELD(C, spriteMask)
        .FZ_FIELD(C, spriteRenderer)
        .FZ_FIELD(C, maskShouldActivate)
        .FZ_FIELD(C, slide)
        .Op("Activate", &C::Activate);
}

}  // namespace

// Each call fills in the classes and their checks together, so a check added for a class belongs
// in the same function, after its Register call.
void RegisterSlideShowTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterSlides(r);
    RegisterAnimations(r);
    RegisterCredits(r);
}
