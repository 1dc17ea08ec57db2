#pragma once
// The web-form post shared by the play reports and the questionnaires: fields name, fromEmail,
// toEmail, message and (reports only) subject, posted in the background. "Email sent!" is logged
// when the post starts, "WWW Error: " or "WWW Success!: " when its answer is in; the answer
// text is logged short and without control characters. Nothing is retried.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/form_encoding.h"
#include "engine/platform/http_request.h"

std::vector<engine::FormField> FeedbackForm(const std::string& message, const std::string& from,
                                            const std::string& to,
                                            const std::optional<std::string>& subject);

// The posts one component has in flight; it polls them each frame. Dropping the set cancels
// what is still running without logging (its owner is gone).
class FormPosts {
  public:
    struct Outcome {
        bool ok = false;
        std::string text;  // the answer's body, or the error
    };

    // With no endpoint nothing is posted: the outcome is an error at the next Poll.
    void Start(const std::string& url, const std::vector<engine::FormField>& fields);
    // Logs and returns the outcomes of the posts that finished since the last call.
    std::vector<Outcome> Poll();
    bool busy() const { return !posts_.empty() || !pending_.empty(); }

  private:
    std::vector<std::shared_ptr<engine::HttpRequest>> posts_;
    std::vector<Outcome> pending_;  // failed before anything was sent
};
