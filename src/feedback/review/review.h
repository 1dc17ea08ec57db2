#pragma once
// The rate-us prompt: a dialog window whose two answer buttons are RateUstYesNoButtons.
// Accepting raises OnYesRateUsButtonClick for whichever ReviewHandlers are alive; declining
// resumes play at once.
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "frontend/dialogs/dialog_buttons.h"

class ReviewHandler;

class RateUstYesNoButton : public WarningYesNoButton {
  public:
    // Subscribers in the order they subscribed; one that is gone is skipped, never called.
    class Event {
      public:
        void Subscribe(ReviewHandler* handler);
        void Unsubscribe(ReviewHandler* handler);
        bool HasSubscribers() const;
        void Raise();

      private:
        std::vector<engine::Ref<ReviewHandler>> handlers_;
    };
    static inline Event OnYesRateUsButtonClick;

    void ButtonActivate() override;
};

class InAppReviewManager : public engine::Component {};

class ReviewHandler : public engine::Component {
  public:
    float timeToLaunchReview_m = 0.5f;
    float secondsInMinute = 60;
    engine::Ref<InAppReviewManager> reviewManager;

    void Start() override;
    void OnDestroy() override;
    void LaunchReview();
    void CheckCountdownToRateUs() {}
};
