/*
 * Slides a text's parent sideways when its letter count changes, measuring from the position saved
 * in Start so shifts never add up.
 */
#include "cutscenes/small/letter_shifter.h"

#include <string>

#include "engine/object/game_object.h"
#include "text/game_text.h"

namespace {

int Letters(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so an accented letter counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void LetterShifter::Start() {
    currentLetterLength = defualtLetterLength;
    if (engine::Transform* parent = transform().parent()) startingPos = parent->localPosition();
    gameText = GetComponent<GameText>();
}

void LetterShifter::Update() {
    const GameText* text = gameText.get();
    engine::Transform* parent = transform().parent();
    if (!text || !parent) return;
    const int n = Letters(text->text);
    if (n == currentLetterLength) return;
    currentLetterLength = n;
    // With 6 letters, a default of 4 and width 8, this is 2 * 8 / 32 = 0.5.
    const float shift = static_cast<float>(n - defualtLetterLength) * text->letterWidth * 0.03125f;
    parent->SetLocalPosition({startingPos.x - shift, startingPos.y, startingPos.z});
}
