#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The hashed name of an animator's parameter; any text converts to one.
class AnimatorName {
public:
    constexpr AnimatorName() = default;
    constexpr AnimatorName(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * kPrime;
    }
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorName&) const = default;

private:
    static constexpr uint64_t kPrime = 1099511628211u;

    uint64_t _hash = 14695981039346656037u;
};

}  // namespace engine
