/*
 * Moves an anchor down the column of slides and copies it to the main camera. Each change of slide
 * has two legs joined at the midpoint between slides: Next starts the slide-out leg, and Update
 * switches to slide-in when that ends. While the anchor rests on a slide, Update does nothing
 * until an element calls Next. After the last slide the timer counts down endTime instead.
 */
#include "cutscenes/credits/credits_manager.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

using engine::Vector2;

namespace {
float Share(float t, float span) { return span > 0 ? engine::mathf::Clamp01(t / span) : 1.0f; }
}  // namespace

bool CreditsManager::Same(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Squared distance, so points closer than 0.00001 count as the same.
    return dx * dx + dy * dy < 1e-10f;
}

void CreditsManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Slides stand two spacings apart: with 6.3 they lie at y 0, -12.6 and -25.2. The anchor
    // starts one spacing above the first, so the opening needs only a slide-in leg.
    for (size_t i = 0; i < slides.size(); ++i)
        if (engine::GameObject* t = slides[i].get())
            t->transform().SetPosition({0, -2 * slideSpacing * static_cast<float>(i), 0});
    lastSlidePos = SlidePos(0) + Vector2{0, slideSpacing};
    SetPos(lastSlidePos);
    if (creditsMusic)
        if (GameManager* gm = GameManager::Instance.get())
            if (AudioManager* am = gm->am.get()) am->PlayBMG(creditsMusic, false, 1, true);
}

Vector2 CreditsManager::SlidePos(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= slides.size() || !slides[index]) return {};
    const engine::Vector3 p = slides[static_cast<size_t>(index)]->transform().position();
    return {p.x, p.y};
}

void CreditsManager::SetPos(Vector2 p) { transform().SetPosition({p.x, p.y, 0}); }

bool CreditsManager::AtSlide() const {
    if (slideNo < 0 || static_cast<size_t>(slideNo) >= slides.size()) return false;
    const engine::Vector3 p = transform().position();
    return Same({p.x, p.y}, SlidePos(slideNo));
}

void CreditsManager::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (end) {
        timer -= dt;
        if (timer < 0) FinishCutscene();
        return;
    }
    if (initalPause > 0) {
        initalPause -= dt;
        return;
    }
    if (static_cast<size_t>(slideNo) >= slides.size() || AtSlide()) return;
    timer += dt;
    const Vector2 target = SlidePos(slideNo);
    if (slideIn) {
        SetPos(Vector2::Lerp(lastSlidePos, target, Share(timer, timeToSlideIn)));
        return;
    }
    // From slide 0 to slide 1 this leg runs from y 0 to -6.3, the midpoint.
    SetPos(Vector2::Lerp(lastSlidePos, target + Vector2{0, slideSpacing}, Share(timer, timeToSlideOut)));
    if (timer >= timeToSlideOut) {
        timer = 0;
        slideIn = true;
        // Moves the start of the next leg to that midpoint, so the anchor continues without a
        // jump.
        lastSlidePos.y -= slideSpacing;
        engine::Log::Info("deleting: " + std::to_string(slideNo - 1));
        if (slideNo >= 1)
            if (engine::GameObject* left = slides[static_cast<size_t>(slideNo - 1)].get())
                engine::Destroy(left);
    }
}

void CreditsManager::LateUpdate() {
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 p = transform().position();
        cam->transform().SetPosition({p.x, p.y, -10});
    }
}

void CreditsManager::Next() {
    // Several elements of one slide may finish and call this; once slideNo has advanced, the
    // anchor is no longer at its slide and further calls are ignored.
    if (end || !AtSlide()) return;
    timer = 0;
    lastSlidePos = SlidePos(slideNo);
    slideIn = false;
    ++slideNo;
    if (static_cast<size_t>(slideNo) >= slides.size()) {
        end = true;
        timer = endTime;
    }
    engine::Log::Info("next slide: " + std::to_string(slideNo) + " " + std::to_string(slides.size()));
}

void CreditsManager::FinishCutscene() {
    // Update calls this every frame after the countdown, so the flag lets the level be entered
    // once.
    if (loadingLevel) return;
    loadingLevel = true;
    if (GameManager* gm = GameManager::Instance.get()) gm->EnterLevel("ZOLK", false);
}
