#pragma once
// One moving element of a credit slide (a text, a picture or a mask that wipes content into
// view): it slides from an offset into its authored place, waits, and tells the credits it is
// done. Inside a cutscene slide, with no credits around, it starts when that slide plays.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class CreditsManager;
class CutsceneSlide;

class CreditSlide : public engine::Component {
  public:
    engine::Vector2 startPos;  // authored as an offset from the element's place
    engine::Vector2 endPos;
    bool playImmediatly = false;
    bool hideSprite = true;
    float addToTime = 0;
    bool activated = false;
    bool complete = false;
    float slideInTime = 3;
    float completeTime = 4;
    float timer = 0;
    engine::Ref<CreditsManager> manager;
    engine::Ref<engine::SpriteMask> spriteMask;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool maskShouldActivate = false;
    engine::Ref<CutsceneSlide> slide;

    void Start() override;
    void Update() override;

    void Activate();
};
