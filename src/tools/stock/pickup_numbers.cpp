/*
 * Turns a count into a sprite; setting `number` alone changes nothing on screen until UpdateNumber
 * runs.
 */
#include "tools/stock/pickup_numbers.h"

#include "engine/render/sprite_renderer.h"

void PickupNumbers::Start() {
    FetchRenderer();
}

void PickupNumbers::FetchRenderer() {
    // Fetched on demand, because a pickup's Start may update the number before this component's
    // own Start.
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void PickupNumbers::UpdateNumber() {
    FetchRenderer();
    if (number < 0 && !numbers.empty()) {
        if (sr) sr->sprite = numbers.back();
        Show();
        return;
    }
    // With hideBelow at 2, a count of 1 is hidden and 2 is drawn.
    if (number < 0 || number < hideBelow || number >= static_cast<int>(numbers.size())) {
        Hide();
        return;
    }
    if (sr) sr->sprite = numbers[static_cast<size_t>(number)];
    Show();
}

void PickupNumbers::Show() {
    FetchRenderer();
    if (sr) sr->SetEnabled(true);
}

void PickupNumbers::Hide() {
    FetchRenderer();
    if (sr) sr->SetEnabled(false);
}

bool PickupNumbers::Shown() const {
    return sr && sr->enabled();
}
