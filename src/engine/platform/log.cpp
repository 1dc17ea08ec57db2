/*
 * Sends each log line to stderr, if its level is high enough, and to the registered sinks. Log's
 * static functions work on one LogState, made at first use, which holds the sinks, the console
 * settings and the error count. LogCapture is a sink with a memory: it registers itself when made,
 * stores copies of the lines and removes itself when destroyed.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "engine/platform/untrusted_text.h"

namespace engine {

namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    int errors = 0;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Warning;
    // Read once, when the state is first used; other values of FZ_LOG leave the level at Warning.
    LogState() {
        const char* env = std::getenv("FZ_LOG");
        if (env && std::strcmp(env, "debug") == 0) consoleLevel = LogLevel::Debug;
        if (env && std::strcmp(env, "info") == 0) consoleLevel = LogLevel::Info;
    }
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Errors are counted before the console test, so the count also grows when the console is off.
// Sinks get the line whatever the console level is.
void Log::Write(LogLevel level, std::string_view raw) {
    // A line is one line: control bytes that came with text from a file are shown escaped.
    std::string escaped;
    std::string_view text = raw;
    if (std::any_of(raw.begin(), raw.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
        escaped = MessageText(raw, raw.size());
        text = escaped;
    }
    LogState& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (s.console && level >= s.consoleLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    // Copy first: a sink may remove itself while it runs.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

// Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink. The map is
// ordered by id, so sinks run in the order they were added.
int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
int Log::ErrorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }

LogCapture::LogCapture() {
    // The text is only a view for the length of the call, so it is copied. The sink holds this, so
    // the object must stay where it is.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

int LogCapture::CountEqual(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_) n += l.text == text;
    return n;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

}  // namespace engine
