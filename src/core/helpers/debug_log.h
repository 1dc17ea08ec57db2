#pragma once
// Development tools that keep the engine's log lines while testing, under the desktop's
// "YOUR_LOGS" folder: ShowDebugLog (one for the run) keeps the last kChars characters for the
// overlay (Space shows and hides it) and writes every line with its trace to one file per run;
// LogAnywhere appends the bare lines to "my_happy_log.txt". In other builds both stay inert.
// Neither reports its own write failures (that would log again), and each stops writing to a
// file once it reaches kMaxFileBytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/platform/log.h"

namespace DebugStuff {

// Appends to a log file under the size cap; failures are dropped silently.
class LogFile {
  public:
    static constexpr uintmax_t kMaxFileBytes = 1u << 20;
    // The desktop's "YOUR_LOGS" folder, made if needed.
    static std::filesystem::path Folder();
    static void Append(const std::string& filename, std::string_view text);
};

class ShowDebugLog : public engine::Component {
  public:
    static inline engine::Ref<ShowDebugLog> Instance;

    std::string myLog = "*begin log";
    std::string filename;
    bool doShow = true;
    int32_t kChars = 700;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Singleton();
    void Log(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);

  private:
    int sink_ = -1;
    bool writing_ = false;
};

}  // namespace DebugStuff

class LogAnywhere : public engine::Component {
  public:
    std::string filename;

    void OnEnable() override;
    void OnDisable() override;

    void Log(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);

  private:
    int sink_ = -1;
    bool writing_ = false;
};
