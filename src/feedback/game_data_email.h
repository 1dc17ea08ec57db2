#pragma once
// The feedback service. For now only the report that the start-up sends: composed from the
// player tag and the play time, and posted to the feedback web form when one is configured.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/platform/form_encoding.h"
#include "engine/platform/http_request.h"

class GameDataEmail : public engine::Component {
  public:
    static inline engine::Ref<GameDataEmail> Instance;

    // The sender of the last report (each SendEmail replaces it).
    std::string senderEmailAddress;
    // Who receives every report (a setting).
    std::string receiverEmailAddress;
    // The web form's address (a setting); empty posts nothing.
    std::string url;
    // The fields of the last report sent.
    std::vector<engine::FormField> lastReport;

    void Awake() override;
    // Posts the form name, fromEmail, toEmail, message ("GameTag: <tag>\nGameTime: <play time>")
    // and subject in the background; nothing waits for the answer.
    void SendEmail(const std::string& subject, const std::string& senderEmailAddress);

  private:
    // Held until done: dropping a handle would cancel its post.
    std::vector<std::shared_ptr<engine::HttpRequest>> posts_;
};
