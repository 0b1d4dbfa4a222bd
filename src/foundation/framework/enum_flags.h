#pragma once
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/type.h"

/// Decodes a set of an enumeration's members in which bit i stands for the i-th member by value.
struct EnumFlagsAttribute {
    template <class T>
    static std::vector<int> GetSelectedIndexes(unsigned value) {
        std::vector<int> indexes;
        for (size_t i = 0; value != 0 && i < engine::EnumMembers<T>().size(); ++i, value >>= 1) {
            if (value & 1) indexes.push_back(static_cast<int>(i));
        }
        return indexes;
    }

    template <class T>
    static std::vector<T> GetSelectedEnums(unsigned value) {
        std::vector<T> members;
        for (const int i : GetSelectedIndexes<T>(value))
            members.push_back(static_cast<T>(engine::EnumMembers<T>()[i].value));
        return members;
    }

    template <class T>
    static std::vector<std::string> GetSelectedStrings(unsigned value) {
        std::vector<std::string> names;
        for (const int i : GetSelectedIndexes<T>(value)) names.emplace_back(engine::EnumMembers<T>()[i].name);
        return names;
    }
};

namespace EnumExtensions {

/// Throws `std::invalid_argument` unless `T` is an enumeration and, with `withFlags`, one whose
/// members can be combined with `|`.
template <class T>
void CheckIsEnum(bool withFlags) {
    const std::string name = engine::NameOfType(typeid(T));
    if (!std::is_enum_v<T>) throw std::invalid_argument(fmt::format("Type '{0}' is not an enum", name));
    if (withFlags && !requires(T member) { member | member; }) {
        throw std::invalid_argument(fmt::format("Type '{0}' doesn't have the 'Flags' attribute", name));
    }
}

}  // namespace EnumExtensions
