/*
 * Draws an integer on a row of sprite holders, one for each decimal digit of `maxNumber`.
 * BuildHolders creates the row, Update notices that `number` differs from `currentNumber`, and
 * DisplayNumber turns the value into one character per holder and picks the sprites from that
 * string. `digits` and `digitObjects` share their indices, so they are filled and cleared
 * together. Hiding keeps the holders, while Disable destroys them and Enable builds them again.
 */
#include "text/hud/number.h"

#include <cstdlib>

#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"

void Number::Awake() {
    if (!notEnabled) BuildHolders();
}

void Number::BuildHolders() {
    numSize = numPixSize / 32;
    // The sign takes no holder: 250 and -250 both give three, placed at x 0, 0.25 and 0.5 with the
    // default pixel size of 8, or at the negated places when running right to left.
    const std::string places = std::to_string(maxNumber < 0 ? -maxNumber : maxNumber);
    for (size_t i = 0; i < places.size(); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Digit " + std::to_string(i));
        go->transform().SetParent(&transform(), false);
        const float x = numSize * static_cast<float>(i) * (leftToRight ? 1.0f : -1.0f);
        go->transform().SetLocalPosition({x, 0, 0});
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sortingLayerName = sortLayerName;
        sr->sortingOrder = sortOrder;
        sr->SetEnabled(false);
        digits.emplace_back(sr);
        digitObjects.emplace_back(go);
    }
}

void Number::Update() {
    if (!hidden && !notEnabled && number != currentNumber) DisplayNumber();
}

// On three holders with zero filling, 7 gives "007" and -7 gives "-07"; without it, "  7" and "
// -7". 1234 becomes "999", and a negative value that is not allowed becomes "i" and two spaces.
std::string Number::DigitString(int value, size_t holders, bool zeroEmptyDigits,
                                bool allowNegative) {
    // Also keeps `holders - 1` below from wrapping around, as size_t is unsigned.
    if (holders == 0) return "";
    if (value < 0 && !allowNegative) return "i" + std::string(holders - 1, ' ');
    const bool negative = value < 0;
    const size_t room = negative ? holders - 1 : holders;
    // More digits than holders: the largest value the holders can show, not its leading digits.
    long long magnitude = std::llabs(static_cast<long long>(value));
    std::string body = room == 0 ? "" : std::to_string(magnitude);
    if (body.size() > room) body = std::string(room, '9');
    const size_t pad = room - body.size();
    // Zeros go between the sign and the digits; empty holders go before the sign.
    if (zeroEmptyDigits) return (negative ? "-" : "") + std::string(pad, '0') + body;
    return std::string(pad, ' ') + (negative ? "-" : "") + body;
}

void Number::DisplayNumber() {
    const size_t n = digits.size();
    digString = DigitString(number, n, zeroEmptyDigits, allowNegative);
    for (size_t i = 0; i < n; ++i) {
        // Right to left the least significant digit sits at the origin, so the value reads
        // the right way round in both directions.
        const char c = leftToRight ? digString[i] : digString[n - 1 - i];
        engine::SpriteRenderer* sr = digits[i].get();
        if (!sr) continue;
        if (c == ' ') {
            sr->SetEnabled(false);
            continue;
        }
        std::shared_ptr<engine::Sprite> sprite;
        if (c == 'i' || c == '-') {
            sprite = infinity;
        } else {
            const size_t d = static_cast<size_t>(c - '0');
            if (d < numbers.size()) sprite = numbers[d];
            // Has to come before the sprite is assigned, because it compares the new sprite with
            // the one still on the holder.
            ChangeEffect(i, sprite);
        }
        sr->sprite = sprite;
        sr->SetEnabled(true);
    }
    currentNumber = number;
    // The widget's first draw is its initial value, not a change.
    noInitalParticleComplete = true;
}

void Number::ChangeEffect(size_t holder, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* effect = numberUpdateParticle.get();
    if (!effect || !noInitalParticleComplete) return;
    engine::SpriteRenderer* sr = digits[holder].get();
    if (sr->sprite == sprite) return;
    engine::Instantiate(*effect, digitObjects[holder]->transform().position());
}

void Number::HideShow(bool show) {
    if (show) {
        hidden = false;
        // Draws directly instead of waiting for Update, which would skip an unchanged number and
        // leave the renderers switched off.
        if (!notEnabled) DisplayNumber();
        return;
    }
    hidden = true;
    for (const auto& sr : digits)
        if (sr) sr->SetEnabled(false);
}

void Number::Enable() {
    if (notEnabled || digits.empty()) {
        Disable();
        BuildHolders();
    }
    // Comes after the rebuild because Disable sets the flag; left set, it would stop Update from
    // drawing later changes.
    notEnabled = false;
    DisplayNumber();
}

void Number::Disable() {
    notEnabled = true;
    for (const auto& go : digitObjects)
        if (go) engine::Destroy(go.get());
    digits.clear();
    digitObjects.clear();
}
