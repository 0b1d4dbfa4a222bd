#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

/// Where a grid has filed something: a rectangle of cells, or among the wide.
struct GridCells {
    int minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    bool wide = false;
    bool filed = false;
    bool operator==(const GridCells&) const = default;
};

/// Things filed by the cells of a flat grid that their bounds cover, so that a question about one
/// place looks at what is near it, not at all the level. A crowd brings hundreds of hit zones, and
/// every bullet in flight asks about its path each step. `Item` has `const Bounds& WorldBounds()`,
/// `Serial()`, which orders the answers, and `GridCells& Cells()`, which only the grid touches.
template <class Item>
class BoundsGrid {
public:
    /// Files it by its bounds as they are now. Call again whenever they may have changed.
    void File(Item& item) {
        const GridCells cells = CellsOf(item.WorldBounds());
        if (cells == item.Cells()) return;
        Unfile(item);
        item.Cells() = cells;
        if (cells.wide) return _wide.push_back(&item);
        for (int x = cells.minX; x <= cells.maxX; ++x) {
            for (int z = cells.minZ; z <= cells.maxZ; ++z) Bucket(x, z).push_back(&item);
        }
    }

    void Remove(Item& item) {
        Unfile(item);
        item.Cells() = {};
    }

    /// The filed items whose bounds meet `bounds`, by serial; or, when `bounds` is too wide or not
    /// finite, `all`, which has every item by serial. Valid until the next call.
    const std::vector<Item*>& Near(const Bounds& bounds, const std::vector<Item*>& all) {
        const GridCells search = CellsOf(bounds);
        if (search.wide || search.maxX - search.minX >= kWidestSearch || search.maxZ - search.minZ >= kWidestSearch) {
            return all;
        }
        _found.clear();
        const auto keep = [&](Item* item) {
            if (Intersect(bounds, item->WorldBounds())) _found.push_back(item);
        };
        for (Item* item : _wide) keep(item);
        for (int x = search.minX; x <= search.maxX; ++x) {
            for (int z = search.minZ; z <= search.maxZ; ++z) {
                for (Item* item : Bucket(x, z)) {
                    // A bucket holds several cells. One that covers several of these cells is kept at
                    // the first of them only.
                    const GridCells& cells = item->Cells();
                    const bool first = x == std::max(cells.minX, search.minX) && z == std::max(cells.minZ, search.minZ);
                    if (first && x <= cells.maxX && z <= cells.maxZ) keep(item);
                }
            }
        }
        std::ranges::sort(_found, {}, [](const Item* item) { return item->Serial(); });
        return _found;
    }

private:
    static constexpr float kCellSize = 1;         // Metres: about the spacing of a tight crowd.
    static constexpr int kWidestFiled = 8;        // Cells a side; a wall or a floor is wide instead.
    static constexpr int kWidestSearch = 24;      // Cells a side; a longer question looks at everything.
    static constexpr float kFarthestCell = 1e6f;  // Cells from the origin, well within an int.

    /// Cells far apart share a bucket, so that their number is fixed and a bullet flying off into
    /// new ground takes nothing from the heap; each has room for a crowd from the start.
    static constexpr int kBucketsASide = 64;
    static constexpr size_t kRoomInBucket = 16;
    static_assert(kWidestFiled < kBucketsASide && kWidestSearch < kBucketsASide,
                  "an item is once in a bucket, and a search visits a bucket once");

    std::vector<Item*>& Bucket(int x, int z) {
        // Neighbouring cells never share one.
        const uint32_t column = static_cast<uint32_t>(x) % kBucketsASide,
                       row = static_cast<uint32_t>(z) % kBucketsASide;
        return _buckets[column * kBucketsASide + row];
    }

    /// Rounds down, more cheaply than the library, which the grid asks thousands of times a step.
    static int CellAt(float metres) {
        const float cells = metres / kCellSize;
        const int truncated = static_cast<int>(cells);
        return truncated - (cells < static_cast<float>(truncated));
    }

    /// The cells that [low, high] covers along one axis, or false when they are not to be had.
    static bool Cover(float low, float high, int& first, int& last) {
        constexpr float kFarthest = kFarthestCell * kCellSize;
        if (!(low >= -kFarthest && high <= kFarthest && low <= high)) return false;
        first = CellAt(low);
        last = CellAt(high);
        return true;
    }

    static GridCells CellsOf(const Bounds& bounds) {
        GridCells cells;
        cells.filed = true;
        cells.wide = !Cover(bounds.min.x, bounds.max.x, cells.minX, cells.maxX) ||
                     !Cover(bounds.min.z, bounds.max.z, cells.minZ, cells.maxZ) ||
                     cells.maxX - cells.minX >= kWidestFiled || cells.maxZ - cells.minZ >= kWidestFiled;
        if (cells.wide) cells.minX = cells.minZ = cells.maxX = cells.maxZ = 0;
        return cells;
    }

    void Unfile(Item& item) {
        const GridCells& cells = item.Cells();
        if (!cells.filed) return;
        if (cells.wide) {
            std::erase(_wide, &item);
            return;
        }
        for (int x = cells.minX; x <= cells.maxX; ++x) {
            for (int z = cells.minZ; z <= cells.maxZ; ++z) {
                std::vector<Item*>& bucket = Bucket(x, z);
                // The order within a bucket does not matter: what is found is sorted.
                *std::ranges::find(bucket, &item) = bucket.back();
                bucket.pop_back();
            }
        }
    }

    std::vector<std::vector<Item*>> _buckets = [] {
        std::vector<std::vector<Item*>> buckets(kBucketsASide * kBucketsASide);
        for (std::vector<Item*>& bucket : buckets) bucket.reserve(kRoomInBucket);
        return buckets;
    }();
    std::vector<Item*> _wide;  ///< Too big or too far out for cells.
    std::vector<Item*> _found;
};

}  // namespace engine
