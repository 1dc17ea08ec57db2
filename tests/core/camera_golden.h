/*
 * Fixes the golden folder for camera pictures and passes the rest to MatchesGoldenIn, by default
 * with tolerance 8 and an allowed fraction of 0.002.
 */
#pragma once
// Camera output goldens live under tests/core/golden/.
#include "support/golden.h"

inline ::testing::AssertionResult MatchesCameraGolden(const engine::Image& actual,
                                                      const std::string& name, int tolerance = 8,
                                                      double allowedFraction = 0.002) {
    return engine::testing::MatchesGoldenIn("tests/core/golden", actual, name, tolerance,
                                            allowedFraction);
}
