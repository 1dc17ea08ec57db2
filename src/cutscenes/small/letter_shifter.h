#pragma once
// Keeps a text's anchor (the parent of its GameText) in place as the text grows or shrinks:
// each letter beyond the default length moves the anchor one letter width left, each letter
// short of it one to the right.
#include <cstdint>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameText;

class LetterShifter : public engine::Component {
  public:
    int32_t defualtLetterLength = 4;
    engine::Vector3 startingPos{0, 0, 0};
    engine::Ref<GameText> gameText;
    int32_t currentLetterLength = 4;

    void Start() override;
    void Update() override;
};
