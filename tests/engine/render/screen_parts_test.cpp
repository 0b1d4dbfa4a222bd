/*
 * Checks that CutByReach cuts a rectangle into parts that neither overlap nor leave gaps, each
 * marked with the combined bits of the reaches covering it. Besides counting parts, it compares
 * them pixel by pixel with a direct test against the reaches.
 */
#include "engine/render/screen_parts.h"

#include "support/test_game.h"

namespace {

using namespace engine;

TEST(ScreenPartsTest, EachPartHasOnlyTheReachesThatHoldItAndTheyTileTheWhole) {
    constexpr uint32_t kShadows = ScreenPart::kShadowsReach;
    const Rect whole{{0, 0}, {100, 200}};
    // A lamp in the middle gives five parts, itself and four around it. Inside the shadows those
    // five are joined by the unshadowed rest above, which makes six.
    const struct {
        const char* name;
        std::vector<ScreenPart> reaches;
        size_t parts;
    } cases[] = {
        {"none", {}, 1},
        {"all of it", {{whole, kShadows}}, 1},
        {"beyond it", {{{{-50, -50}, {300, 300}}, 1}}, 1},
        {"a lamp in the middle", {{{{40, 80}, {60, 120}}, 1}}, 5},
        {"shadows below, a lamp in them", {{{{0, 0}, {100, 90}}, kShadows}, {{{10, 20}, {30, 40}}, 1}}, 6},
        {"two lamps that overlap",
         {{{{0, 150}, {60, 200}}, 1}, {{{40, 100}, {100, 170}}, 2}, {{{0, 0}, {100, 120}}, kShadows}},
         10},
        {"outside it", {{{{150, 0}, {200, 50}}, 4}}, 1},
    };
    std::vector<ScreenPart> parts;
    for (const auto& [name, reaches, count] : cases) {
        CutByReach(whole, reaches, parts);
        EXPECT_EQ(parts.size(), count) << name;
        // Every pixel is in one part, which has exactly the reaches that hold it.
        for (float x = 0.5f; x < whole.max.x; x += 1) {
            for (float y = 0.5f; y < whole.max.y; y += 1) {
                uint32_t expected = 0;
                for (const ScreenPart& reach : reaches) expected |= reach.rect.Contains({x, y}) ? reach.reaching : 0;
                const auto holding = std::ranges::count_if(parts, [&](const auto& part) {
                    return part.rect.Contains({x, y});
                });
                const auto part = std::ranges::find_if(parts, [&](const auto& part) {
                    return part.rect.Contains({x, y});
                });
                // This must come before the next check: it leaves the test when no part was found,
                // and then there is nothing to dereference.
                ASSERT_EQ(holding, 1) << name << " at " << x << ", " << y;
                ASSERT_EQ(part->reaching, expected) << name << " at " << x << ", " << y;
            }
        }
    }
    // The vector still holds the last case's parts, so an area without width has to clear it too.
    CutByReach({{0, 0}, {0, 200}}, cases[3].reaches, parts);
    EXPECT_TRUE(parts.empty());
}

}  // namespace
