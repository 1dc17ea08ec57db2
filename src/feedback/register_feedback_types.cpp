/*
 * Registers the feedback components with the engine's type registry under their string names,
 * together with the fields exposed for each. Button-derived types name their base as a second
 * template argument. The two questionnaire forms take their common page fields from a pair of
 * helper templates, so a change to the shared paging fields is made once for both.
 */
#include "feedback/register_feedback_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text_input.h"
#include "feedback/game_data_email.h"
#include "feedback/questionnaires/questionnaires.h"
#include "feedback/review/review.h"
#include "feedback/widgets/widgets.h"
#include "text/game_message.h"

namespace {

// The tag is a null pointer that is never followed; it only carries the form's type, so M becomes
// FeedbackManager or FrustrationFeedbackManager and the inherited members are named through it.
// Returning b lets the caller continue the chain with fields of its own.
template <class B>
B& Paging(B& b, auto* tag) {
    using M = std::remove_pointer_t<decltype(tag)>;
    return b.Field("pages", &M::pages)
        .Field("nextButton", &M::nextButton)
        .Field("backButton", &M::backButton)
        .Field("submitButton", &M::submitButton)
        .Field("transitioning", &M::transitioning);
}

// Kept apart from Paging so that a form can place fields between the two halves, as the
// frustration form does with useUnscaledTime.
template <class B>
B& PagingRest(B& b, auto* tag) {
    using M = std::remove_pointer_t<decltype(tag)>;
    return b.Field("maxPages", &M::maxPages)
        .Field("moveButtonVal", &M::moveButtonVal)
        .Field("slideNo", &M::slideNo)
        .Field("transitionTime", &M::transitionTime)
        .Field("transitionTimer", &M::transitionTimer)
        .Field("startPos", &M::startPos)
        .Field("targetPos", &M::targetPos);
}

}  // namespace

void RegisterFeedbackTypes() {
    // The windows are built from the engine's text fields and sliders.
    engine::RegisterUiTypes();
    auto& r = engine::TypeRegistry::Get();
    // Whatever these fields hold when Start runs is kept; only an empty receiver or url is taken
    // from the settings. The last report's fields are not registered.
    r.Register<GameDataEmail>("GameDataEmail")
        .FZ_FIELD(GameDataEmail, senderEmailAddress)
        .FZ_FIELD(GameDataEmail, receiverEmailAddress)
        .FZ_FIELD(GameDataEmail, url);

    r.Register<MultipleChoice>("MultipleChoice").FZ_FIELD(MultipleChoice, multiselct);
    using S = MultipleChoiceSelection;
    r.Register<S, Button>("MultipleChoiceSelection")
        .FZ_FIELD(S, selected)
        .FZ_FIELD(S, unselected)
        .FZ_FIELD(S, yes)
        .FZ_FIELD(S, num);
    r.Register<Newsletter>("Newsletter")
        .FZ_FIELD(Newsletter, choice)
        .FZ_FIELD(Newsletter, hidden);
    r.Register<FeedbackCursor>("FeedbackCursor");
    r.Register<MouseOverGrab>("MouseOverGrab")
        .FZ_FIELD(MouseOverGrab, useColliderBounds)
        .FZ_FIELD(MouseOverGrab, boundsOffset);
    r.Register<Feedback>("Feedback");

    using FB = FeedbackButton;
    // Only the setup is registered. The open window, its emailer and the countdown are set by
    // ButtonActivate on each opening.
    r.Register<FB, Button>("FeedbackButton")
        .FZ_FIELD(FB, feedbackWindow)
        .FZ_FIELD(FB, thankYou)
        .FZ_FIELD(FB, worldObjects)
        .FZ_FIELD(FB, worldMapVersion)
        .FZ_FIELD(FB, closeDelay);
    using FM = FeedbackManager;
    // The builder is held in a variable because the helpers take it by non-const reference, which
    // a temporary could not bind to.
    auto fm = r.Register<FM>("FeedbackManager");
    Paging(fm, static_cast<FM*>(nullptr));
    PagingRest(fm, static_cast<FM*>(nullptr))
        .FZ_FIELD(FM, q1)
        .FZ_FIELD(FM, q2)
        .FZ_FIELD(FM, q3)
        .FZ_FIELD(FM, q5)
        .FZ_FIELD(FM, q6)
        .FZ_FIELD(FM, q4Balance)
        .FZ_FIELD(FM, q4Confusing)
        .FZ_FIELD(FM, q4Fair)
        .FZ_FIELD(FM, q4Boring)
        .FZ_FIELD(FM, q4Fun);
    using FF = FrustrationFeedbackManager;
    auto ff = r.Register<FF>("FrustrationFeedbackManager");
    // This form adds useUnscaledTime between the shared halves, so its chain is split here.
    Paging(ff, static_cast<FF*>(nullptr)).FZ_FIELD(FF, useUnscaledTime);
    PagingRest(ff, static_cast<FF*>(nullptr))
        .FZ_FIELD(FF, movedBack)
        .FZ_FIELD(FF, originalCameraPos)
        .FZ_FIELD(FF, q1)
        .FZ_FIELD(FF, q2)
        .FZ_FIELD(FF, q5);
    using FE = FeedbackEmailer;
    // The opener is absent because the FeedbackButton sets it on the window it has just created,
    // and lastMessage because a submission writes it.
    r.Register<FE>("FeedbackEmailer")
        .FZ_FIELD(FE, btnSubmit)
        .FZ_FIELD(FE, feedback)
        .FZ_FIELD(FE, frustrationFeedback)
        .FZ_FIELD(FE, self)
        .FZ_FIELD(FE, sending)
        .FZ_FIELD(FE, senderEmailAddress)
        .FZ_FIELD(FE, receiverEmailAddress)
        .FZ_FIELD(FE, url)
        .FZ_FIELD(FE, errorNotice);
    // The next and submit buttons add no members to Button, but their own names let them be told
    // apart from a plain one.
    r.Register<FeedbackNextButton, Button>("FeedbackNextButton");
    r.Register<FeedbackSubmitButton, Button>("FeedbackSubmitButton");
    using FX = FeedbackExitButton;
    r.Register<FX, Button>("FeedbackExitButton").FZ_FIELD(FX, self).FZ_FIELD(FX, frustration);

    // The base named here is WarningYesNoButton, not Button as for the questionnaire buttons.
    r.Register<RateUstYesNoButton, WarningYesNoButton>("RateUstYesNoButton");
    r.Register<InAppReviewManager>("InAppReviewManager");
    r.Register<ReviewHandler>("ReviewHandler")
        .FZ_FIELD(ReviewHandler, timeToLaunchReview_m)
        .FZ_FIELD(ReviewHandler, secondsInMinute)
        .FZ_FIELD(ReviewHandler, reviewManager);
}
