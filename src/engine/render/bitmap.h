#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha, not premultiplied), the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    /// From the top left.
    Color At(int x, int y) const;
    /// The pixel at a point of the screen, given in reference pixels from the lower left.
    Color AtScreenPoint(float x, float y) const;

    /// Multiplies the colours by their alpha, as filtering needs.
    void Premultiply();
    /// Throws `FileError`.
    void SavePng(const std::string& path) const;
    /// A picture that `SavePng` or any other program wrote. Throws `FileError`.
    static Bitmap LoadPng(const std::string& path);
};

}  // namespace engine
