#pragma once
// Compares a picture with a committed golden PNG under tests/core/golden/. FZ_UPDATE_GOLDENS=1
// rewrites the goldens instead; a mismatch writes the actual picture to the test temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/image.h"

inline ::testing::AssertionResult MatchesCameraGolden(const engine::Image& actual,
                                                      const std::string& name, int tolerance = 8,
                                                      double allowedFraction = 0.002) {
    const std::string golden = std::string(FZ_SOURCE_DIR) + "/tests/core/golden/" + name + ".png";
    std::string error;
    if (const char* update = std::getenv("FZ_UPDATE_GOLDENS");
        update && std::string(update) == "1") {
        if (!actual.WritePng(golden, error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess();
    }
    const std::string actualPath = ::testing::TempDir() + "camera_" + name + "_actual.png";
    engine::Image expected;
    if (!engine::Image::ReadPng(golden, expected, error)) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (actual in " << actualPath << ")";
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << "size " << actual.width << "x" << actual.height << " instead of "
               << expected.width << "x" << expected.height;
    }
    long long bad = 0;
    for (size_t i = 0; i < actual.rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(int(actual.rgba[i + c]) - int(expected.rgba[i + c])) > tolerance) {
                ++bad;
                break;
            }
    const double fraction = static_cast<double>(bad) / (actual.width * actual.height);
    if (fraction > allowedFraction) {
        actual.WritePng(actualPath, error);
        return ::testing::AssertionFailure()
               << bad << " pixels differ from " << golden << " (actual in " << actualPath << ")";
    }
    return ::testing::AssertionSuccess();
}
