/*
 * Converts pictures between PNG data and a plain RGBA byte array, and reads and writes single
 * pixels as float colours. ReadPng loads a whole file and hands it to DecodePng, which checks the
 * size before it unpacks the pixels. The static readers fill `out` only on success; on failure
 * they return false with `error` set.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

// Halves round away from zero: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Image::Image(int w, int h, Color fill) : width(w), height(h) {
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetPixel(x, y, fill);
}

Color Image::GetPixel(int x, int y) const {
    // Four bytes per pixel, row by row: with width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 =
    // 92. Nothing checks the range, so callers must stay inside the picture.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool Image::DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string& error) {
    // stb takes the length as an int, so longer input has to be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = bytes.empty() ? "empty file" : "file too large";
        return false;
    }
    const auto* data = bytes.data();
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return false;
    }
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // are allocated. At the limit they take 8192 * 8192 * 4 bytes, or 256 MiB.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " out of range";
        return false;
    }
    // The final 4 makes stb expand grey or RGB to RGBA; `channels` still reports the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool Image::ReadPng(const std::filesystem::path& file, Image& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return DecodePng(bytes, out, error);
}

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (empty()) {
        error = "empty picture";
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
