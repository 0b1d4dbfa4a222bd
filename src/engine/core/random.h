#pragma once
#include <cstdint>

#include "engine/core/rotation.h"

namespace engine {

/// A seeded sequence of random numbers, the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t Bits();

    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` is excluded; equal ends give that number.
    int Range(int low, int high);
    /// An index into a list of `count`; 0 when it is empty.
    size_t Index(size_t count);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t _state = 0;
};

/// The game's stream, seeded when the application starts. What runs only with a display or a
/// sound device keeps a stream of its own, so that a run is the same with and without them.
RandomStream& Random();

}  // namespace engine
