#pragma once
// The demo edition's play reports: short texts ("GameTag: <tag>\nGameTime: <h:m:s>") posted to
// the feedback web form when a new player starts, the armada intro starts, the intro has been
// watched, a level is completed, the demo is won and the game quits. Only the demo with
// `popFeedbackInDemo` keeps this component; elsewhere it removes itself before its first frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "feedback/form_post.h"

class GameDataEmail : public engine::Component {
  public:
    static inline engine::Ref<GameDataEmail> Instance;

    // The sender of the last report (each SendEmail replaces it).
    std::string senderEmailAddress;
    // Who receives every report, and the web form's address; empty takes the settings file's.
    std::string receiverEmailAddress;
    std::string url;
    // The fields of the last report sent.
    std::vector<engine::FormField> lastReport;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void Singleton();
    // Posts the report in the background; nothing waits for the answer.
    void SendEmail(const std::string& subject, const std::string& senderEmailAddress);
    void SendServerRequestForEmail(const std::string& message, const std::string& subject);
    void SendMailRequestToServer(const std::string& message, const std::string& sendFrom,
                                 const std::string& subject);
    // The sender a report of `subject` goes out with: the settings' role sender when it is set,
    // else the caller's.
    static std::string SenderFor(const std::string& subject, const std::string& given);

  private:
    FormPosts posts_;
};
