/*
 * Opens the general questionnaire, pages through both forms, turns their widgets into plain text
 * and posts it. FeedbackButton links itself to the FeedbackEmailer in the window it creates, and
 * the emailer asks whichever form it holds for the message and polls the post each frame. After a
 * success it informs the button first and destroys the window second, because the button treats
 * the vanished window as its cue to clean up. The frustration form also moves the camera and locks
 * the pause, which MoveBackToLevel undoes on each way out.
 */
#include "feedback/questionnaires/questionnaires.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_input.h"
#include "feedback/feedback_settings.h"
#include "feedback/widgets/widgets.h"
#include "text/hud.h"

namespace {

// These lists go to MultipleChoice::Selected without any key, so their order has to match the
// order of the choices in the window.
const std::vector<std::string> kFun = {"Awesome!", "Good", "Meh", "Bad"};
const std::vector<std::string> kDifficulty = {"Too difficult", "Difficult", "Normal", "Easy",
                                              "Too Easy"};
// Each level label brings its own line break, unlike the labels of the other questions.
const std::vector<std::string> kLevels = {"SPRINGS\n", "LOGS\n",   "UMBRELLAS\n", "BEACH\n",
                                          "SPOOKY\n",  "VINES\n",  "BALLOON\n",   "BOSS\n"};
const std::vector<std::string> kHowDifficult = {"\u2022 Way too difficult.", "\u2022 A bit frustrating",
                                                "\u2022 Difficult but ok",
                                                "\u2022 I like the challenge!"};
const std::vector<std::string> kWhyDifficult = {"\u2022 Too much to handle!", "\u2022 Not enough blocks.",
                                                "\u2022 Mechanics are unclear.",
                                                "\u2022 I don't know what I'm doing wrong!"};

// Used for both lowering and raising the world objects, so that they return to the height they
// started from.
constexpr float kWorldDrop = 20;

// The move is relative: calling it twice lowers a button twice, which is why the paging code
// checks page or height first.
void MoveY(Button* b, float by) {
    if (!b) return;
    engine::Transform& t = b->transform();
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y + by, p.z});
}

float LocalY(Button* b) {
    return b ? b->transform().localPosition().y : 0;
}

// Slow at both ends: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375. Input above 1 gives
// slightly more than 1, so the caller clamps the result.
float EaseInOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
}

std::string Text(const engine::Ref<engine::ui::TextInput>& input) {
    return input ? input->text : std::string();
}

// A missing slider counts as 0 and is therefore reported as "1".
std::string Rating(const engine::Ref<engine::ui::Scrollbar>& bar) {
    return FeedbackRating(bar ? bar->value : 0);
}

std::string PlayLines() {
    GameManager* gm = GameManager::Instance.get();
    return "Playtime: " + (gm ? gm->GetGametime() : std::string("0:0:0")) +
           "\nGametag: " + (gm ? gm->gameTag : std::string()) + "\n\n";
}

std::string Choices(const engine::Ref<MultipleChoice>& q, const std::vector<std::string>& labels) {
    return q ? q->Selected(labels) : std::string();
}

}  // namespace

// Maps 0..1 linearly to 1..5: 0.5 becomes "3.000" and then "3", while 0.3 becomes "2.200" and then
// "2.2". Values outside the range are clamped first.
std::string FeedbackRating(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    char buf[32];
    // The three fixed decimals guarantee a point in the text, and the zero stripping below stops
    // there at the latest.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value * 4 + 1));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A missing question counts as having no choices. Surplus choices pass, and the forms only use
// this for its log message: they open either way.
bool FeedbackCheckChoices(const MultipleChoice* q, size_t labels, const std::string& what) {
    const size_t have = q ? q->choices.size() : 0;
    if (have >= labels) return true;
    engine::Log::Error(what + " has " + std::to_string(have) + " choices for its " +
                       std::to_string(labels) + " answers");
    return false;
}

// ---------------------------------------------------------------- the opening button

void FeedbackButton::Start() {
    Button::Start();
    GameManager* gm = GameManager::Instance.get();
    // Only the world map's button depends on the switch; buttons elsewhere stay.
    if (worldMapVersion && !(gm && gm->popFeedbackInDemo)) engine::Destroy(&gameObject());
}

void FeedbackButton::ButtonActivate() {
    if (!feedbackWindow) {
        engine::Log::Error("FeedbackButton on \"" + gameObject().name + "\": no feedback window");
        return;
    }
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->feedbackMenu = true;
        gm->pause = true;
    }
    feedbackWin = engine::Instantiate(*feedbackWindow, engine::Vector3{0, 0, 0});
    emailer = feedbackWin ? feedbackWin->GetComponentInChildren<FeedbackEmailer>(true) : nullptr;
    // Without this link the emailer could not report a success, and the window would close with no
    // thank-you.
    if (emailer) emailer->opener = this;
    if (worldObjects) {
        engine::Transform& w = worldObjects->transform();
        engine::Vector3 p = w.position();
        w.SetPosition({p.x, p.y - kWorldDrop, p.z});
    }
    // Set even if no window came out of Instantiate: the next Update then finds feedbackWin empty
    // and lifts the pause and the world objects again.
    feedbackOpen = true;
    thankYouShown = false;
    sent_ = false;
    closeDelayTimer = closeDelay;
}

