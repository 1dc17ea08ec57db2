/*
 * Posts short play reports while the demo's feedback switch is on. Awake claims the shared
 * Instance, and Start either gives it up again or fills the empty addresses from the settings. A
 * report then passes from SendEmail through the choice of sender to the form post, whose answer
 * Update collects only for the log.
 */
#include "feedback/game_data_email.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "feedback/feedback_settings.h"

namespace {
std::string StandardBody() {
    GameManager* gm = GameManager::Instance.get();
    return "GameTag: " + (gm ? gm->gameTag : std::string()) +
           "\nGameTime: " + (gm ? gm->GetGametime() : std::string("0:0:0"));
}
// Read afresh on each call, so a report stops as soon as the GameManager is gone or either flag is
// off.
bool Reporting() {
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->demo && gm->popFeedbackInDemo;
}

}  // namespace

// Callers may report before the first frame (the start-up settings of the same scene), so the
// sender is there from its creation; only the demo with its feedback switch keeps it.
void GameDataEmail::Awake() {
    if (!Instance) Instance = this;
}

void GameDataEmail::Start() {
    if (!Reporting()) {
        // Instance is cleared before the component goes, so callers find none; the game object
        // itself stays, unlike in Singleton.
        if (Instance.get() == this) Instance.reset();
        engine::Destroy(this);
        return;
    }
    const FeedbackSettings settings = FeedbackSettings::Load();
    // Values already set on the component win over the settings file.
    if (receiverEmailAddress.empty()) receiverEmailAddress = settings.receiver;
    if (url.empty()) url = settings.url;
    Singleton();
}

// A second sender takes its whole game object with it, and the first one stays in Instance.
void GameDataEmail::Singleton() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void GameDataEmail::Update() {
    posts_.Poll();
}

void GameDataEmail::OnDestroy() {
    // A duplicate being destroyed must not clear the Instance that belongs to the kept sender.
    if (Instance.get() == this) Instance.reset();
    posts_ = FormPosts();  // cancels, logs nothing
}

void GameDataEmail::OnApplicationQuit() {
    if (Instance.get() != this || !Reporting()) return;
    GameManager* gm = GameManager::Instance.get();
    // The fallback is the sender of the last report, used when the settings name none for "Quit".
    senderEmailAddress = SenderFor("Quit", senderEmailAddress);
    const std::string body = StandardBody() + "\n\nCurrent Scene: " +
                             engine::SceneManager::Current().GetActiveScene().name +
                             "\nLast Level: " + (gm ? gm->lastGameplayLevel : std::string());
    SendServerRequestForEmail(body, "Quit");
}

// With an empty startSender, "Start" returns the given sender; a subject other than "Start" and
// "Quit" uses levelSender.
std::string GameDataEmail::SenderFor(const std::string& subject, const std::string& given) {
    const FeedbackSettings s = FeedbackSettings::Load();
    const std::string& role = subject == "Start" ? s.startSender
                              : subject == "Quit" ? s.quitSender
                                                  : s.levelSender;
    return role.empty() ? given : role;
}

void GameDataEmail::SendEmail(const std::string& subject, const std::string& sender) {
    if (!Reporting()) return;  // the full edition never reports
    senderEmailAddress = sender;
    SendServerRequestForEmail(StandardBody(), subject);
}

void GameDataEmail::SendServerRequestForEmail(const std::string& message,
                                              const std::string& subject) {
    std::string from = senderEmailAddress;
    if (from.empty()) from = FeedbackSettings::Load().defaultSender;
    SendMailRequestToServer(message, from, subject);
}

void GameDataEmail::SendMailRequestToServer(const std::string& message,
                                            const std::string& sendFrom,
                                            const std::string& subject) {
    lastReport = FeedbackForm(message, sendFrom, receiverEmailAddress, subject);
    posts_.Start(url, lastReport);
}
