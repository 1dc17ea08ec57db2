/*
 * Floors to steps of 1/32, then adds half: 0.05 becomes 0.046875.
 */
#include "text/font_handler.h"

#include <cmath>

float PixelPerfect(float val) { return std::floor(val * 32.0f) / 32.0f + 1.0f / 64.0f; }
