/*
 * Turns a clip file's JSON into frames and timed events, and maps a playback time to a frame
 * index. Parse checks the fields in turn and returns null with a reason at the first bad one.
 * Sprites are loaded only after every check has passed, so a rejected file loads none. Event
 * positions are given in frames but stored in seconds, which is why the frame rate is read before
 * the events.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Float error of summed frame times must not skip an event or a frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

float AnimationClip::length() const {
    return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f;
}

// Gives -1 only for a clip without frames; otherwise the index is valid for `frames`, even when
// the time lies outside the clip.
int AnimationClip::FrameAt(double time) const {
    if (frames.empty()) return -1;
    // The epsilon is added in frames, not seconds. At 10 frames per second a summed time of
    // 0.1999999 gives 1.999999, which would floor to 1; with the epsilon it becomes frame 2. In a
    // three-frame clip, time 0.3 gives 3 and is clamped to 2.
    int f = static_cast<int>(std::floor(time * frameRate + kTimeEpsilon));
    return std::clamp(f, 0, static_cast<int>(frames.size()) - 1);
}

void AnimationClip::SortEvents() {
    // Stable, so events at the same time keep their order in the list and fire in that order.
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view text, const std::string& path,
                                                    std::string& error) {
    using nlohmann::json;
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next check catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a valid JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    size_t slash = path.rfind('/');
    // The default name is the last part of the path: "anim/hero/walk" gives "walk". A "name" in
    // the file replaces it.
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) {
            error = "\"name\" must be text";
            return nullptr;
        }
        clip->name = doc["name"].get<std::string>();
    }
    if (doc.contains("frameRate")) {
        // Written as !(x > 0) so that anything not greater than zero is refused; the rate is a
        // divisor for event times and the clip's length.
        if (!doc["frameRate"].is_number() || !(doc["frameRate"].get<double>() > 0) ||
            !std::isfinite(doc["frameRate"].get<double>())) {
            error = "\"frameRate\" must be a positive number";
            return nullptr;
        }
        clip->frameRate = doc["frameRate"].get<float>();
    }
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) {
            error = "\"loop\" must be true or false";
            return nullptr;
        }
        clip->loop = doc["loop"].get<bool>();
    }
    std::string sheet;
    if (doc.contains("sheet")) {
        if (!doc["sheet"].is_string()) {
            error = "\"sheet\" must be a sprite sheet path";
            return nullptr;
        }
        sheet = doc["sheet"].get<std::string>();
    }
    // An empty list is refused too, so a clip returned from here has at least one frame.
    if (!doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty()) {
        error = "\"frames\" must list at least one sprite";
        return nullptr;
    }
    std::vector<std::string> framePaths;
    for (size_t i = 0; i < doc["frames"].size(); ++i) {
        const json& f = doc["frames"][i];
        if (!f.is_string()) {
            error = "frame " + std::to_string(i) + " must be a sprite name";
            return nullptr;
        }
        // With sheet "sprites/hero", frame "walk 0" becomes "sprites/hero#walk 0"; without a sheet
        // the frame text is the whole sprite path.
        framePaths.push_back(sheet.empty() ? f.get<std::string>()
                                           : sheet + "#" + f.get<std::string>());
    }
    if (doc.contains("events")) {
        const json& list = doc["events"];
        if (!list.is_array()) {
            error = "\"events\" must be a list";
            return nullptr;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = list[i];
            const std::string where = "event " + std::to_string(i);
            if (!e.is_object() || !e.contains("operation") || !e["operation"].is_string() ||
                e["operation"].get<std::string>().empty()) {
                error = where + ": needs an \"operation\"";
                return nullptr;
            }
            // The frame may be fractional, and may equal the frame count: in a three-frame clip,
            // frame 3 is the clip's end.
            if (!e.contains("frame") || !e["frame"].is_number() || e["frame"].get<double>() < 0 ||
                e["frame"].get<double>() > static_cast<double>(framePaths.size())) {
                error = where + ": \"frame\" must be a frame number of the clip";
                return nullptr;
            }
            AnimationEvent ev;
            ev.operation = e["operation"].get<std::string>();
            // Frame 2 at 10 frames per second is stored as 0.2 seconds.
            ev.time = static_cast<float>(e["frame"].get<double>() / clip->frameRate);
            // Counts the argument forms given. Each one overwrites `ev.argument`, so two together
            // would silently lose the first; none leaves the default argument.
            int kinds = 0;
            if (e.contains("int")) {
                if (!e["int"].is_number_integer()) {
                    error = where + ": \"int\" must be a whole number";
                    return nullptr;
                }
                ev.argument = e["int"].get<int>();
                ++kinds;
            }
            if (e.contains("float")) {
                if (!e["float"].is_number()) {
                    error = where + ": \"float\" must be a number";
                    return nullptr;
                }
                ev.argument = e["float"].get<float>();
                ++kinds;
            }
            if (e.contains("string")) {
                if (!e["string"].is_string()) {
                    error = where + ": \"string\" must be text";
                    return nullptr;
                }
                ev.argument = e["string"].get<std::string>();
                ++kinds;
            }
            if (kinds > 1) {
                error = where + ": give at most one of \"int\", \"float\" and \"string\"";
                return nullptr;
            }
            clip->events.push_back(std::move(ev));
        }
        clip->SortEvents();
    }
    // Frames last: a missing sprite is reported by the sprite loader, once, as a placeholder.
    for (const std::string& p : framePaths) clip->frames.push_back(Resources::Load<Sprite>(p));
    return clip;
}

}  // namespace engine
