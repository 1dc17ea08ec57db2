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

    // The web form's address; empty posts nothing.
    std::string formUrl;
    // The fields of the last report sent.
    std::vector<engine::FormField> lastReport;

    void Awake() override;
    // Posts "GameTag: <tag>\nGameTime: <play time>" with the subject in the background; nothing
    // waits for the answer.
    void SendEmail(const std::string& subject, const std::string& senderEmailAddress);

  private:
    // Held until done: dropping a handle would cancel its post.
    std::vector<std::shared_ptr<engine::HttpRequest>> posts_;
};
