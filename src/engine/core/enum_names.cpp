#include "engine/core/enum_names.h"

namespace engine {

/// The text ends in a list such as "{(Side)-1, Side::Left, Side::Right, (Side)2}]".
std::vector<EnumMember> detail::ParseEnumMembers(std::string_view spelledOut) {
    std::string_view list = spelledOut.substr(spelledOut.find(" = ") + 4);
    list.remove_suffix(2);

    std::vector<EnumMember> members;
    for (int value = kLowestNamedValue; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        list.remove_prefix(std::min(list.size(), item.size() + 2));
        const size_t nameStart = item.find_last_of(":)") + 1;
        if (nameStart == 0 || item[nameStart - 1] == ':') members.push_back({item.substr(nameStart), value});
    }
    return members;
}

}  // namespace engine
