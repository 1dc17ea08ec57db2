#pragma once
// The game's handle on one HTTP request: polled each frame, never called back.
// Results are readable once IsDone(); before that they are empty. Dropping the handle of an
// unfinished request cancels it (the transfer stops shortly after, off the game thread).
#include <atomic>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by the handle (game thread) and the client's worker: the worker writes the results,
// then sets done; nothing is written after that.
struct HttpRequestState {
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    int status = 0;
    std::string text;
    std::string error;
};
}  // namespace detail

class HttpRequest {
  public:
    HttpRequest() = default;  // no request: done, with an error
    explicit HttpRequest(std::shared_ptr<detail::HttpRequestState> state);
    ~HttpRequest();
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const;
    // HTTP status of the answer; 0 when none arrived (refused, timed out, cancelled).
    int Status() const;
    // The answer's body, also for an HTTP error status.
    const std::string& Text() const;
    // Empty on success; set for a transport failure and for an HTTP status of 400 or more.
    const std::string& Error() const;
    bool HasError() const { return IsDone() && !Error().empty(); }

    void Cancel();

  private:
    std::shared_ptr<detail::HttpRequestState> state_;
};

}  // namespace engine
