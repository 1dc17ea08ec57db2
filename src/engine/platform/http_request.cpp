/*
 * Gives the game's side of a request: it reads the shared state once the worker has set done, and
 * asks for cancellation through a flag the worker looks at between rounds. A handle without a
 * state counts as done, with status 0 and the error "no request".
 */
#include "engine/platform/http_request.h"

namespace engine {

namespace {
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<detail::HttpRequestState> state)
    : state_(std::move(state)) {}

HttpRequest::~HttpRequest() {
    Cancel();
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // The old request would otherwise run on with nobody left to cancel it.
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool HttpRequest::IsDone() const {
    return !state_ || state_->done.load(std::memory_order_acquire);
}

int HttpRequest::Status() const {
    return state_ && IsDone() ? state_->status : 0;
}

const std::string& HttpRequest::Text() const {
    return state_ && IsDone() ? state_->text : Empty();
}

const std::string& HttpRequest::Error() const {
    static const std::string noRequest = "no request";
    if (!state_) return noRequest;
    return IsDone() ? state_->error : Empty();
}

void HttpRequest::Cancel() {
    if (state_ && !IsDone()) state_->cancelled.store(true, std::memory_order_relaxed);
}

}  // namespace engine
