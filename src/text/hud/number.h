#pragma once
// An integer drawn with one sprite per digit: the coin counters and other counts. Other code
// assigns `number`; the widget redraws in its next frame and can spawn a small effect on each
// digit whose sprite changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class Number : public engine::Component {
  public:
    int number = 0;
    int currentNumber = -999;
    // Its decimal length is the number of digit holders.
    int maxNumber = 9;
    // Leading zeros are drawn as "0" digits; when off they are left empty.
    bool zeroEmptyDigits = true;
    bool leftToRight = true;
    std::string sortLayerName = "Default";
    int sortOrder = 0;
    std::vector<std::shared_ptr<engine::Sprite>> numbers;  // index = digit value
    // The unlimited sign for a negative value that is not allowed, and the minus sign otherwise.
    std::shared_ptr<engine::Sprite> infinity;
    bool allowNegative = false;
    bool hidden = false;
    float numPixSize = 8;
    float numSize = 0;
    engine::Ref<engine::GameObject> numberUpdateParticle;
    bool noInitalParticleComplete = false;
    std::string digString;
    std::vector<engine::Ref<engine::SpriteRenderer>> digits;  // most significant first
    std::vector<engine::Ref<engine::GameObject>> digitObjects;
    bool notEnabled = false;

    Number() = default;
    Number(const Number&) = default;

    void Awake() override;
    void Update() override;

    void DisplayNumber();
    void HideShow(bool show);
    void Enable();
    void Disable();
    std::vector<engine::Ref<engine::GameObject>> GetDigits() const { return digitObjects; }

    // The string drawn for `value` on `holders` holders: one character per holder, most
    // significant first; ' ' is an empty holder, '-' the sign, 'i' the unlimited sign.
    static std::string DigitString(int value, size_t holders, bool zeroEmptyDigits,
                                   bool allowNegative);

  private:
    void BuildHolders();
    void ChangeEffect(size_t holder, const std::shared_ptr<engine::Sprite>& sprite);
    // Whether the current draw may spawn effects (the widget's first draw spawns none).
    bool effectsOn_ = false;
};