void FeedbackButton::ShowThankYou() {
    if (thankYou) thankYouObject_ = engine::Instantiate(*thankYou, engine::Vector3{0, 0, 0});
    // Set even without a template, so Update asks for the thank-you once per opening.
    thankYouShown = true;
}

void FeedbackButton::Update() {
    GameManager* gm = GameManager::Instance.get();
    // The window is gone but its closing is not yet handled. After a sent post the thank-you stays
    // for closeDelay (2 seconds by default); after a plain exit sent_ is false and everything is
    // restored at once.
    if (feedbackOpen && !feedbackWin) {
        bool waiting = false;
        if (sent_) {
            if (!thankYouShown) ShowThankYou();
            closeDelayTimer -= engine::Time::deltaTime;
            waiting = closeDelayTimer > 0;
        }
        // Returning here also skips Button::Update, so the button does not react while the
        // thank-you is up.
        if (waiting) return;
        feedbackOpen = false;
        sent_ = false;
        emailer.reset();
        if (thankYouObject_) engine::Destroy(thankYouObject_.get());
        thankYouObject_.reset();
        if (gm) {
            gm->feedbackMenu = false;
            gm->pause = false;
        }
        if (worldObjects) {
            engine::Transform& w = worldObjects->transform();
            engine::Vector3 p = w.position();
            w.SetPosition({p.x, p.y + kWorldDrop, p.z});
        }
    }
    // ButtonActivate sets pause, so with a GameManager the button cannot be pressed again while
    // its window is open.
    if (!(gm && gm->pause)) Button::Update();
}

// ---------------------------------------------------------------- paging

void FeedbackPaging::Begin() {
    // On page 0 there is nothing to go back to, and Submit stays lowered until the last page is
    // reached.
    if (slideNo == 0) MoveY(backButton.get(), -moveButtonVal);
    MoveY(submitButton.get(), -moveButtonVal);
}

// Advances the page strip by one frame. Presses are ignored while a slide is running, so slideNo
// changes by one page per slide; a new slide already moves in the frame of its press.
void FeedbackPaging::Step(float dt, bool local) {
    if (!transitioning) {
        // maxPages is the index of the last page, not a count: 5 means pages 0 to 5.
        if (nextButton && nextButton->justPressed && slideNo < maxPages)
            TransitionStart(1, local);
        else if (backButton && backButton->justPressed && slideNo > 0)
            TransitionStart(-1, local);
        if (!transitioning) return;
    }
    transitionTimer -= dt;
    if (pages) {
        // With transitionTime 0.3 and 0.15 left, progress is 0.5 and the strip is halfway. The
        // last frame usually overshoots the timer below 0, and the clamp then puts the strip
        // exactly on its target.
        const float t = std::clamp(EaseInOutCubic(1 - transitionTimer / transitionTime), 0.0f, 1.0f);
        const engine::Vector3 at{startPos.x + (targetPos.x - startPos.x) * t,
                                 startPos.y + (targetPos.y - startPos.y) * t, 0};
        if (local)
            pages->transform().SetLocalPosition(at);
        else
            pages->transform().SetPosition(at);
    }
    if (transitionTimer < 0) {
        EnableButtson();
        transitioning = false;
    }
}

void FeedbackPaging::TransitionStart(int dir, bool local) {
    transitioning = true;
    // slideNo changes before DisableButtson runs, since that method decides by the page being
    // entered.
    slideNo += dir == 1 ? 1 : -1;
    if (pages) {
        const engine::Transform& t = pages->transform();
        const engine::Vector3 p = local ? t.localPosition() : t.position();
        startPos = {p.x, p.y};
    }
    // Pages lie 10 units apart, so page 2 is shown with the strip at x = -20.
    targetPos = {-10.0f * static_cast<float>(slideNo), 0};
    transitionTimer = transitionTime;
    DisableButtson();
}

