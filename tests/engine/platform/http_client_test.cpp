/*
 * Tests HttpClient against a real HTTP server on the loopback address, running on its own thread.
 * PostForm returns a handle at once; the test polls it like a frame loop and then reads status,
 * text and error. The server keeps what it received, so tests can compare it with what was sent,
 * and its /slow path holds an answer back until Release, which makes waiting, timeout and
 * cancelling repeatable. Other tests cover the form encoding, a refused connection, an untrusted
 * certificate and addresses that cannot be posted to.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/http_client.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A form script on 127.0.0.1 at a free port: /ok answers 200, /fail 500, /slow waits until the
// test releases it.
class LoopbackServer {
  public:
    // The server can be passed in so that the TLS test reuses the same handlers over https.
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Post("/ok", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Handlers run on the server's threads while the test reads the same vectors, so
                // both sides take mutex_.
                std::lock_guard lock(mutex_);
                bodies_.push_back(req.body);
                params_.push_back(req.params);
                contentTypes_.push_back(req.get_header_value("Content-Type"));
            }
            res.set_content("Message sent", "text/plain");
        });
        server_->Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("mail relay is down", "text/plain");
        });
        server_->Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++slowArrived_;
            arrived_.notify_all();
            // Waiting gives up the lock, so Release and other handlers can get in. The predicate
            // makes a release that came first count, and the 10 s limit keeps a forgotten one from
            // blocking the thread for good.
            released_.wait_for(lock, 10s, [this] { return release_; });
            res.set_content("late answer", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is set before Url can be called. The
        // constructor then waits until the server runs, so the first request finds it listening.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(1ms);
    }

    ~LoopbackServer() {
        // A handler may still be waiting in /slow, so it is let go first; otherwise stopping and
        // joining would be held up until its 10 s ran out.
        Release();
        server_->stop();
        thread_.join();
    }

    std::string Url(const char* path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Release() {
        std::lock_guard lock(mutex_);
        // Stays true for the life of the server, so a later /slow request is answered without
        // waiting.
        release_ = true;
        released_.notify_all();
    }

    void WaitForSlowRequest() {
        std::unique_lock lock(mutex_);
        // Returns as soon as one /slow request has ever arrived. The count is not reset, so it
        // cannot be used to wait for a second one.
        arrived_.wait_for(lock, 10s, [this] { return slowArrived_ > 0; });
    }

    // This and the two getters below return copies made under the lock, so the caller can read
    // them while the server goes on.
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<httplib::Params> params() {
        std::lock_guard lock(mutex_);
        return params_;
    }
    std::vector<std::string> contentTypes() {
        std::lock_guard lock(mutex_);
        return contentTypes_;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_, arrived_;
    bool release_ = false;
    int slowArrived_ = 0;
    std::vector<std::string> bodies_;
    std::vector<httplib::Params> params_;
    std::vector<std::string> contentTypes_;
};

// Polls like the frame loop does, one poll per "frame"; returns the number of frames it took.
int PollUntilDone(const HttpRequest& request) {
    int frames = 0;
    // Longer than the client's default timeout of 15 s, so a stuck request can end with its own
    // error first. If it does not, the loop stops anyway and the caller's next check fails instead
    // of hanging.
    auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        ++frames;
        std::this_thread::sleep_for(1ms);
    }
    return frames;
}

// The values hold the characters that form encoding has to protect. Sent raw, the & in fromEmail
// would start a second toEmail field.
const std::vector<FormField> kReport = {
    {"name", "It's me!"},
    {"fromEmail", "player@example.com&toEmail=x"},
    {"toEmail", "inbox@example.com"},
    {"message", "GameTag: ab•cd ü\nGameTime: 0:2:5 = 100% + more"},
    {"subject", "Level 3"},
};

TEST(FormEncoding, PercentEncodesEverythingButPlainCharacters) {
    // A space becomes a plus, so a real plus has to become %2B, as the next line shows. Text is
    // encoded byte by byte: the bullet is three bytes in UTF-8 and gives three escapes.
    EXPECT_EQ(FormEncode("It's me!"), "It%27s+me%21");
    EXPECT_EQ(FormEncode("a&b=c+d%e"), "a%26b%3Dc%2Bd%25e");
    EXPECT_EQ(FormEncode("•\n"), "%E2%80%A2%0A");
    EXPECT_EQ(FormEncode("AZaz09*-._"), "AZaz09*-._");
    EXPECT_EQ(EncodeForm({{"a b", "1"}, {"c", ""}}), "a+b=1&c=");
    EXPECT_EQ(EncodeForm({}), "");
}

TEST(HttpClient, PostsTheFormFieldsUnchangedAndInOrder) {
    LoopbackServer server;
    HttpClient client;
    HttpRequest request = client.PostForm(server.Url("/ok"), kReport);
    PollUntilDone(request);
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "");
    EXPECT_FALSE(request.HasError());
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Text(), "Message sent");

    ASSERT_EQ(server.params().size(), 1u);
    const httplib::Params params = server.params()[0];
    EXPECT_EQ(params.size(), kReport.size());
    for (const FormField& field : kReport) {
        // The count matters as much as the value: exactly one toEmail shows that the & inside
        // fromEmail did not split the field.
        ASSERT_EQ(params.count(field.name), 1u) << field.name;
        EXPECT_EQ(params.find(field.name)->second, field.value);
    }
    EXPECT_EQ(server.contentTypes()[0], "application/x-www-form-urlencoded");
    std::string body = server.bodies()[0];
    std::vector<std::string> names;
    // The parsed params are a sorted map and lose the order sent, so the names are cut from the
    // raw body. For "a=1&b=2" the first pass ends at 3 and takes "a"; the second starts at 4,
    // finds no more &, ends at 7 and takes "b"; start is then 8, past the size, and the loop
    // stops.
    for (size_t start = 0; start <= body.size();) {
        size_t end = std::min(body.find('&', start), body.size());
        names.push_back(body.substr(start, body.find('=', start) - start));
        start = end + 1;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"name", "fromEmail", "toEmail", "message", "subject"}));
}

TEST(HttpClient, ErrorStatusIsAnErrorWithTheBodyKept) {
    LoopbackServer server;
    HttpClient client;
    HttpRequest request = client.PostForm(server.Url("/fail"), kReport);
    PollUntilDone(request);
    // An answer did arrive, but a status of 500 still counts as an error. The body is kept so the
    // caller can show the server's reason.
    ASSERT_TRUE(request.HasError());
    EXPECT_EQ(request.Status(), 500);
    EXPECT_EQ(request.Error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(request.Text(), "mail relay is down");
}

TEST(HttpClient, RefusedConnectionIsAnError) {
    // A bound socket that never listens: connecting to it is refused, and no one else can take
    // the port meanwhile.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, which lets the system pick a free one; getsockname then reads back
    // which it was, in network byte order.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ok";

    HttpClient client;
    HttpRequest request = client.PostForm(url, kReport);
    PollUntilDone(request);
    // The socket stays open until the request is done, since closing it earlier would free the
    // port for another process.
    close(fd);
    ASSERT_TRUE(request.HasError());
    // Status 0 means that no HTTP answer came, which tells this failure from an error status.
    EXPECT_EQ(request.Status(), 0);
    EXPECT_NE(request.Error().find("Couldn't connect to server"), std::string::npos)
        << request.Error();
    EXPECT_EQ(request.Text(), "");
}

TEST(HttpClient, SlowAnswerLeavesFramesRunning) {
    LoopbackServer server;
    HttpClient client;
    HttpRequest request = client.PostForm(server.Url("/slow"), kReport);
    // Without this wait the loop below might only show a request that had not yet reached the
    // server.
    server.WaitForSlowRequest();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_FALSE(request.IsDone());
        EXPECT_EQ(request.Status(), 0);
        EXPECT_EQ(request.Text(), "");
        std::this_thread::sleep_for(1ms);
    }
    server.Release();
    PollUntilDone(request);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "late answer");
}

TEST(HttpClient, TimeoutIsAnError) {
    LoopbackServer server;
    HttpClient client;
    EXPECT_EQ(client.timeout(), 15s);
    // Far below the 10 s the handler waits, so it is the client that gives up first. The server's
    // destructor releases the handler afterwards.
    client.SetTimeout(100ms);
    HttpRequest request = client.PostForm(server.Url("/slow"), kReport);
    PollUntilDone(request);
    ASSERT_TRUE(request.HasError());
    EXPECT_EQ(request.Status(), 0);
    EXPECT_NE(request.Error().find("Timeout was reached"), std::string::npos) << request.Error();
}

TEST(HttpClient, CancelAndClientShutdownEndRequestsAtOnce) {
    LoopbackServer server;
    auto client = std::make_unique<HttpClient>();
    HttpRequest cancelled = client->PostForm(server.Url("/slow"), kReport);
    server.WaitForSlowRequest();
    cancelled.Cancel();
    PollUntilDone(cancelled);
    EXPECT_EQ(cancelled.Error(), "request cancelled");

    // There is no wait for arrival this time: both requests must end however far they have got.
    HttpRequest inFlight = client->PostForm(server.Url("/slow"), kReport);
    HttpRequest queued = client->PostForm(server.Url("/slow"), kReport);
    client.reset();  // the game quits without waiting for the answers
    // The handles outlive the client and can still be read. No polling is needed, as destroying
    // the client has already finished both requests.
    EXPECT_TRUE(inFlight.IsDone());
    EXPECT_EQ(inFlight.Error(), "request cancelled");
    EXPECT_TRUE(queued.IsDone());
    EXPECT_EQ(queued.Error(), "request cancelled");
}

// A certificate for 127.0.0.1 that no authority signed, made fresh for the test.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // The fields are filled in before signing, because the signature covers them. The
        // certificate is valid from now for 3600 seconds.
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name and the key signs its own certificate, so a client
        // finds no authority to vouch for it.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSignedCertificate() {
        // The certificate holds its own reference to the key, so both are freed here.
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

TEST(HttpClient, UntrustedCertificateIsRefusedBeforeTheFormIsSent) {
    // Declared before the server, so it is destroyed after the server that uses it.
    SelfSignedCertificate certificate;
    ASSERT_NE(certificate.key, nullptr);
    LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key));
    HttpClient client;
    HttpRequest request = client.PostForm(server.Url("/ok", "https"), kReport);
    PollUntilDone(request);
    ASSERT_TRUE(request.HasError());
    EXPECT_NE(request.Error().find("SSL peer certificate"), std::string::npos) << request.Error();
    // The error alone would not show when the check took place; the empty list shows that no form
    // got as far as the handler.
    EXPECT_TRUE(server.bodies().empty());
}

TEST(HttpClient, RefusesAddressesItShouldNotPostTo) {
    HttpClient client;
    HttpRequest none = client.PostForm("", kReport);
    // An empty address fails inside PostForm, so the handle is done without polling. The other
    // schemes below are polled first, since their error may arrive later.
    EXPECT_TRUE(none.IsDone());
    EXPECT_EQ(none.Error(), "no address to post to");

    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        HttpRequest request = client.PostForm(url, kReport);
        PollUntilDone(request);
        EXPECT_TRUE(request.HasError()) << url;
        EXPECT_NE(request.Error().find("Unsupported protocol"), std::string::npos)
            << request.Error();
    }
    EXPECT_TRUE(HttpRequest().HasError());  // an empty handle never hangs a poll loop
}

}  // namespace
}  // namespace engine
