/*
 * Forwards reports to the GameDataEmail instance, with the sender chosen by its SenderFor; without
 * an instance the report is silently dropped.
 */
#include "feedback/feedback_link.h"

#include "feedback/game_data_email.h"

namespace {

class Reports final : public FeedbackLink {
  public:
    void SendReport(const std::string& subject, const std::string& sender) override {
        if (GameDataEmail* email = GameDataEmail::Instance.get())
            email->SendEmail(subject, GameDataEmail::SenderFor(subject, sender));
    }
};

}  // namespace

FeedbackLink& ReportFeedbackLink() {
    static Reports link;
    return link;
}
