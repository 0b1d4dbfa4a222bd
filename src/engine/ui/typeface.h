#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Typeface;

/// A glyph's shape as distances to its edge, from which it is drawn sharply at any size and with any outline.
struct DistanceField {
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kReach = 12;  ///< Texels outside the edge at which the values fall to 0. The edge is 0.5.

    int width = 0, height = 0;
    std::vector<uint8_t> values;  ///< Rows from the top.
    Rect box;                     ///< In ems, from the pen's place on the baseline.
};

struct Glyph {
    Typeface* face;
    unsigned index;
    float advance;  ///< In ems.
    std::unique_ptr<DistanceField> field;

    /// Made on first use.
    const DistanceField& Field();
};

/// An open font file. It lasts for the process, as do its glyphs.
class Typeface {
public:
    /// Null, after one logged error, when the file can't be used.
    static Typeface* Open(const std::string& path);
    ~Typeface();

    Glyph& GlyphOf(char32_t character);
    /// In ems.
    float CapitalHeight() const { return _capitalHeight; }

private:
    friend struct Glyph;
    struct Library;

    explicit Typeface(std::unique_ptr<Library> library);
    DistanceField Render(unsigned index);

    std::unique_ptr<Library> _library;
    std::unordered_map<char32_t, Glyph> _glyphs;
    float _capitalHeight = 0;
};

}  // namespace engine