// Lowers the buttons the new page does not use as the slide starts; EnableButtson raises the ones
// it needs when the slide ends. Both judge by height, which works for buttons resting between
// -moveButtonVal and 0: with 20, one resting at -4 is up at -4 and lowered at -24.
void FeedbackPaging::DisableButtson() {
    if (slideNo == 0) MoveY(backButton.get(), -moveButtonVal);
    if (slideNo == maxPages) {
        MoveY(nextButton.get(), -moveButtonVal);
        return;
    }
    // Submit is up only when coming from the last page; the height test keeps it from sinking
    // further on other turns.
    if (submitButton && LocalY(submitButton.get()) > -moveButtonVal)
        MoveY(submitButton.get(), -moveButtonVal);
}

void FeedbackPaging::EnableButtson() {
    if (slideNo != 0 && backButton && LocalY(backButton.get()) < -moveButtonVal)
        MoveY(backButton.get(), moveButtonVal);
    if (slideNo != maxPages && nextButton && LocalY(nextButton.get()) < -moveButtonVal)
        MoveY(nextButton.get(), moveButtonVal);
    if (slideNo == maxPages) MoveY(submitButton.get(), moveButtonVal);
}

// ---------------------------------------------------------------- the general form

void FeedbackManager::Start() {
    const std::string where = "feedback window \"" + gameObject().name + "\": ";
    FeedbackCheckChoices(q1.get(), kFun.size(), where + "the fun question");
    FeedbackCheckChoices(q2.get(), kDifficulty.size(), where + "the difficulty question");
    FeedbackCheckChoices(q3.get(), kLevels.size(), where + "the favourite level question");
    Begin();
}

void FeedbackManager::Update() {
    // World coordinates, which also put the strip at z = 0; this form is never moved away from
    // there.
    Step(engine::Time::deltaTime, false);
}

std::string FeedbackManager::GenerateEmail() const {
    std::string m = "EMAIL: " + Text(q6) + "\n\n";
    m += PlayLines();
    m += "Fun: " + Choices(q1, kFun) + "\n\n";
    m += "Difficulty: " + Choices(q2, kDifficulty) + "\n\n";
    m += "Favorite Level:\n" + Choices(q3, kLevels) + "\n";
    // The labels differ from the field names: q4Confusing is reported as clarity and q4Boring as
    // entertainment.
    m += "RATINGS:\nBalance: " + Rating(q4Balance) + "\nClarity: " + Rating(q4Confusing) +
         "\nFairness: " + Rating(q4Fair) + "\nEntertainment: " + Rating(q4Boring) +
         "\nFun: " + Rating(q4Fun) + "\n\n";
    m += "COMMENTS:\n" + Text(q5);
    return m;
}

// ---------------------------------------------------------------- the frustration form

void FrustrationFeedbackManager::Start() {
    const std::string where = "frustration window \"" + gameObject().name + "\": ";
    FeedbackCheckChoices(q1.get(), kHowDifficult.size(), where + "the how-difficult question");
    FeedbackCheckChoices(q2.get(), kWhyDifficult.size(), where + "the why-difficult question");
    MoveAwayFromLevel();
    Begin();
}

void FrustrationFeedbackManager::Update() {
    // Pages must slide in local coordinates, because the window sits far out on z and Step writes
    // z = 0: in world coordinates the strip would leave the camera's view. Unscaled time keeps
    // them moving when the level's time scale is stopped.
    Step(useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime, true);
}

void FrustrationFeedbackManager::OnDestroy() {
    MoveBackToLevel();
}

std::string FrustrationFeedbackManager::GenerateEmail() const {
    std::string m = PlayLines();
    m += "Level: " + engine::SceneManager::Current().GetActiveScene().name + "\n\n";
    m += "How does the difficulty feel: \n" + Choices(q1, kHowDifficult) + "\n\n";
    m += "Why is it difficult: \n" + Choices(q2, kWhyDifficult) + "\n\n";
    m += "Explain:\n" + Text(q5) + "\n";
    return m;
}

