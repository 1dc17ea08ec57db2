/*
 * Builds the fields of a web-form post and tracks the posts that are running. Start either
 * launches a request or queues an immediate failure, and Poll gathers both kinds into one list of
 * outcomes, so a caller handles a missing endpoint just as it handles a failed request.
 */
#include "feedback/form_post.h"

#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/untrusted_text.h"

namespace {
// What a mail relay says fits on a line; a hostile answer must not flood the log.
constexpr size_t kLoggedAnswer = 200;
}

std::vector<engine::FormField> FeedbackForm(const std::string& message, const std::string& from,
                                            const std::string& to,
                                            const std::optional<std::string>& subject) {
    std::vector<engine::FormField> form = {
        {"name", "It's me!"}, {"fromEmail", from}, {"toEmail", to}, {"message", message}};
    // The field is left out when there is no value; an empty but present subject is still added.
    if (subject) form.push_back({"subject", *subject});
    return form;
}

void FormPosts::Start(const std::string& url, const std::vector<engine::FormField>& fields) {
    if (url.empty()) {
        pending_.push_back({false, "no feedback endpoint is set"});
        return;
    }
    posts_.push_back(std::make_shared<engine::HttpRequest>(
        engine::HttpClient::Shared().PostForm(url, fields)));
    engine::Log::Info("Email sent!");
}

std::vector<FormPosts::Outcome> FormPosts::Poll() {
    // Queued failures come out first, ahead of the requests that have finished.
    std::vector<Outcome> done = std::move(pending_);
    pending_.clear();
    for (auto it = posts_.begin(); it != posts_.end();) {
        engine::HttpRequest& post = **it;
        if (!post.IsDone()) {
            ++it;
            continue;
        }
        Outcome out{!post.HasError(), post.HasError() ? post.Error() : post.Text()};
        done.push_back(out);
        // erase returns the next element, so the loop advances here without the ++it of the
        // unfinished branch.
        it = posts_.erase(it);
    }
    for (const Outcome& out : done) {
        // Only the log line is shortened; the returned outcome keeps the whole text.
        const std::string shown = engine::MessageText(out.text, kLoggedAnswer);
        if (out.ok)
            engine::Log::Info("WWW Success!: " + shown);
        else
            engine::Log::Warning("WWW Error: " + shown);
    }
    return done;
}
