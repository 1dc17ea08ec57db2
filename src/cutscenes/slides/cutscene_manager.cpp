/*
 * Runs a slide show one text at a time. Start fills the texts, builds the fader and calls
 * NextSlide, which moves currentIndex from -1 to 0 and lets ShowContent hand the text to the
 * writer and the slide to the stage. Update waits until the slide is complete, counts
 * completeTimer down and calls NextSlide again. The number of texts, not of slides, decides when
 * the show ends. The natural end and the held skip meet in FinishCutscene, whose loading flag
 * halts the slides.
 */
#include "cutscenes/slides/cutscene_manager.h"

#include <charconv>

#include "core/audio/audio_manager.h"
#include "core/flow/scene_preloader.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/links/feedback.h"
#include "core/links/links.h"
#include "core/touch/touch_input.h"
#include "core/manager/game_manager.h"
#include "cutscenes/slides/cutscene_fader.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/time.h"
#include "text/localized_text_parser.h"
#include "text/writer/cutscene_text.h"

using engine::Time;

namespace {

constexpr const char* kSkipMarker = "Prefabs/Skip_Cutscene";

// A record's key as a slide index: decimal digits only, inside [0, count).
bool SlideIndex(const std::string& key, size_t count, size_t& index) {
    if (key.empty()) return false;
    const char* end = key.data() + key.size();
    // Parsing stops at the first character that is no digit, so comparing ptr with end rejects
    // "3a", and a number too big for size_t fails through ec. With a count of 5, "4" passes and
    // "5" does not; "04" passes as 4.
    auto [ptr, ec] = std::from_chars(key.data(), end, index);
    return ec == std::errc() && ptr == end && index < count;
}

}  // namespace

void CutsceneManager::Start() {
    gm = GameManager::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    if (useSceneCompleteFlag && !GetComponent<ScenePreloader>())
        engine::Log::Error("CutsceneManager on \"" + gameObject().name +
                           "\" waits for a scene preloader that is not there; it will load \"" +
                           postCutsceneScene + "\" itself");
    // NextSlide shows the first slide at once, so GetText must have put the records in place
    // before it.
    GetText();
    MakeFade();
    NextSlide();
    if (music && !waitForStart)
        if (AudioManager* am = gm ? gm->am.get() : nullptr) am->PlayBMG(music, loop, 1, true);
}

void CutsceneManager::GetText() {
    if (textKey.empty()) return;
    const LocalizedTextMap records = LocalizedTextParser::Parce(textKey);
    for (const auto& [key, value] : records) {
        size_t i = 0;
        if (!SlideIndex(key, text.size(), i)) {
            engine::Log::Warning("text/" + textKey + ": record \"" + engine::LogValue(key, 40) +
                                 "\" names no slide of the " + std::to_string(text.size()) +
                                 " and is ignored");
            continue;
        }
        // Records replace entries and never add any, so the authored length of the list fixes how
        // many slides are shown; an entry without a record keeps its authored text.
        text[i] = value;
    }
}

void CutsceneManager::MakeFade() {
    if (fade) {
        engine::GameObject* go = engine::World::Current().CreateObject("Cutscene Fader");
        CutsceneFader* f = go->AddComponent<CutsceneFader>();
        f->Setup(fadeWhitePixel, fadeTime, startDark);
        if (faderMaterial) f->SetMaterial(faderMaterial);
        fader = f;
    }
    if (fades.size() < slides.size()) fades.assign(slides.size(), false);
}

void CutsceneManager::NextSlide() {
    // The extra is read before the index moves, so it belongs to the slide being left. With
    // minSlidetime 0.25 and minFrameSkipTime {1, 0}, slide 0 accepts a press after 0.25 s, as
    // index -1 has no entry, and slide 1 after 1.25 s.
    float extra = 0;
    if (currentIndex >= 0 && static_cast<size_t>(currentIndex) < minFrameSkipTime.size())
        extra = minFrameSkipTime[static_cast<size_t>(currentIndex)];
    minSlidetimer = minSlidetime + extra;
    ++currentIndex;
    if (static_cast<size_t>(currentIndex) < text.size())
        ShowContent();
    else
        FinishCutscene();
}

void CutsceneManager::ShowContent() {
    const size_t i = static_cast<size_t>(currentIndex);
    if (CutsceneText* writer = cutsceneText.get()) {
        writer->text = text[i];
        writer->StartWriting();
    }
    // End must come before Play: if the same slide is listed twice in a row, the other order would
    // send it off stage just after it was placed.
    if (CutsceneSlide* previous = currentSlide.get()) previous->End();
    currentSlide = i < slides.size() ? slides[i] : engine::Ref<CutsceneSlide>();
    CutsceneSlide* s = currentSlide.get();
    if (s) {
        engine::Vector3 at = slide ? slide->transform().position() : transform().position();
        s->Play({at.x, at.y});
    }
    completeTimer = postCompletePause + (s ? s->modifyFrameCompleteTimer : 0);
}

bool CutsceneManager::Transitioning() const {
    GameManager* g = gm.get();
    return g && g->levelTransitioning;
}

bool CutsceneManager::FadesAfter(int index) const {
    return index >= 0 && static_cast<size_t>(index) < fades.size() && fades[static_cast<size_t>(index)];
}

