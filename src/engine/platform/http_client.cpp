/*
 * Posts web forms in the background by running libcurl's multi interface on a single thread.
 * PostForm encodes the fields, queues a Job under a mutex and hands back an HttpRequest that
 * shares the job's state. The worker turns jobs into Transfers, drives them together and ends them
 * through Finish, which publishes the result to the polling side. The running transfers belong to
 * the worker alone; the queue and the stop flag are what the two threads share under the lock.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

namespace {
constexpr size_t kMaxResponseBytes = 4 * 1024 * 1024;
// How soon the worker notices a cancelled request while transfers run.
constexpr int kPollMilliseconds = 50;

struct Job {
    std::shared_ptr<detail::HttpRequestState> state;
    std::string url;
    std::string body;
    std::chrono::milliseconds timeout;
};

// One running transfer; lives on the worker thread only.
struct Transfer {
    std::shared_ptr<detail::HttpRequestState> state;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // curl keeps only a pointer to this text, so it must stay unchanged until the transfer ends.
    std::string body;
    std::string response;
    std::string statusLine;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still points at the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// The release store comes last: a reader that sees done through the acquire load in
// HttpRequest::IsDone also sees the three results whole.
void Finish(detail::HttpRequestState& state, int status, std::string text, std::string error) {
    state.status = status;
    state.text = std::move(text);
    state.error = std::move(error);
    state.done.store(true, std::memory_order_release);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Tested before the append, so response never passes the limit of 4194304 bytes. With 4194000
    // held, a chunk of 304 still fits and one of 305 ends the transfer.
    if (t->response.size() + bytes > kMaxResponseBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        t->statusLine = line;  // the last one wins (after "100 Continue")
    }
    return bytes;
}

// Has to run before a Worker makes its multi handle, which is why the HttpClient constructor calls
// it first.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

class HttpClient::Worker {
  public:
    Worker() : multi_(curl_multi_init()) {
        // Started in the body, not in the initialiser list, because Run uses the mutex, the queue
        // and other members declared after thread_.
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // Run uses multi_ until it has removed its last transfer, so the order is wake, join, then
        // clean up.
        Wake();
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Submit(Job job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        Wake();
    }

  private:
    // The worker sleeps on wake_ when nothing runs and in curl_multi_poll while transfers do. The
    // caller cannot tell which, so both are signalled; a wakeup sent just before the poll begins
    // makes that poll return at once.
    void Wake() {
        wake_.notify_one();
        curl_multi_wakeup(multi_);
    }

    void Run() {
        for (;;) {
            std::vector<Job> jobs;
            {
                std::unique_lock lock(mutex_);
                if (active_.empty()) wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                // Leaves before taking the queue, so jobs that were never started are still there
                // to be finished as cancelled below.
                if (stop_) break;
                jobs.swap(queue_);
            }
            for (Job& job : jobs) Start(std::move(job));
            // Between Start and the first perform, so a request cancelled while it was queued is
            // dropped before curl works on it.
            DropCancelled();
            int running = 0;
            curl_multi_perform(multi_, &running);
            CollectFinished();
            if (!active_.empty()) curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        // Whatever is left must still get done set, or its handle would look unfinished forever.
        for (auto& t : active_) Remove(*t, "request cancelled");
        active_.clear();
        std::lock_guard lock(mutex_);
        for (Job& job : queue_) Finish(*job.state, 0, {}, "request cancelled");
        queue_.clear();
    }

    void Start(Job job) {
        auto t = std::make_unique<Transfer>();
        t->state = std::move(job.state);
        t->body = std::move(job.body);
        t->easy = curl_easy_init();
        if (!t->easy) {
            Finish(*t->state, 0, {}, "cannot start a request");
            return;
        }
        CURL* e = t->easy;
        t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        // No "Expect: 100-continue" round trip before larger bodies.
        t->headers = curl_slist_append(t->headers, "Expect:");
        // curl copies the URL, so job may end with this function; it does not copy the body, which
        // therefore lives in the Transfer.
        curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        // Zero means no limit to curl, which is what SetTimeout stores for zero or less.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout.count()));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Cancelling during a name lookup must not wait for the lookup to end.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Fuzzle");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        // Leads CollectFinished from a handle back to its Transfer. The raw pointers stay valid
        // while active_ grows, because the vector moves the unique_ptr and not the Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            Finish(*t->state, 0, {}, "cannot start a request");
            return;
        }
        active_.push_back(std::move(t));
    }

    void Remove(Transfer& t, std::string error) {
        curl_multi_remove_handle(multi_, t.easy);
        Finish(*t.state, 0, {}, std::move(error));
    }

    void DropCancelled() {
        std::erase_if(active_, [this](const std::unique_ptr<Transfer>& t) {
            if (!t->state->cancelled.load(std::memory_order_relaxed)) return false;
            Remove(*t, "request cancelled");
            return true;
        });
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            CURLcode result = msg->data.result;
            // Removing the handle invalidates msg, so the result was copied out before. The erase
            // comes last because it destroys the Transfer that Complete reads.
            curl_multi_remove_handle(multi_, t->easy);
            Complete(*t, result);
            std::erase_if(active_,
                          [t](const std::unique_ptr<Transfer>& a) { return a.get() == t; });
        }
    }

    static void Complete(Transfer& t, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Tested first because curl reports an oversized answer as a mere write error. The status
        // is passed on in any case, so a 404 gives status 404, its body and an error such as
        // "HTTP/1.1 404 Not Found".
        if (t.tooLarge) {
            error = "response larger than " + std::to_string(kMaxResponseBytes) + " bytes";
        } else if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
            if (t.errorBuffer[0]) error += std::string(": ") + t.errorBuffer;
        } else if (status >= 400) {
            error = t.statusLine.empty() ? "HTTP " + std::to_string(status) : t.statusLine;
        }
        Finish(*t.state, static_cast<int>(status), std::move(t.response), std::move(error));
    }

    CURLM* multi_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> queue_;                         // guarded by mutex_
    bool stop_ = false;                              // guarded by mutex_
    std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only
};

HttpClient::HttpClient() {
    InitCurlOnce();
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::PostForm(std::string_view url, const std::vector<FormField>& fields) {
    auto state = std::make_shared<detail::HttpRequestState>();
    if (url.empty()) {
        Finish(*state, 0, {}, "no address to post to");
    } else {
        // The timeout is copied into the job, so a later SetTimeout does not touch this request.
        worker_->Submit(Job{state, std::string(url), EncodeForm(fields), timeout_});
    }
    return HttpRequest(state);
}

namespace {
std::unique_ptr<HttpClient>& SharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}
}  // namespace

HttpClient& HttpClient::Shared() {
    auto& client = SharedClient();
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
}

// Destroying the client joins its worker. Handles given out earlier stay readable, since they
// share ownership of their state; references from Shared do not survive.
void HttpClient::ResetShared() {
    SharedClient().reset();
}

}  // namespace engine
