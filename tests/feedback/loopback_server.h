/*
 * Runs an HTTP server on its own thread and keeps the fields of each post for the test to read.
 * Handlers record on the server's threads while a test polls posts(), so one mutex guards both the
 * posts and the release flag. The constructor returns once the server is up; the destructor frees
 * a waiting handler, stops the server and joins the thread, in that order.
 */
#pragma once
// A mail-relay form script on 127.0.0.1 at a free port, stopped with the object: /ok answers
// "OK", /fail 500, /noisy a long answer with control bytes, /slow waits until released.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
  public:
    LoopbackServer() {
        using namespace std::chrono_literals;
        server_.Post("/ok", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("OK", "text/plain");
        });
        server_.Post("/fail", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 500;
            res.set_content("relay down", "text/plain");
        });
        server_.Post("/noisy", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("sent\x1b[2J\r\n" + std::string(5000, 'x'), "text/plain");
        });
        server_.Post("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // Record takes the mutex by itself, so it must come before this lock. The wait gives
            // the mutex up meanwhile, and its predicate lets a release that came earlier through
            // at once.
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 10s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Without this, a handler held in /slow could keep the shutdown waiting for up to 10 s.
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }
    // Each post's fields in the order they arrived.
    std::vector<std::vector<std::pair<std::string, std::string>>> posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }

  private:
    void Record(const httplib::Request& req) {
        std::vector<std::pair<std::string, std::string>> fields;
        // The body keeps the order; the parsed params do not.
        std::string body = req.body;
        size_t at = 0;
        // Splits before decoding, so an encoded & inside a value stays in that value. "a=1&b="
        // gives a with 1 and b with nothing, a part without = becomes a key with an empty value,
        // and an empty body gives no fields.
        while (at <= body.size() && !body.empty()) {
            size_t end = body.find('&', at);
            std::string pair = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
            size_t eq = pair.find('=');
            // The true turns + into a space, as form bodies encode it.
            std::string key = httplib::detail::decode_url(pair.substr(0, eq), true);
            std::string value =
                eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
            fields.emplace_back(key, value);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        std::lock_guard lock(mutex_);
        posts_.push_back(fields);
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::vector<std::vector<std::pair<std::string, std::string>>> posts_;
};