bool CutsceneManager::SlideComplete() const {
    const CutsceneSlide* s = currentSlide.get();
    // A slide the scene left out counts as shown, so the show never stalls on it.
    if (s && !s->complete) return false;
    const CutsceneText* writer = cutsceneText.get();
    return !useCutsceneTextComplete || !writer || writer->complete;
}

bool CutsceneManager::Pressed() const {
    if (playerInputs && (playerInputs->Start.WasPressed() || playerInputs->FaceButton.WasPressed()))
        return true;
    return touch_input::touchCount() > 0 && touch_input::GetTouch(0).phase == TouchPhase::Began;
}

void CutsceneManager::Update() {
    if (music && waitForStart && !musicStarted && Time::timeScale == 1 && !Transitioning()) {
        if (AudioManager* am = gm ? gm->am.get() : nullptr) am->PlayBMG(music, loop, 1, true);
        musicStarted = true;
    }
    minSlidetimer -= Time::deltaTime;
    // Cast to size_t, an index of -1 becomes the largest value, so this also returns while no
    // slide has been chosen yet.
    if (loading || static_cast<size_t>(currentIndex) >= text.size()) return;

    if (skippable && minSlidetimer <= 0 && Pressed()) {
        // Without a fade after this slide, a press cuts to the next one at once, even in mid-text;
        // the return keeps this frame's time from being charged to the new slide.
        if (!fade || !FadesAfter(currentIndex)) {
            NextSlide();
            return;
        }
        if (!SlideComplete()) {
            const float r = fader ? fader->GetTimeLeft() : 0;
            // Ends the slide but leaves room for the fade. The added deltaTime makes up for the
            // subtraction further down in this same call: with fadeTime 0.5 and r 0 the timer then
            // stands at 0.575, and the fade begins once it is below 0.55. On a slide already
            // complete, a press changes nothing.
            completeTimer = fadeTime + 0.075f + r + Time::deltaTime;
            if (CutsceneText* writer = cutsceneText.get()) writer->complete = true;
            if (CutsceneSlide* s = currentSlide.get()) s->complete = true;
        }
    }

    if (!SlideComplete()) return;
    completeTimer -= Time::deltaTime;
    // Leaves 0.05 s beyond fadeTime before the slide changes: with a pause of 2 and fadeTime 0.5,
    // the fade begins about 1.45 s after completion.
    if (fade && FadesAfter(currentIndex) && completeTimer < fadeTime + 0.05f) {
        if (CutsceneFader* f = fader.get()) {
            // The closing stretch lasts many frames, so without this test the fader's timer would
            // be set back on each of them.
            if (!f->active) {
                f->active = true;
                f->fadeOut = true;
                f->timer = f->fadeTime;
            }
            if (slides.size() == static_cast<size_t>(currentIndex) + 1 && endDark) f->endDark = true;
        }
    }
    if (completeTimer < 0) NextSlide();
}

bool CutsceneManager::SkipHeld() const {
    GameManager* g = gm.get();
    if (g && g->touchMode && im && im->IsTouch(TouchPhase::Stationary, false)) return true;
    if (!playerInputs) return false;
    const PlayerInputs& p = *playerInputs;
    return p.Start.IsPressed() || p.BButton.IsPressed() || p.AButton.IsPressed() ||
           p.YButton.IsPressed() || p.XButton.IsPressed() || p.RightTrigger.IsPressed() ||
           p.LeftTrigger.IsPressed();
}

void CutsceneManager::LateUpdate() { HoldToSkip(); }

void CutsceneManager::HoldToSkip() {
    if (!holdToSkip || Transitioning()) return;
    if (!SkipHeld()) {
        // Letting go early removes the marker and loses the time held; after a skip the marker
        // stays.
        if (holdToSkipObj && !skipped) engine::Destroy(holdToSkipObj.get());
        holdToSkipTimer = 0;
        return;
    }
    if (!holdToSkipObj) {
        std::string error;
        if (engine::GameObject* t = engine::Runtime::Current().loader().Template(kSkipMarker, error))
            holdToSkipObj = engine::Instantiate(*t, engine::Vector3{2.6f, -3.35f, 0}, {});
        else
            engine::Log::Error(error);
    }
    holdToSkipTimer += Time::deltaTime;
    if (holdToSkipTimer >= holdToSkipTime) {
        // The timer is not cleared here, so holding on repeats this call every frame, and the
        // loading flag turns the repeats into no-ops.
        FinishCutscene();
        skipped = true;
    }
}

void CutsceneManager::FinishCutscene() {
    if (loading) return;
    if (useSceneCompleteFlag && GetComponent<ScenePreloader>()) {
        sceneComplete = true;
    } else {
        std::string scene = postCutsceneScene;
        GameManager* g = gm.get();
        if (g && g->demo && !postCutsceneSceneDemo.empty()) scene = postCutsceneSceneDemo;
        if (sendIntroEmail) SendEmail();
        if (g) {
            if (noSceneChangeEffect)
                g->LoadSceneNoEffects(scene, false);
            else
                g->LoadLevel(scene, pixelate, pixelateIn, 0.4f, true, 1);
        }
    }
    // Set on both paths, so neither a second load nor a second report can follow.
    loading = true;
}

void CutsceneManager::SendEmail() { Links::Feedback().SendReport("Intro Watched", introReportSender); }
