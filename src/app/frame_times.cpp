/*
 * Groups frame times by unbroken stay in a scene and turns them into the JSON of a report. Add
 * extends the last stay or opens a new one, and Report finds the slowest frame of the run from the
 * slowest of each stay.
 */
#include "app/frame_times.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace app {

namespace {
// Three decimals: a microsecond is as fine as a frame time on a shared machine means anything.
double Rounded(double ms) { return std::round(ms * 1000) / 1000; }
}  // namespace

void FrameTimes::Add(int frame, const std::string& scene, double ms) {
    // Only the last stay is compared, so the scenes A, B, A give three entries, not two.
    if (stays_.empty() || stays_.back().scene != scene) stays_.push_back({scene, frame});
    Stay& stay = stays_.back();
    ++stay.frames;
    // slowestMs starts at -1, so the first frame is taken even at 0 ms. Of equal times the
    // earliest frame stays.
    if (ms > stay.slowestMs) {
        stay.slowestMs = ms;
        stay.slowestFrame = frame;
    }
}

nlohmann::json FrameTimes::Report() const {
    nlohmann::json r = nlohmann::json::object();
    if (stays_.empty()) return r;
    const Stay* slowest = &stays_.front();
    nlohmann::json list = nlohmann::json::array();
    for (const Stay& s : stays_) {
        // Compares the unrounded times; rounding is for the output only.
        if (s.slowestMs > slowest->slowestMs) slowest = &s;
        list.push_back({{"scene", s.scene},
                        {"firstFrame", s.firstFrame},
                        {"frames", s.frames},
                        {"slowestFrame", s.slowestFrame},
                        {"slowestFrameMs", Rounded(s.slowestMs)}});
    }
    r["slowestFrame"] = slowest->slowestFrame;
    r["slowestFrameMs"] = Rounded(slowest->slowestMs);
    r["sceneFrames"] = std::move(list);
    return r;
}

}  // namespace app
