/*
 * Turns one 64-bit counter into random bits, then into floats, indexes, points and rotations. Each
 * draw advances `_state`, so adding, dropping or reordering draws changes everything that follows
 * from the same seed.
 */
#include "engine/core/random.h"

namespace engine {

void RandomStream::Seed(uint64_t seed) { _state = seed; }

/// A counter put through a strong bit mixer, so that neighbouring seeds give unrelated streams.
uint32_t RandomStream::Bits() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value() {
    constexpr uint32_t kLargest = (1u << 24) - 1;
    // 24 bits are as many as a float holds exactly, so both 0 and 1 can come up.
    return static_cast<float>(Bits() & kLargest) / static_cast<float>(kLargest);
}

float RandomStream::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

int RandomStream::Range(int low, int high) {
    const int64_t span = int64_t{high} - low;
    // Counts down when the ends are reversed: `Range(5, 2)` has span -3 and offsets 0 to 2, giving
    // 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Index(static_cast<size_t>(std::abs(span))));
    return static_cast<int>(span >= 0 ? low + offset : low - offset);
}

size_t RandomStream::Index(size_t count) { return static_cast<size_t>((uint64_t{Bits()} * count) >> 32); }

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The square root spreads points evenly over the area; a plain `Value()` would crowd them at
    // the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even
    // directions.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat facing = Quat::Look(OnUnitSphere());
    return facing * Quat::Euler(0, 0, Range(0.0f, 360.0f));
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