// Moves the camera and the window far from the level instead of hiding the level itself, and sets
// cantUnpause until MoveBackToLevel clears it.
void FrustrationFeedbackManager::MoveAwayFromLevel() {
    GameManager* gm = GameManager::Instance.get();
    if (gm) gm->cantUnpause = true;
    movedAway_ = true;
    movedBack = false;
    if (engine::Camera* cam = engine::Camera::main()) {
        // Saved before the camera moves, as MoveBackToLevel has no other record of where it was.
        originalCameraPos = cam->transform().position();
        if (gm && gm->cam) gm->cam->SetEnabled(false);
        cam->transform().SetPosition({0, 0, 1000});
    }
    if (HUD* hud = HUD::Instance.get()) hud->Hide();
    // If the window has a parent, that is moved, and the window follows with its local offset
    // intact.
    engine::Transform* holder = transform().parent() ? transform().parent() : &transform();
    holder->SetPosition({0, 0, 1010});
}

void FrustrationFeedbackManager::MoveBackToLevel() {
    // The emailer, the exit button and OnDestroy may all call this for one window; only the first
    // call acts. A window destroyed before its Start has moved nothing and restores nothing.
    if (movedBack || !movedAway_) return;
    movedBack = true;
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->cam) gm->cam->SetEnabled(true);
    if (engine::Camera* cam = engine::Camera::main()) cam->transform().SetPosition(originalCameraPos);
    if (gm) gm->pause = false;
    engine::Time::timeScale = 1;
    if (HUD* hud = HUD::Instance.get()) hud->Show();
    if (gm) gm->cantUnpause = false;
}

// ---------------------------------------------------------------- sending

void FeedbackEmailer::Start() {
    const FeedbackSettings settings = FeedbackSettings::Load();
    // Addresses set on the component take precedence over the settings file.
    if (receiverEmailAddress.empty()) receiverEmailAddress = settings.receiver;
    if (url.empty()) url = settings.url;
    if (errorNotice) errorNotice->SetActive(false);
}

void FeedbackEmailer::Update() {
    // The sending flag blocks a second submission until the first has failed; after a success the
    // window goes.
    if (btnSubmit && btnSubmit->justPressed && !sending) SendMessage();
    // Polled after the submit check, so with an empty url the failure queued by this press shows
    // the error notice in the same frame.
    for (const FormPosts::Outcome& out : posts_.Poll()) {
        if (!out.ok) {
            // The answers stay: the player may try again or close the window.
            sending = false;
            if (errorNotice) errorNotice->SetActive(true);
            continue;
        }
        // The level is restored and the opener told while the window still exists; destroying
        // comes last.
        if (frustrationFeedback) frustrationFeedback->MoveBackToLevel();
        if (opener) opener->HandOverSent();
        engine::GameObject* window = self ? self.get() : &gameObject();
        engine::Destroy(window);
        return;
    }
}

void FeedbackEmailer::SendMessage() {
    sending = true;
    if (errorNotice) errorNotice->SetActive(false);
    // If both forms are set, the general one is sent.
    if (feedback) {
        SendServerRequestForEmail(feedback->GenerateEmail());
    } else if (frustrationFeedback) {
        // An empty setting overwrites the component's sender too, and the default sender is then
        // used.
        senderEmailAddress = FeedbackSettings::Load().frustrationSender;
        SendServerRequestForEmail(frustrationFeedback->GenerateEmail());
    } else {
        engine::Log::Error("FeedbackEmailer on \"" + gameObject().name + "\": no form");
        sending = false;
    }
}

void FeedbackEmailer::SendServerRequestForEmail(const std::string& message) {
    std::string from = senderEmailAddress;
    if (from.empty()) from = FeedbackSettings::Load().defaultSender;
    SendMailRequestToServer(message + "\n\n\n" + RandomHex(), from);
}

std::string FeedbackEmailer::RandomHex() {
    // Seeded once per run, on the first call, and shared by all emailers.
    static std::mt19937 gen{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, 999998);
    char buf[32];
    // Draws of 255 and 16 give " ff10". The leading space is part of the result, and the largest
    // draw has five hex digits, so the buffer has ample room.
    std::snprintf(buf, sizeof buf, " %x%x", draw(gen), draw(gen));
    return buf;
}

std::string FeedbackEmailer::GetRandomEmail() {
    return "player" + RandomHex().substr(1) + "@fuzzle.invalid";
}

void FeedbackEmailer::SendMailRequestToServer(const std::string& message,
                                              const std::string& sendFrom) {
    lastMessage = message;
    // These posts carry no subject field, unlike the play reports.
    posts_.Start(url, FeedbackForm(message, sendFrom, receiverEmailAddress, std::nullopt));
}

void FeedbackExitButton::ButtonActivate() {
    // Leaves without telling the opener, so no thank-you appears; a post still running is
    // cancelled along with the emailer's FormPosts.
    if (frustration) frustration->MoveBackToLevel();
    engine::Destroy(self ? self.get() : &gameObject());
}
