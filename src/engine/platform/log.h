#pragma once
// The one logger. The game writes fixed lines here; tests capture them and assert on them.
// Every line stays one line: control bytes in it are written escaped (see untrusted_text.h).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Sinks see every line; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines at or above this level also go to stderr (Warning by default; FZ_LOG=debug shows all).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);

    static int ErrorCount();
    static void ResetErrorCount();
};

// Captures every line written while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;          // some line equals text
    bool ContainsSubstring(std::string_view text) const;  // some line contains text
    int Count(LogLevel level) const;
    int CountEqual(std::string_view text) const;
    std::vector<std::string> Texts() const;
    void Clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<Line> lines_;
};

}  // namespace engine
