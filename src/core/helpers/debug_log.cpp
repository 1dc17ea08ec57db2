/*
 * Copies the engine's log lines into text files, and for ShowDebugLog also into a short buffer.
 * Each component adds a sink in OnEnable and removes it in OnDisable; in between, lines pass
 * through its Log to LogFile::Append. A sink_ of -1 means none is registered, and writing_ keeps a
 * line logged during a write from starting another.
 */
#include "core/helpers/debug_log.h"

#include <chrono>
#include <system_error>

#include "core/manager/game_platform.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"

namespace DebugStuff {

std::filesystem::path LogFile::Folder() {
    std::filesystem::path folder = engine::Files::DesktopFolder() / "YOUR_LOGS";
    engine::Files::CreateFolder(folder);
    return folder;
}

void LogFile::Append(const std::string& filename, std::string_view text) {
    std::error_code ec;
    // For a file that does not exist yet the size query sets ec, which skips the cap and lets the
    // append go ahead.
    const uintmax_t size = std::filesystem::file_size(filename, ec);
    // The cap is 1048576 bytes: at 1048570 a text of 10 bytes is dropped, while one of 6 still
    // fits.
    if (!ec && size + text.size() > kMaxFileBytes) return;
    engine::Files::Append(filename, text);  // a failure is dropped: reporting it would log again
}

void ShowDebugLog::Awake() {
    Singleton();
}

void ShowDebugLog::Singleton() {
    // The first instance stays; a later copy destroys its own object.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void ShowDebugLog::OnDestroy() {
    // A discarded copy must not clear the reference to the surviving instance.
    if (Instance.get() == this) Instance.reset();
}

void ShowDebugLog::OnEnable() {
    if (!kDevelopmentBuild || sink_ >= 0) return;
    if (Instance && Instance.get() != this) return;  // a copy on its way out
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        Log(std::string(text), {}, level);
    });
}

void ShowDebugLog::OnDisable() {
    if (sink_ < 0) return;
    // The sink's lambda holds a plain this pointer, so it must not outlive the component.
    engine::Log::RemoveSink(sink_);
    sink_ = -1;
}

void ShowDebugLog::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) doShow = !doShow;
}

void ShowDebugLog::Log(const std::string& logString, const std::string& stackTrace,
                       engine::LogLevel) {
    if (writing_) return;
    writing_ = true;
    myLog += "\n" + logString;
    // A negative kChars counts as 0 and empties the buffer. With 700, a buffer of 750 characters
    // loses its first 50.
    const size_t keep = kChars > 0 ? static_cast<size_t>(kChars) : 0;
    if (myLog.size() > keep) myLog = myLog.substr(myLog.size() - keep);
    if (filename.empty()) {
        // Its own generator: naming the file must not move the game's seeded random sequence.
        engine::RandomGenerator pick(
            static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        filename = (LogFile::Folder() / ("log-" + std::to_string(pick.Range(1000, 9999)) + ".txt"))
                       .string();
    }
    LogFile::Append(filename, logString + " --- " + stackTrace + "\n");
    writing_ = false;
}

}  // namespace DebugStuff

void LogAnywhere::OnEnable() {
    if (!kDevelopmentBuild || sink_ >= 0) return;
    // There is no single-instance check here, so two enabled components would each write every
    // line.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        Log(std::string(text), {}, level);
    });
}

void LogAnywhere::OnDisable() {
    if (sink_ < 0) return;
    engine::Log::RemoveSink(sink_);
    sink_ = -1;
}

void LogAnywhere::Log(const std::string& logString, const std::string&, engine::LogLevel) {
    if (writing_) return;
    writing_ = true;
    // The name is fixed, so later runs add to the same file until it reaches the cap.
    if (filename.empty()) filename = (DebugStuff::LogFile::Folder() / "my_happy_log.txt").string();
    DebugStuff::LogFile::Append(filename, logString + "\n");
    writing_ = false;
}
