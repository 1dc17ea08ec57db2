#pragma once
// What the saw and the scissors need of the level cells they cut. The level mechanics implement
// these on their components (the vine cell, the saw's cutting shape); the tools find them on an
// object with GetComponent and make a cutting shape by its class name.
#include <string>

#include "engine/object/component.h"

namespace engine {
class GameObject;
}

// A cell the scissors snip: they disable the component and then destroy its object.
class VineLink : public engine::Component {};

// The four-cornered shape between two saw cuts across the same stretch of x.
class CutShapeLink : public engine::Component {
  public:
    // Stores the marker as corner "A", "B", "C" or "D" and rebuilds the shape.
    virtual void UpdateCutPoint(const std::string& ptName, engine::GameObject* cutPtObj) = 0;
    // The shape is complete: it removes the logs inside it in its next frame.
    virtual void SetCut() = 0;
};
