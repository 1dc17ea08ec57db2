/*
 * Links the accepting button of the rate-us dialog to the handlers through one static list of
 * references. A handler adds itself in Start and removes itself in OnDestroy, so a press reaches
 * the handlers alive at that moment. The other button restores the time scale and lifts the pause,
 * and both then set the message's time to zero.
 */
#include "feedback/review/review.h"

#include <algorithm>

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/preferences.h"
#include "engine/time/time.h"
#include "frontend/menus/menu_input.h"
#include "text/game_message.h"

void RateUstYesNoButton::Event::Subscribe(ReviewHandler* handler) {
    handlers_.emplace_back(handler);
}

void RateUstYesNoButton::Event::Unsubscribe(ReviewHandler* handler) {
    // Empty references go along with the handler's own, so entries of destroyed handlers don't
    // pile up.
    std::erase_if(handlers_, [handler](const auto& h) { return !h || h.get() == handler; });
}

bool RateUstYesNoButton::Event::HasSubscribers() const {
    return std::any_of(handlers_.begin(), handlers_.end(), [](const auto& h) { return bool(h); });
}

void RateUstYesNoButton::Event::Raise() {
    // A handler may go while others run: walk a copy and skip the dead.
    const std::vector<engine::Ref<ReviewHandler>> now = handlers_;
    for (const auto& h : now)
        if (ReviewHandler* handler = h.get(); handler)
            handler->LaunchReview();
}

// Replaces the base version without calling it, so no answer is recorded in the Warning holder.
void RateUstYesNoButton::ButtonActivate() {
    if (acceptButton) {
        if (OnYesRateUsButtonClick.HasSubscribers()) OnYesRateUsButtonClick.Raise();
    } else {
        engine::Time::timeScale = 1;
        if (GameManager* gm = GameManager::Instance.get()) gm->pause = false;
    }
    if (message) message->messageTime = 0;
    if (sound) menu_input::Play(sound, 1);
}

void ReviewHandler::Start() {
    GameManager* gm = GameManager::Instance.get();
    // Without a game manager the longer value, 20, applies.
    timeToLaunchReview_m = gm && gm->debugMode ? 0.5f : 20.0f;
    reviewManager = gameObject().AddComponent<InAppReviewManager>();
    RateUstYesNoButton::OnYesRateUsButtonClick.Subscribe(this);
}

void ReviewHandler::OnDestroy() {
    RateUstYesNoButton::OnYesRateUsButtonClick.Unsubscribe(this);
}

void ReviewHandler::LaunchReview() {
    engine::Preferences::SetInt("Rate us opened", 1);
    if (GameManager* gm = GameManager::Instance.get()) gm->gameTimeOnPaidLevels_s = 0;
}
