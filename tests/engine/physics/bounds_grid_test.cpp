/*
 * Files random boxes in a grid, asks it what lies near random query boxes, and compares the answer
 * with a walk over the full list. The grid may offer too many items, so both sides pass the same
 * exact intersection filter before they are compared, order included. Adding and removing must
 * keep the grid and the serial-ordered pointer list in step.
 */
#include "engine/physics/bounds_grid.h"

#include <gtest/gtest.h>

#include <list>
#include <random>

using namespace engine;

namespace {

struct Item {
    Bounds bounds;
    uint64_t serial = 0;
    GridCells cells;

    const Bounds& WorldBounds() const { return bounds; }
    uint64_t Serial() const { return serial; }
    GridCells& Cells() { return cells; }
};

/// Items that come, move, grow and go, filed in a grid, and checked against a look at them all.
class BoundsGridTest : public ::testing::Test {
protected:
    float Along() { return std::uniform_real_distribution<float>(-kReach, kReach)(_random); }
    float Size() { return std::uniform_real_distribution<float>(0.05f, 3)(_random); }
    Bounds Somewhere(float scale = 1) {
        return Bounds::Around({Along(), Along() / 10, Along()}, Vec3(Size(), Size(), Size()) * scale);
    }

    // A std::list never moves its elements, so the pointers in _all stay valid as it grows.
    // Serials rise from 1, and appending keeps _all sorted by them.
    Item& Add(const Bounds& bounds) {
        Item& item = _items.emplace_back(Item{bounds, ++_lastSerial});
        _all.push_back(&item);
        _grid.File(item);
        return item;
    }
    // The item itself stays in _items, so only the grid and _all forget it.
    void Remove(Item& item) {
        _grid.Remove(item);
        std::erase(_all, &item);
    }

    std::vector<Item*> Meeting(const std::vector<Item*>& items, const Bounds& bounds) const {
        std::vector<Item*> meeting;
        for (Item* item : items) {
            if (Intersect(bounds, item->bounds)) meeting.push_back(item);
        }
        return meeting;
    }

    void ExpectAgreement() {
        for (int i = 0; i < kQueries; ++i) {
            // Every fifth query is up to 45 in size instead of 3, so it takes in many items at
            // once.
            const Bounds bounds = Somewhere(i % 5 == 0 ? 15 : 1);
            ASSERT_EQ(Meeting(_grid.Near(bounds, _all), bounds), Meeting(_all, bounds)) << "query " << i;
        }
    }

    static constexpr int kItems = 1500, kQueries = 400;
    static constexpr float kReach = 100;  // Metres from the origin: far cells share buckets.
    std::mt19937 _random{7};
    std::list<Item> _items;
    std::vector<Item*> _all;  ///< By serial.
    uint64_t _lastSerial = 0;
    BoundsGrid<Item> _grid;
};

TEST_F(BoundsGridTest, FindsWhatALookAtEveryItemFindsInTheSameOrder) {
    for (int i = 0; i < kItems; ++i) Add(Somewhere());
    // Too wide for cells, too far out for them, and nowhere at all.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    Add({{-200, -1, -200}, {200, 0, 200}});
    Add(Bounds::Around({1e7f, 0, -1e7f}, Vec3::One()));
    Add({{kNaN, 0, 0}, {kNaN, 1, 1}});
    Add({{0, 0, 0}, {0, 0, 0}});
    ExpectAgreement();

    const Bounds everywhere{Vec3::One() * -std::numeric_limits<float>::infinity(),
                            Vec3::One() * std::numeric_limits<float>::infinity()};
    // The addresses are compared, not the contents: for a query without limits, or with NaN in it,
    // the list passed in comes back itself.
    EXPECT_EQ(&_grid.Near(everywhere, _all), &_all);
    EXPECT_EQ(&_grid.Near({{kNaN, 0, 0}, {1, 1, 1}}, _all), &_all);
}

TEST_F(BoundsGridTest, KeepsUpWithItemsThatMoveResizeComeAndGo) {
    for (int i = 0; i < kItems; ++i) Add(Somewhere());
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int turn = 0;
        // The loop walks a copy, because Remove erases from _all on the way.
        for (Item* item : std::vector<Item*>(_all)) {
            switch (turn++ % 6) {
                case 0:  // Walks a little, often staying in its cells.
                    item->bounds = {item->bounds.min + Vec3(0.3f, 0, -0.2f), item->bounds.max + Vec3(0.3f, 0, -0.2f)};
                    break;
                case 1:
                    item->bounds = Somewhere();
                    break;
                case 2:
                    item->bounds = Somewhere(round % 2 == 0 ? 6 : 0.2f);
                    break;
                case 3:
                    Remove(*item);
                    continue;
                default:
                    continue;
            }
            // Filed again without a Remove first, so File must also replace an item's old place.
            _grid.File(*item);
        }
        // Replaces the sixth just removed: 250 go and 250 come, so each round ends with 1500
        // items.
        for (int i = 0; i < kItems / 6; ++i) Add(Somewhere());
        ExpectAgreement();
    }
}

}  // namespace
