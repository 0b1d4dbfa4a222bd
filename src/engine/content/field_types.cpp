/*
 * Converts the basic values and enumerations between JSON and C++. `ReadPlain` and `WritePlain`
 * choose a branch by type at compile time and are instantiated here for a fixed list of types,
 * which keeps their code out of the header. Reading checks kind and range first and reports a
 * mismatch through the reader. Enumerations share one untemplated function that works on a table
 * of members.
 */
#include "engine/content/field_types.h"

#include <fmt/core.h>

#include <limits>

#include "engine/content/type.h"

namespace engine {
namespace {

template <class Number>
Number ReadNumber(const Reader& reader) {
    using Limits = std::numeric_limits<Number>;
    const Json& json = reader.Value();
    if constexpr (std::is_integral_v<Number>) {
        // A real such as 3.0 is refused as well, since the kind counts and not the value.
        if (!json.IsInteger()) reader.Fail("expected a whole number");
        // Checked before the cast, which would wrap silently: -1 is no `unsigned`, and 3000000000
        // is no 32-bit `int`.
        if (!std::in_range<Number>(json.Integer())) reader.Fail("the number is out of range");
        return static_cast<Number>(json.Integer());
    } else {
        if (!json.IsNumber()) reader.Fail("expected a number");
        // For a float this refuses 1e39, whose conversion would be undefined. Digits beyond the
        // type's precision are merely rounded off.
        if (std::abs(json.Number()) > Limits::max()) reader.Fail("the number is out of range");
        return static_cast<Number>(json.Number());
    }
}

/// A list of `Count` numbers, or one number for all.
template <size_t Count>
std::array<float, Count> ReadAxes(const Reader& reader) {
    // Left uninitialised because both branches fill it: 2 becomes (2, 2, 2) for three axes, while
    // a list must have exactly `Count` items.
    std::array<float, Count> axes;
    if (reader.Value().IsNumber()) {
        axes.fill(ReadNumber<float>(reader));
    } else {
        reader.Into(axes);
    }
    return axes;
}

Color ReadColor(const Reader& reader) {
    // A text that doesn't parse has no items, so it ends in the error below along with lists of
    // the wrong length.
    if (const auto color = Color::Parse(reader.Value().Text())) return *color;
    const size_t count = reader.Value().Items().size();
    if (count != 3 && count != 4) reader.Fail("expected a colour such as \"#ff8800\" or [1, 0.5, 0]");
    const auto channels = reader.As<std::vector<float>>();
    // Alpha defaults to 1, so [1, 0.5, 0] is opaque.
    return {channels[0], channels[1], channels[2], count == 4 ? channels[3] : 1};
}

Json List(std::initializer_list<float> numbers) {
    Json list = Json::Array();
    // Passing floats on as floats matters: that constructor of `Json` keeps 0.1 from being written
    // as 0.10000000149011612.
    for (const float number : numbers) list.Append(number);
    return list;
}

}  // namespace

template <class T>
void detail::ReadPlain(T& value, const Reader& reader) {
    const Json& json = reader.Value();
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.IsBool()) reader.Fail("expected true or false");
        value = json.Bool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = ReadNumber<T>(reader);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsText()) reader.Fail("expected a text");
        value = json.Text();
    } else if constexpr (std::is_same_v<T, Quat>) {
        // A rotation is spelled as three Euler angles, the same form that `WritePlain` gives.
        const auto [x, y, z] = reader.As<std::array<float, 3>>();
        value = Quat::Euler(x, y, z);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(reader);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else {
        // Only the vectors get here. Their size gives the number of axes, 12 / 4 = 3 for a `Vec3`,
        // so they must hold floats and nothing else.
        value = std::apply([](auto... axes) { return T{axes...}; }, ReadAxes<sizeof(T) / sizeof(float)>(reader));
    }
}

template <class T>
Json detail::WritePlain(const T& value) {
    if constexpr (std::is_same_v<T, unsigned>) {
        // `Json` has no constructor for `unsigned`, and the conversion would be ambiguous; 64
        // signed bits hold every value of it.
        return int64_t{value};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return List({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return List({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return List({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, Quat>) {
        return WritePlain(value.EulerAngles());
    } else if constexpr (std::is_same_v<T, Color>) {
        return List({value.r, value.g, value.b, value.a});
    } else {
        return value;
    }
}

// T is a type, which can't be put in parentheses.
#define INSTANTIATE_PLAIN(T)                                                                     \
    template void detail::ReadPlain(T&, const Reader&); /* NOLINT(bugprone-macro-parentheses) */ \
    template Json detail::WritePlain(const T&)
// These must cover the types in the concept `Plain`. One that is missing here compiles wherever
// the header is used, but fails to link.
INSTANTIATE_PLAIN(bool);
INSTANTIATE_PLAIN(int);
INSTANTIATE_PLAIN(unsigned);
INSTANTIATE_PLAIN(int64_t);
INSTANTIATE_PLAIN(float);
INSTANTIATE_PLAIN(double);
INSTANTIATE_PLAIN(std::string);
INSTANTIATE_PLAIN(Vec2);
INSTANTIATE_PLAIN(Vec3);
INSTANTIATE_PLAIN(Vec4);
INSTANTIATE_PLAIN(Quat);
INSTANTIATE_PLAIN(Color);
INSTANTIATE_PLAIN(Json);
#undef INSTANTIATE_PLAIN

int detail::ReadEnum(const Reader& reader, std::span<const EnumMember> members, bool flagSet) {
    const Json& json = reader.Value();
    if (reader.Shared().isSave) {
        // A number that is no member is a value that nothing handles, such as an item state that can't be left;
        // a set of flags is saved as the union of its members, and holds no bit that none of them has.
        const int value = reader.As<int>();
        // With flags 1, 2 and 4, `bits` is 7: a saved 5 passes, as does 0, while 8 has a bit
        // outside and fails. Without `flagSet` only exact members pass.
        int bits = 0;
        for (const EnumMember& member : members) bits |= member.value;
        const bool known =
            std::ranges::find(members, value, &EnumMember::value) != members.end() || (flagSet && (value & ~bits) == 0);
        if (!known) reader.Fail(fmt::format("{} is no member", value));
        return value;
    }
    if (json.IsArray()) {
        int flags = 0;
        // Names in a list are joined bit by bit, so an empty list gives 0.
        for (const Reader& item : reader.Items()) flags |= ReadEnum(item, members, flagSet);
        return flags;
    }
    if (const auto found = std::ranges::find(members, json.Text(), &EnumMember::name); found != members.end()) {
        return found->value;
    }
    std::string names;
    for (const EnumMember& member : members) names += fmt::format(" {}", member.name);
    reader.Fail(fmt::format("{} is none of:{}", json.Dump(), names));
}

// A `logic_error` and not a `ContentError`: the cause is a C++ type without a `Write`, which no
// change of content can cure.
void detail::ThrowUnwritable(const std::type_info& type) {
    throw std::logic_error(NameOfType(type) + " can't be written as JSON");
}

}  // namespace engine
