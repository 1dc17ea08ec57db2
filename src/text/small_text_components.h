#pragma once
// Small components of text meshes.
#include "engine/object/component.h"

// Takes its parent's sorting layer and order when it starts.
class SpriteText : public engine::Component {
  public:
    void Start() override;
};

// Removes its object unless the game runs in English.
class OnlyShowOnEnglish : public engine::Component {
  public:
    void Start() override;
};
