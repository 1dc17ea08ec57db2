#pragma once
// HTTP client for the game's web-form posts. Transfers run on one worker thread (libcurl);
// the game polls the returned handles. TLS certificates and host names are checked, only http
// and https are spoken, nothing is retried and redirects are not followed.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/form_encoding.h"
#include "engine/platform/http_request.h"

namespace engine {

class HttpClient {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

    HttpClient();
    // Cancels what is still running; returns as soon as the worker has let go of its transfers.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // POSTs the fields as application/x-www-form-urlencoded (UTF-8) and returns at once.
    HttpRequest PostForm(std::string_view url, const std::vector<FormField>& fields);

    // Whole-request limit for requests started afterwards; zero or less: no limit.
    void SetTimeout(std::chrono::milliseconds timeout) {
        timeout_ = std::max(timeout, std::chrono::milliseconds::zero());
    }
    std::chrono::milliseconds timeout() const { return timeout_; }

    // The one client the game uses, made at first use; ResetShared cancels and drops it.
    static HttpClient& Shared();
    static void ResetShared();

  private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

}  // namespace engine
