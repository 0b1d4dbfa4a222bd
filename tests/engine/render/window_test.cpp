/*
 * Checks where PlaceOnDisplay puts a window of a wanted size within the usable part of a display.
 */
#include "engine/render/window.h"

#include "support/test_game.h"

namespace {

using engine::Rect;

TEST(PlaceOnDisplay, PutsTheWindowInTheMiddleShrunkInBothSidesAlikeWhereItWouldNotFit) {
    const Rect screen{{0, 0}, {1280, 1024}};
    const Rect belowAPanel{{0, 30}, {1920, 1080}};
    const struct {
        int width, height;
        Rect usable, placed;
    } cases[] = {
        {540, 960, screen, {{370, 32}, {910, 992}}},
        {8192, 8192, screen, {{128, 0}, {1152, 1024}}},
        {1080, 1920, belowAPanel, {{665, 30}, {1255, 1080}}},
        {4000, 500, screen, {{0, 432}, {1280, 592}}},
        {1280, 1024, screen, screen},
    };
    for (const auto& [width, height, usable, placed] : cases) {
        // For 1080x1920 below the panel, 1050 rows are usable, so the width shrinks to 1080 * 1050
        // / 1920, cut to 590, and the left edge is (1920 - 590) / 2 = 665.
        const Rect got = engine::PlaceOnDisplay(width, height, usable);
        EXPECT_EQ(std::pair(got.min, got.max), std::pair(placed.min, placed.max)) << width << "x" << height;
    }
}

}  // namespace
