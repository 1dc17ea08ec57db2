/*
 * Makes a bordered square texture and sprite whose colour depends only on the asset's name. The
 * name is hashed to a hue, the hue becomes an RGB fill, and a darker shade of it frames the
 * square.
 */
#include "engine/render/placeholder.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

namespace {
constexpr int kSide = 16;

// h runs from 0 to 1. It picks one of six sectors of the colour circle, where c is the strongest
// channel, x the middle one and m the grey added to all three. With h = 1/3, hp is 2 and x is 0,
// so green leads.
Color FromHsv(float h, float s, float v) {
    float c = v * s;
    float hp = h * 6;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}
}  // namespace

Color PlaceholderColor(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    uint32_t h = 2166136261u;
    // Unsigned char keeps bytes above 127 from turning negative, which would change the hash
    // between platforms. The multiplication wraps at 32 bits by design of the hash.
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return FromHsv(static_cast<float>(h % 360u) / 360.0f, 0.65f, 0.95f);
}

std::shared_ptr<Texture> MakePlaceholderTexture(std::string_view name) {
    auto t = std::make_shared<Texture>(kSide, kSide);
    t->name = "[Placeholder] " + std::string(name);
    t->MarkPlaceholder();
    Color fill = PlaceholderColor(name);
    Color border = fill * 0.45f;
    // The scaling may affect alpha too, so it is set back to opaque.
    border.a = 1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
            t->SetPixel(x, y, edge ? border : fill);
        }
    return t;
}

std::shared_ptr<Sprite> MakePlaceholderSprite(std::string_view name) {
    // kSide serves as both the pixel size and the pixels per unit, which makes the sprite one unit
    // wide.
    auto s = Sprite::Create(MakePlaceholderTexture(name), Rect{0, 0, kSide, kSide}, {0.5f, 0.5f},
                            kSide, std::string(name));
    s->MarkPlaceholder();
    return s;
}

}  // namespace engine
