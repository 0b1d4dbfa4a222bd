#pragma once
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumMember {
    std::string_view name;
    int value;
};

namespace detail {
constexpr int kLowestNamedValue = -1;
constexpr int kNamedValueCount = 130;

/// The compiler spells out the template's arguments: members by name, other values as casts.
template <auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}
template <class Enum, int... Offset>
const char* SpellOutAll(std::integer_sequence<int, Offset...>) {
    return SpellOut<static_cast<Enum>(kLowestNamedValue + Offset)...>();
}
std::vector<EnumMember> ParseEnumMembers(std::string_view spelledOut);
}  // namespace detail

/// The members of an `enum class` whose values lie from -1 to 128, in order of value.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = detail::ParseEnumMembers(
        detail::SpellOutAll<Enum>(std::make_integer_sequence<int, detail::kNamedValueCount>()));
    return members;
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

}  // namespace engine
