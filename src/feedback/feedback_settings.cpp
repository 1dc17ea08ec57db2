/*
 * Loads the feedback settings from one JSON file, starting from the defaults. A missing file
 * returns them silently, while an unreadable or malformed one is logged first.
 */
#include "feedback/feedback_settings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/browser.h"
#include "engine/platform/log.h"
#include "engine/platform/untrusted_text.h"
#include "engine/resources/resources.h"

namespace {
constexpr const char* kFile = "settings/feedback.json";

void Read(const nlohmann::json& doc, const char* key, std::string& out) {
    // A missing key or a wrong type leaves the default in place, and the other keys are still
    // read.
    if (!doc.contains(key)) return;
    if (!doc[key].is_string()) {
        engine::Log::Error(std::string(kFile) + ": \"" + key + "\" must be a text");
        return;
    }
    out = doc[key].get<std::string>();
}
}  // namespace

FeedbackSettings FeedbackSettings::Load() {
    FeedbackSettings s;
    if (!engine::Resources::FileExists(kFile)) return s;
    std::string text, error;
    if (!engine::Resources::ReadText(kFile, text, error)) {
        engine::Log::Error(std::string(kFile) + ": " + error);
        return s;
    }
    // Measured on the raw text, so that a file nested too deeply is refused before the parser sees
    // it.
    if (engine::JsonNesting(text) > engine::kMaxJsonNesting) {
        engine::Log::Error(std::string(kFile) + ": nested too deeply");
        return s;
    }
    // With exceptions off, a syntax error gives a discarded value, which the object test below
    // also catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error(std::string(kFile) + ": not a JSON object");
        return s;
    }
    Read(doc, "endpoint", s.url);
    Read(doc, "recipient", s.receiver);
    Read(doc, "defaultSender", s.defaultSender);
    Read(doc, "startSender", s.startSender);
    Read(doc, "levelSender", s.levelSender);
    Read(doc, "quitSender", s.quitSender);
    Read(doc, "frustrationSender", s.frustrationSender);
    if (!s.url.empty() && !engine::Browser::IsWebUrl(s.url)) {
        engine::Log::Error(std::string(kFile) + ": \"endpoint\" " + engine::MessageText(s.url) +
                           " is not an http or https address; nothing will be posted");
        // Only the address is dropped; the recipient and senders stay as read.
        s.url.clear();
    }
    return s;
}
