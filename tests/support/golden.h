/*
 * Turns the difference between two pictures into a gtest assertion result, so a test can state it
 * in one EXPECT_TRUE. The checks run in a fixed order: first the golden must be readable, then the
 * sizes must agree, and only then are pixels compared. Each failure writes the actual picture
 * before it reports. A shorter wrapper fixes the folder for the render tests.
 */
#pragma once
// Compares a picture with a committed golden PNG (`folder` is relative to the source tree).
// FZ_UPDATE_GOLDENS=1 rewrites the goldens instead; a mismatch writes the actual picture
// next to the test binary's temp folder so it can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/image.h"

namespace engine::testing {

inline ::testing::AssertionResult MatchesGoldenIn(const std::string& folder, const Image& actual,
                                                  const std::string& name, int tolerance = 8,
                                                  double allowedFraction = 0.002) {
    const std::string golden = std::string(FZ_SOURCE_DIR) + "/" + folder + "/" + name + ".png";
    std::string error;
    if (const char* update = std::getenv("FZ_UPDATE_GOLDENS");
        update && std::string(update) == "1") {
        if (!actual.WritePng(golden, error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess();
    }
    // The slashes become underscores so that the picture lands directly in the temp folder and no
    // subfolder has to exist: folder "a/b" with name "c" gives "a_b_c_actual.png".
    std::string flat = folder;
    for (char& ch : flat)
        if (ch == '/') ch = '_';
    const std::string actualPath = ::testing::TempDir() + flat + "_" + name + "_actual.png";
    Image expected;
    if (!Image::ReadPng(golden, expected, error)) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (actual in " << actualPath << ")";
    }
    // This must come before the pixel loop, which walks the actual picture's bytes and uses the
    // same index into the golden.
    if (expected.width != actual.width || expected.height != actual.height) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << "size " << actual.width << "x" << actual.height << " instead of "
               << expected.width << "x" << expected.height;
    }
    long long bad = 0;
    // The break makes a pixel count once, however many of its four channels are off. With a
    // tolerance of 8 a difference of 8 passes and 9 counts.
    for (size_t i = 0; i < actual.rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(int(actual.rgba[i + c]) - int(expected.rgba[i + c])) > tolerance) {
                ++bad;
                break;
            }
    // A 100x100 picture at the default 0.002 may have 20 bad pixels; the 21st fails it.
    const double fraction = static_cast<double>(bad) / (actual.width * actual.height);
    if (fraction > allowedFraction) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << bad << " pixels differ from " << golden << " (actual in " << actualPath << ")";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult MatchesGolden(const Image& actual, const std::string& name,
                                                int tolerance = 8, double allowedFraction = 0.002) {
    return MatchesGoldenIn("tests/engine/render/golden", actual, name, tolerance, allowedFraction);
}

}  // namespace engine::testing
