/*
 * Keeps the four-bytes-per-pixel CPU copy behind a texture and converts it to and from colours.
 * Each constructor draws an id from one shared counter, and the destructor passes that id to the
 * registered listener, if there is one. In between, FromImage fills the bytes in bulk and SetPixel
 * one pixel at a time.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gpu_listener.h"
#include "engine/render/image.h"

namespace engine {

namespace {
GpuListener* gListener = nullptr;
uint64_t gNextId = 1;
}  // namespace

void GpuListener::Set(GpuListener* listener) {
    gListener = listener;
}
GpuListener* GpuListener::Get() {
    return gListener;
}
uint64_t GpuListener::NextId() {
    return gNextId++;
}

Texture::Texture(int width, int height, RenderTarget)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(GpuListener::NextId()),
      renderTexture_(true) {}

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(GpuListener::NextId()) {
    // Both sizes were raised to at least 1, so this buffer has at least one pixel and an empty
    // pixels_ marks a render texture.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

Texture::~Texture() {
    if (GpuListener* l = GpuListener::Get()) l->OnTextureDestroyed(id_, isRenderTexture());
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    auto t = std::make_shared<Texture>(image.width, image.height);
    t->name = std::move(name);
    const size_t row = static_cast<size_t>(image.width) * 4;
    // Rows are copied in reverse because row 0 here is the bottom one: with height 3, image row 0
    // lands in row 2.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&t->pixels_[static_cast<size_t>(image.height - 1 - y) * row],
                    &image.rgba[static_cast<size_t>(y) * row], row);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "[White]";
        t->SetPixel(0, 0, Color::white());
        return t;
    }();
    return white;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear();
    // Reads outside the picture take the nearest edge pixel, whereas SetPixel drops such writes.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
