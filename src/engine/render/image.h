#pragma once
// An RGBA8 picture in memory, rows from top to bottom as in image files. PNG in and out.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first

    Image() = default;
    Image(int w, int h, Color fill = Color::clear());

    bool empty() const { return width <= 0 || height <= 0; }
    Color GetPixel(int x, int y) const;  // y counts from the top row
    void SetPixel(int x, int y, Color c);

    // Refuses pictures larger than kMaxSide on a side, so a damaged file cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;
    static bool DecodePng(const std::vector<uint8_t>& bytes, Image& out, std::string& error);
    static bool ReadPng(const std::filesystem::path& file, Image& out, std::string& error);
    bool WritePng(const std::filesystem::path& file, std::string& error) const;
};

// 0..1 float to a byte, rounded and clamped.
uint8_t ToByte(float v);

}  // namespace engine
