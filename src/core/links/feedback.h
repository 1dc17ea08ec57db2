#pragma once
// The feedback service as the core needs it: the start-up sends one report on a first start.
// The feedback folder implements it; start-up connects it.
#include <string>

class FeedbackLink {
  public:
    virtual ~FeedbackLink() = default;
    // GameDataEmail.Instance.SendEmail(subject, sender), when there is the service.
    virtual void SendReport(const std::string& subject, const std::string& sender) = 0;
};
