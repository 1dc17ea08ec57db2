/*
 * Turns the text of an input script into a list of events, stopping at the first bad line.
 * ParseInputScript cuts the text into lines and strips comments; ParseLine reads the time and the
 * event word, then passes the same Words reader on to the parser for that event. Faults are not
 * handed back step by step but stay in Words, whose reads return empty or zero values from then on
 * or simply carry on. ParseLine looks at the fault at the end and drops the half-filled event.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/input/gamepad.h"
#include "engine/input/input_state.h"
#include "engine/input/key.h"
#include "engine/input/mouse.h"
#include "engine/platform/untrusted_text.h"

namespace engine {

namespace {

using Kind = InputScriptEvent::Kind;

// The words of one line, read left to right; the first fault is kept.
class Words {
  public:
    // The words are views into the line, so its text must outlive this object.
    explicit Words(std::string_view line) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsSpace(line[i])) ++i;
            size_t start = i;
            while (i < line.size() && !IsSpace(line[i])) ++i;
            // Spaces at the end of the line leave start equal to i, and no empty word is stored.
            if (i > start) words_.push_back(line.substr(start, i - start));
        }
    }
    bool empty() const { return words_.empty(); }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void Fail(std::string message) {
        // Later faults are often only consequences of the first, so they are dropped.
        if (error_.empty()) error_ = std::move(message);
    }

    std::string_view Next(const char* what) {
        // Running out of words gives an empty view and a fault. Callers test ok() before calling a
        // word unknown or using it.
        if (next_ >= words_.size()) {
            Fail(std::string("missing ") + what);
            return {};
        }
        return words_[next_++];
    }
    // The rest of the line as one text (a pad's name), "" when nothing is left.
    std::string Rest() {
        // Words are joined by single spaces, so wider gaps in the script are not kept: "My   Pad"
        // comes out as "My Pad".
        std::string out;
        while (next_ < words_.size()) {
            if (!out.empty()) out += ' ';
            out += words_[next_++];
        }
        return out;
    }
    void End() {
        if (next_ < words_.size())
            Fail("unexpected \"" + std::string(words_[next_]) + "\" at the end");
    }
    bool AtEnd() const { return next_ >= words_.size(); }

    // Returns 0 on any fault, so a 0 means something only while ok() holds. The bounds are
    // inclusive.
    int Int(const char* what, int lo, int hi) {
        std::string_view w = Next(what);
        if (!ok()) return 0;
        int v = 0;
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word must be used up: "12x" parses as 12 but stops before the x and is
        // refused. A number too big for int fails here too, before the range check.
        if (ec != std::errc() || p != w.data() + w.size()) {
            Fail(std::string(what) + ": \"" + std::string(w) + "\" is not a whole number");
            return 0;
        }
        if (v < lo || v > hi) {
            Fail(std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi));
            return 0;
        }
        return v;
    }
    float Float(const char* what) {
        std::string_view w = Next(what);
        if (!ok()) return 0;
        float v = 0;
        auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // from_chars accepts "inf" and "nan", which the isfinite test turns away.
        if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) {
            Fail(std::string(what) + ": \"" + std::string(w) + "\" is not a number");
            return 0;
        }
        return v;
    }
    bool DownUp() {
        std::string_view w = Next("down or up");
        if (w == "down") return true;
        if (w != "up" && ok()) Fail("expected down or up, not \"" + std::string(w) + "\"");
        return false;
    }

  private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    std::vector<std::string_view> words_;
    size_t next_ = 0;
    std::string error_;
};

constexpr int kMaxFrame = 1 << 30;

void ParseKey(Words& w, InputScriptEvent& e) {
    e.kind = Kind::Key;
    e.down = w.DownUp();
    std::string_view name = w.Next("key name");
    if (!w.ok()) return;
    auto key = KeyFromName(name);
    // Fail returns void, so this reports the fault and leaves in one statement.
    if (!key) return w.Fail("unknown key \"" + std::string(name) + "\"");
    e.code = static_cast<int>(*key);
}

void ParseMouse(Words& w, InputScriptEvent& e) {
    std::string_view what = w.Next("mouse move, down, up or scroll");
    if (what == "move" || what == "scroll") {
        e.kind = what == "move" ? Kind::MouseMove : Kind::MouseScroll;
        e.value.x = w.Float("x");
        e.value.y = w.Float("y");
    } else if (what == "down" || what == "up") {
        e.kind = Kind::MouseButton;
        e.down = what == "down";
        std::string_view name = w.Next("mouse button");
        if (!w.ok()) return;
        auto b = MouseButtonFromName(name);
        if (!b) return w.Fail("unknown mouse button \"" + std::string(name) + "\"");
        e.code = static_cast<int>(*b);
    } else if (w.ok()) {
        w.Fail("expected mouse move, down, up or scroll, not \"" + std::string(what) + "\"");
    }
}

void ParseTouch(Words& w, InputScriptEvent& e) {
    e.kind = Kind::Touch;
    std::string_view phase = w.Next("touch phase");
    if (!w.ok()) return;
    if (phase == "began")
        e.phase = TouchPhase::Began;
    else if (phase == "moved")
        e.phase = TouchPhase::Moved;
    else if (phase == "ended")
        e.phase = TouchPhase::Ended;
    else if (phase == "cancelled")
        e.phase = TouchPhase::Cancelled;
    else
        return w.Fail("touch phase must be began, moved, ended or cancelled, not \"" +
                      std::string(phase) + "\"");
    // Only the accepted range is checked here; whether the finger is already down is not looked
    // at.
    e.code = w.Int("finger id", 0, 1000);
    bool needsPosition = e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved;
    bool mayHavePosition = e.phase != TouchPhase::Cancelled;
    // "ended 1" and "ended 1 200 100" are both fine, while "ended 1 200" lacks its y. After
    // "cancelled 1" no position is read, so extra words are left for End to refuse.
    if (needsPosition || (mayHavePosition && !w.AtEnd())) {
        e.hasPosition = true;
        e.value.x = w.Float("x");
        e.value.y = w.Float("y");
    }
}

void ParsePad(Words& w, InputScriptEvent& e) {
    e.pad = w.Int("pad number", 0, kMaxGamepads - 1);
    std::string_view what = w.Next("pad connect, disconnect, button or axis");
    if (!w.ok()) return;
    if (what == "connect") {
        e.kind = Kind::PadConnect;
        // Takes all remaining words, so a pad's name may contain spaces.
        e.name = w.Rest();
        if (e.name.empty()) e.name = "Gamepad";
    } else if (what == "disconnect") {
        e.kind = Kind::PadDisconnect;
    } else if (what == "button") {
        e.kind = Kind::PadButton;
        e.down = w.DownUp();
        std::string_view name = w.Next("pad button");
        if (!w.ok()) return;
        auto b = PadButtonFromName(name);
        if (!b) return w.Fail("unknown pad button \"" + std::string(name) + "\"");
        e.code = static_cast<int>(*b);
    } else if (what == "axis") {
        e.kind = Kind::PadAxis;
        std::string_view name = w.Next("pad axis");
        if (!w.ok()) return;
        auto a = PadAxisFromName(name);
        if (!a) return w.Fail("unknown pad axis \"" + std::string(name) + "\"");
        e.code = static_cast<int>(*a);
        e.value.x = w.Float("axis value");
        bool trigger = *a == PadAxis::LeftTrigger || *a == PadAxis::RightTrigger;
        // Out-of-range values are a fault here, unlike in InputState::SetPadAxis, which clamps
        // them: -0.5 is fine for LeftX but refused for LeftTrigger.
        float lo = trigger ? 0.0f : -1.0f;
        if (w.ok() && (e.value.x < lo || e.value.x > 1))
            w.Fail(std::string(name) + " must be within " + (trigger ? "0..1" : "-1..1"));
    } else {
        w.Fail("expected pad connect, disconnect, button or axis, not \"" + std::string(what) +
               "\"");
    }
}

void ParseSensor(Words& w, InputScriptEvent& e) {
    e.kind = Kind::Sensor;
    std::string_view which = w.Next("accel or gyro");
    if (which == "accel")
        e.code = static_cast<int>(MotionSensor::Accelerometer);
    else if (which == "gyro")
        e.code = static_cast<int>(MotionSensor::Gyroscope);
    else if (w.ok())
        return w.Fail("expected accel or gyro, not \"" + std::string(which) + "\"");
    // Braces evaluate left to right, which keeps the words in x, y, z order; ordinary call
    // arguments give no such guarantee.
    e.value = {w.Float("x"), w.Float("y"), w.Float("z")};
}

void ParseWindow(Words& w, InputScriptEvent& e) {
    std::string_view what = w.Next("window size or focus");
    if (what == "size") {
        e.kind = Kind::WindowSize;
        // Whole numbers up to 65536 are exact in a float, so the size loses nothing in value.
        e.value.x = static_cast<float>(w.Int("width", 1, 1 << 16));
        e.value.y = static_cast<float>(w.Int("height", 1, 1 << 16));
    } else if (what == "focus") {
        e.kind = Kind::WindowFocus;
        // "lost" needs no assignment, because down starts out false.
        std::string_view how = w.Next("lost or gained");
        if (how == "gained")
            e.down = true;
        else if (how != "lost" && w.ok())
            w.Fail("expected lost or gained, not \"" + std::string(how) + "\"");
    } else if (w.ok()) {
        w.Fail("expected window size or focus, not \"" + std::string(what) + "\"");
    }
}

std::optional<InputScriptEvent> ParseLine(std::string_view line, int number, std::string& fault) {
    // For "frame 10 key down Space", the first two words set frame to 10, "key" selects ParseKey,
    // and that reads "down" and "Space". Nothing is then left for End to complain about.
    Words w(line);
    InputScriptEvent e;
    e.line = number;
    std::string_view when = w.Next("frame or t");
    if (when == "frame") {
        e.frame = w.Int("frame", 0, kMaxFrame);
    } else if (when == "t") {
        e.byTime = true;
        e.time = w.Float("time");
        if (w.ok() && e.time < 0) w.Fail("time must not be negative");
    } else {
        w.Fail("a line starts with \"frame N\" or \"t SECONDS\", not \"" + std::string(when) +
               "\"");
    }
    // After a bad time the event word is not read at all.
    std::string_view what = w.ok() ? w.Next("event") : std::string_view{};
    if (w.ok()) {
        if (what == "key")
            ParseKey(w, e);
        else if (what == "mouse")
            ParseMouse(w, e);
        else if (what == "touch")
            ParseTouch(w, e);
        else if (what == "pad")
            ParsePad(w, e);
        else if (what == "sensor")
            ParseSensor(w, e);
        else if (what == "window")
            ParseWindow(w, e);
        else if (what == "quit")
            e.kind = Kind::Quit;
        else if (what == "text") {
            // The text is rebuilt from words, so spacing is reduced to single blanks, and a '#'
            // cannot be typed because it starts a comment.
            e.kind = Kind::Text;
            e.name = w.Rest();
            if (e.name.empty()) w.Fail("text needs something to type");
        }
        else
            w.Fail("unknown event \"" + std::string(what) + "\"");
    }
    // Catches leftovers the event's parser did not read: "frame 3 quit now" fails on "now".
    if (w.ok()) w.End();
    if (!w.ok()) {
        fault = w.error();
        return std::nullopt;
    }
    return e;
}

}  // namespace

bool ParseInputScript(std::string_view text, std::string_view label,
                      std::vector<InputScriptEvent>& out, std::string& error) {
    // Events are gathered locally, so out keeps its old contents when a line fails. On success
    // they replace it, in script order and not sorted by time.
    std::vector<InputScriptEvent> events;
    int number = 0;
    size_t pos = 0;
    // A last line without a newline sets end to text.size(), and pos then goes one past it and
    // ends the loop. Text that ends in a newline gives one more empty line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the script.
        ++number;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        if (Words(line).empty()) continue;
        std::string fault;
        auto e = ParseLine(line, number, fault);
        if (!e) {
            // The fault quotes the line's words: a huge or binary word stays one short line.
            error = std::string(label) + ":" + std::to_string(number) + ": " + MessageText(fault, 200);
            return false;
        }
        events.push_back(std::move(*e));
    }
    out = std::move(events);
    return true;
}

}  // namespace engine
