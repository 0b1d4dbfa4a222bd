/*
 * Opens font files with FreeType and turns their glyphs into distance fields. Open keeps one entry
 * for each path, GlyphOf keeps one Glyph for each character, and a Glyph calls Render when its
 * field is first asked for. Render draws the glyph at three times the field's resolution, measures
 * how far each pixel is from ink and from empty space, and averages the difference down to texels.
 * The face has a single glyph slot, which each load overwrites, so results are copied out before
 * the next.
 */
#include "engine/ui/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kOversampling = 3;
constexpr int kRasterEm = DistanceField::kTexelsPerEm * kOversampling;
constexpr int kRasterMargin = DistanceField::kReach * kOversampling;
// Finite, because SpreadAlong subtracts such values from each other, and infinity less infinity is
// not a number.
constexpr float kFar = 1e9f;

/// Replaces each of a line's squared distances by the least that any place on the line offers it:
/// the lower envelope of their parabolas.
void SpreadAlong(float* line, int count, std::ptrdiff_t stride) {
    std::vector<float> source(count), starts(count + 1);
    std::vector<int> apexes(count);
    // The line is overwritten below while its old values are still needed.
    for (int i = 0; i < count; ++i) source[i] = line[i * stride];

    // Where the parabolas of a and b are equally high; from there on b's is the lower. Places 0
    // and 4 with values 0 and 8 cross at (8 + 16) / 8 = 3.
    const auto crossing = [&](int a, int b) { return (source[b] - source[a] + b * b - a * a) / (2.0f * (b - a)); };
    int last = 0;
    starts[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
        while (crossing(apexes[last], i) <= starts[last]) --last;
        starts[last + 1] = crossing(apexes[last], i);
        apexes[++last] = i;
    }
    // Stops the search below at the last piece, as the -INFINITY at the front stops the removal
    // above at the first.
    starts[last + 1] = INFINITY;

    for (int i = 0, piece = 0; i < count; ++i) {
        while (starts[piece + 1] < i) ++piece;
        const int offset = i - apexes[piece];
        line[i * stride] = source[apexes[piece]] + offset * offset;
    }
}

/// For each pixel, the squared distance to the shape whose coverage (0 to 1) is given.
std::vector<float> SquaredDistancesTo(std::vector<float> grid, int width, int height) {
    for (float& cell : grid) {
        // A partly covered pixel tells how far off the edge is: coverage 0.25 gives a gap of 0.25,
        // and 0.5 or more counts as inside.
        const float gap = std::max(0.0f, 0.5f - cell);
        cell = cell == 0 ? kFar : gap * gap;
    }
    // Squared distances add up by axis, so spreading along the columns and then along the rows
    // gives the exact distance in the plane.
    for (int x = 0; x < width; ++x) SpreadAlong(&grid[x], height, width);
    for (int y = 0; y < height; ++y) SpreadAlong(&grid[static_cast<size_t>(y) * width], width, 1);
    return grid;
}

int TexelsFor(unsigned pixels) {
    // Rounds up to whole texels: 100 pixels with two margins of 36 are 172, which takes 58 texels.
    return static_cast<int>((pixels + 2 * kRasterMargin + kOversampling - 1) / kOversampling);
}

}  // namespace

struct Typeface::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // This frees the library's faces too, so the face needs no call of its own.
    ~Library() { FT_Done_FreeType(library); }
};

const DistanceField& Glyph::Field() {
    if (!field) field = std::make_unique<DistanceField>(face->Render(index));
    return *field;
}

Typeface* Typeface::Open(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Typeface>> opened;
    // The entry is made before the file is tried. A path that fails keeps its null, so later calls
    // return that without another try or log line.
    const auto [entry, isNew] = opened.try_emplace(path);
    if (!isNew) return entry->second.get();

    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) || FT_New_Face(library->library, path.c_str(), 0, &library->face) ||
        FT_Set_Pixel_Sizes(library->face, 0, kRasterEm)) {
        LogError("The font {} can't be opened; tools/setup installs it.", path);
        return nullptr;
    }
    entry->second.reset(new Typeface(std::move(library)));
    return entry->second.get();
}

Typeface::Typeface(std::unique_ptr<Library> library) : _library(std::move(library)) {
    const FT_Face face = _library->face;
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    _capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

// Defined here because destroying the unique_ptr needs the complete Library, which the header only
// declares.
Typeface::~Typeface() = default;

Glyph& Typeface::GlyphOf(char32_t character) {
    // Layouts hold pointers to these glyphs. An unordered_map doesn't move its elements when it
    // grows, so they stay valid as long as none is erased.
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    const FT_Face face = _library->face;
    // A character that the font lacks gets index 0, FreeType's glyph for missing ones.
    const unsigned index = FT_Get_Char_Index(face, character);
    const float units = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) ? 0 : face->glyph->metrics.horiAdvance;
    return _glyphs[character] = {this, index, units / face->units_per_EM, nullptr};
}

DistanceField Typeface::Render(unsigned index) {
    const FT_GlyphSlot slot = _library->face->glyph;
    // A glyph without ink, such as a space, gets an empty field of width 0.
    if (FT_Load_Glyph(_library->face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || slot->bitmap.width == 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;

    DistanceField field{.width = TexelsFor(bitmap.width), .height = TexelsFor(bitmap.rows)};
    const int width = field.width * kOversampling;
    const int height = field.height * kOversampling;
    const Vec2 topLeft(slot->bitmap_left - kRasterMargin, slot->bitmap_top + kRasterMargin);
    // The box is measured from the rounded-up size, not the bitmap's, so that it covers exactly
    // the field's texels.
    field.box = {(topLeft - Vec2(0, height)) / kRasterEm, (topLeft + Vec2(width, 0)) / kRasterEm};

    std::vector<float> coverage(static_cast<size_t>(width) * height);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            coverage[(y + kRasterMargin) * width + x + kRasterMargin] = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
        }
    }
    // The first call works on a copy, as the coverage is still to be inverted for the second.
    const std::vector<float> toInk = SquaredDistancesTo(coverage, width, height);
    for (float& cell : coverage) cell = 1 - cell;
    const std::vector<float> toPaper = SquaredDistancesTo(std::move(coverage), width, height);

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float depth = 0;
            for (int sample = 0; sample < kOversampling * kOversampling; ++sample) {
                const int pixel =
                    (y * kOversampling + sample / kOversampling) * width + x * kOversampling + sample % kOversampling;
                depth += (std::sqrt(toPaper[pixel]) - std::sqrt(toInk[pixel])) / (kOversampling * kOversampling);
            }
            // The edge gives about 128, a place 18 raster pixels outside gives 64, and one 36 or
            // more outside gives 0.
            field.values.push_back(RoundToInt(255 * Clamp01(0.5f + 0.5f * depth / kRasterMargin)));
        }
    }
    return field;
}

}  // namespace engine
