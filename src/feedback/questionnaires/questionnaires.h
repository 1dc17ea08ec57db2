#pragma once
// The two feedback questionnaires: the general window opened by a feedback button (world map,
// demo end screen) and the frustration window shown inside a paused level, which parks the level
// out of sight while it is open. Pages slide sideways; the answers go out as one plain-text
// message through the web form. Only a post that got through closes the window and shows the
// thank-you; a failed one shows the window's error notice and keeps the answers.
#include <memory>
#include <string>

#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "feedback/form_post.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Scrollbar;
class TextInput;
}  // namespace ui
}  // namespace engine

class FeedbackEmailer;
class FeedbackManager;
class FrustrationFeedbackManager;
class MultipleChoice;

class FeedbackButton : public Button {
  public:
    engine::Ref<engine::GameObject> feedbackWindow;  // template
    engine::Ref<engine::GameObject> thankYou;        // template
    engine::Ref<engine::GameObject> worldObjects;
    bool worldMapVersion = false;
    engine::Ref<FeedbackEmailer> emailer;
    engine::Ref<engine::GameObject> feedbackWin;
    bool feedbackOpen = false;
    float closeDelay = 2;
    float closeDelayTimer = 0;
    bool thankYouShown = false;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
    void ShowThankYou();
    // The open window's sender reports a post that got through, before the window goes.
    void HandOverSent() { sent_ = true; }

  private:
    bool sent_ = false;
    engine::Ref<engine::GameObject> thankYouObject_;
};

// The page strip and its buttons, shared by both forms.
class FeedbackPaging {
  public:
    engine::Ref<engine::GameObject> pages;
    engine::Ref<Button> nextButton;
    engine::Ref<Button> backButton;
    engine::Ref<Button> submitButton;
    bool transitioning = false;
    int maxPages = 5;
    float moveButtonVal = 20;
    int slideNo = 0;
    float transitionTime = 0.3f;
    float transitionTimer = 0;
    engine::Vector2 startPos;
    engine::Vector2 targetPos;

    void Begin();
    void Step(float dt, bool local);
    void TransitionStart(int dir, bool local);
    void EnableButtson();
    void DisableButtson();
};

class FeedbackManager : public engine::Component, public FeedbackPaging {
  public:
    engine::Ref<MultipleChoice> q1;
    engine::Ref<MultipleChoice> q2;
    engine::Ref<MultipleChoice> q3;
    engine::Ref<engine::ui::TextInput> q5;
    engine::Ref<engine::ui::TextInput> q6;
    engine::Ref<engine::ui::Scrollbar> q4Balance;
    engine::Ref<engine::ui::Scrollbar> q4Confusing;
    engine::Ref<engine::ui::Scrollbar> q4Fair;
    engine::Ref<engine::ui::Scrollbar> q4Boring;
    engine::Ref<engine::ui::Scrollbar> q4Fun;

    void Start() override;
    void Update() override;
    std::string GenerateEmail() const;
};

class FrustrationFeedbackManager : public engine::Component, public FeedbackPaging {
  public:
    bool useUnscaledTime = true;
    bool movedBack = false;
    engine::Vector3 originalCameraPos;
    engine::Ref<MultipleChoice> q1;
    engine::Ref<MultipleChoice> q2;
    engine::Ref<engine::ui::TextInput> q5;

    void Start() override;
    void Update() override;
    // However the window goes (submit, exit, a scene change) the level comes back.
    void OnDestroy() override;
    std::string GenerateEmail() const;
    void MoveAwayFromLevel();
    void MoveBackToLevel();

  private:
    bool movedAway_ = false;
};

class FeedbackEmailer : public engine::Component {
  public:
    engine::Ref<Button> btnSubmit;
    engine::Ref<FeedbackManager> feedback;
    engine::Ref<FrustrationFeedbackManager> frustrationFeedback;
    engine::Ref<engine::GameObject> self;
    bool sending = false;
    std::string senderEmailAddress;
    std::string receiverEmailAddress;
    std::string url;
    // Shown when a post fails; the answers stay for another try.
    engine::Ref<engine::GameObject> errorNotice;
    // The button that opened this window, told of a post that got through.
    engine::Ref<FeedbackButton> opener;
    // What the last submission posted.
    std::string lastMessage;

    void Start() override;
    void Update() override;
    void SendMessage();
    void SendServerRequestForEmail(const std::string& message);
    static std::string RandomHex();
    void SendMailRequestToServer(const std::string& message, const std::string& sendFrom);
    static std::string GetRandomEmail();

  private:
    FormPosts posts_;
};

class FeedbackNextButton : public Button {};
class FeedbackSubmitButton : public Button {};

class FeedbackExitButton : public Button {
  public:
    engine::Ref<engine::GameObject> self;
    engine::Ref<FrustrationFeedbackManager> frustration;

    void ButtonActivate() override;
};

// The rating a slider gives, 1 to 5, written without trailing zeros.
std::string FeedbackRating(float value);
// The question's labels, checked against its choices: fewer choices than labels is an error
// of the window's template, named in the log.
bool FeedbackCheckChoices(const MultipleChoice* q, size_t labels, const std::string& what);
