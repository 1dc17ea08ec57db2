#pragma once
// The metrics of a font template ("Language Fonts/..."), beside its text mesh.
#include "engine/object/component.h"

class FontHandler : public engine::Component {
  public:
    int textWidth = 10;   // letter advance in pixels
    int textHeight = 11;  // line height in pixels
    float vOffset = 0;    // extra upward offset of a one-line label, in pixels
    bool forceLineHeightToTextHeight = false;
    bool centerAsYouWrite = false;
};

// snap(v): the centre of the 1/32-unit pixel that v falls in.
float PixelPerfect(float val);
