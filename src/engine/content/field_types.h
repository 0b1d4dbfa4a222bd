/*
 * Maps C++ types to the code that reads, writes, copies and visits them, chosen at compile time by
 * specialising `FieldType`. `Reader::Into` goes to the matching `Read`, and containers and records
 * recurse through it into their items. `WriteValue` and `VisitValue` do the same for the optional
 * functions and cover their absence. `kCodecOf` wraps the four actions as functions on untyped
 * pointers, for callers that know the type only at run time.
 */
#pragma once
#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <tuple>

#include "engine/content/type_info.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/rotation.h"

namespace engine {

class Asset;
class SceneObject;

// Declared ahead because the templates below call it for records and assets.
template <class T>
const TypeInfo& TypeOf();

/// How one C++ type is read, written and searched for references. `Write` and `Visit` are optional.
template <class T>
struct FieldType;

// The primary `FieldType` is only declared, so a type without a specialisation fails this test.
// Containers demand it of their items, which makes a vector of such a type unreadable as well.
template <class T>
concept Readable = requires(T& value, const Reader& reader) {
    FieldType<T>::Read(value, reader);
};

namespace detail {

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

// The types for which `ReadPlain` and `WritePlain` are instantiated. They hold no references, so
// visitors skip them.
template <class T>
concept Plain = OneOf<T, bool, int, unsigned, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Json>;
// Taking the address works only for a single, accessible `Describe`; an overloaded one doesn't
// count.
template <class T>
concept Described = requires {
    &T::Describe;
};
template <class T>
concept ReadsItself = requires(T& value, const Reader& reader) {
    value.Read(reader);
};

template <class T>
void ReadPlain(T& value, const Reader& reader);
template <class T>
Json WritePlain(const T& value);

/// `flagSet`: any union of members is a value too, as for an enumeration whose `|` gives its own type.
int ReadEnum(const Reader& reader, std::span<const EnumMember> members, bool flagSet);
// `[[noreturn]]` lets `WriteValue` end in this call without returning a value.
[[noreturn]] void ThrowUnwritable(const std::type_info& type);

/// What a `Ref<T>` may point to.
struct RefTarget {
    const std::type_info& type;
    // Tests the dynamic type of a candidate, so that the resolver needs no template parameter.
    bool (*accepts)(Tracked& candidate);
    const TypeInfo& (*assetType)();  ///< Null unless `T` is an asset.
};
/// Null for JSON null.
Tracked* ResolveRef(const Reader& reader, const RefTarget& wanted);

template <class T>
Json WriteValue(const T& value) {
    // A missing `Write` shows only when a value is written, so such a type can still be described
    // and read. A list of references writes as [] while it is empty and throws at its first item.
    if constexpr (requires { FieldType<T>::Write(value); }) {
        return FieldType<T>::Write(value);
    } else {
        ThrowUnwritable(typeid(T));
    }
}

template <class T>
void VisitValue(T& value, RefVisitor& visitor) {
    // A type without a `Visit` is passed over silently.
    if constexpr (requires { FieldType<T>::Visit(value, visitor); }) FieldType<T>::Visit(value, visitor);
}

template <class T>
void CopyValue(T& to, const T& from) {
    // Types that can't be assigned, such as records with a member that forbids it, go through
    // their description instead.
    if constexpr (std::is_copy_assignable_v<T>) {
        to = from;
    } else {
        TypeOf<T>().Copy(&to, &from);
    }
}

template <class List>
struct ListFieldType {
    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const auto& item : list) json.Append(WriteValue<typename List::value_type>(item));
        return json;
    }
    static void Visit(List& list, RefVisitor& visitor) {
        // Saves a pointless walk, and lets `std::vector<bool>` compile: its items are temporaries
        // that can't bind to `auto&`.
        if constexpr (!Plain<typename List::value_type>) {
            for (auto& item : list) VisitValue(item, visitor);
        }
    }
};

}  // namespace detail

template <detail::Plain T>
struct FieldType<T> {
    static void Read(T& value, const Reader& reader) { detail::ReadPlain(value, reader); }
    static Json Write(const T& value) { return detail::WritePlain(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct FieldType<T> {
    static void Read(T& value, const Reader& reader) {
        // True only if `|` yields the enumeration itself. For a plain unscoped one it yields an
        // integer, and for an `enum class` without the operator it doesn't compile, so both give
        // false.
        constexpr bool flagSet = requires(T a, T b) {
            { a | b } -> std::same_as<T>;
        };
        value = static_cast<T>(detail::ReadEnum(reader, EnumMembers<T>(), flagSet));
    }
    // Reading the integer back needs a reader with `isSave` set; content spells the members by
    // name.
    static Json Write(T value) { return static_cast<int>(value); }
};

/// A record: it has a `Describe`, a `Read` for a shorter spelling, or both.
template <class T>
    requires(detail::Described<T> || detail::ReadsItself<T>)
struct FieldType<T> {
    static void Read(T& record, const Reader& reader) {
        // A record's own `Read` wins over its description. It can hand the long spelling to
        // `IntoFields`; calling `Into` with the same reader would recurse without end.
        if constexpr (detail::ReadsItself<T>) {
            record.Read(reader);
        } else {
            reader.IntoFields(record);
        }
    }
    static Json Write(const T& record) requires detail::Described<T> { return TypeOf<T>().Write(&record); }
    static void Visit(T& record, RefVisitor& visitor) requires detail::Described<T> {
        TypeOf<T>().Visit(&record, visitor);
    }
};

template <Readable T>
struct FieldType<std::vector<T>> : detail::ListFieldType<std::vector<T>> {
    static void Read(std::vector<T>& list, const Reader& reader) {
        // The list is replaced unless the reader asks to append. Each item starts from a new
        // value, so nothing of the old items shows through.
        if (!reader.Appends()) list.clear();
        for (const Reader& item : reader.Items()) list.push_back(item.As<T>());
    }
};

template <Readable T, size_t Count>
struct FieldType<std::array<T, Count>> : detail::ListFieldType<std::array<T, Count>> {
    static void Read(std::array<T, Count>& list, const Reader& reader) {
        const std::vector<Reader> items = reader.Items();
        if (items.size() != Count) reader.Fail("expected a list of " + std::to_string(Count));
        // Items are read in place, so a record in the array keeps the members that the JSON leaves
        // out.
        for (size_t i = 0; i < Count; ++i) items[i].Into(list[i]);
    }
};

template <Readable T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Reader& reader) {
        if (reader.Value().IsNull()) return value.reset();
        // A value that is present is read into, keeping what the JSON doesn't mention; an absent
        // one is created first. If the read fails, the optional stays filled.
        reader.Into(value ? *value : value.emplace());
    }
    static Json Write(const std::optional<T>& value) { return value ? detail::WriteValue(*value) : Json(); }
    static void Visit(std::optional<T>& value, RefVisitor& visitor) {
        if (value) detail::VisitValue(*value, visitor);
    }
};

/// Like a record's members, the entries read are merged into those that are there.
template <Readable T, class Compare>
struct FieldType<std::map<std::string, T, Compare>> {
    static void Read(std::map<std::string, T, Compare>& map, const Reader& reader) {
        // `map[]` creates a missing entry and otherwise returns the existing one to be read over.
        // Entries that the JSON doesn't name stay.
        for (const Reader& member : reader.Members()) member.Into(map[std::string(member.Key())]);
    }
    static Json Write(const std::map<std::string, T, Compare>& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(key, detail::WriteValue(value));
        return json;
    }
    static void Visit(std::map<std::string, T, Compare>& map, RefVisitor& visitor) {
        for (auto& entry : map) detail::VisitValue(entry.second, visitor);
    }
};

/// `T` must be complete where the field is described.
template <class T>
struct FieldType<Ref<T>> {
    static void Read(Ref<T>& ref, const Reader& reader) {
        detail::RefTarget wanted{typeid(T), [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; },
                                 nullptr};
        // Decided at compile time, so that `TypeOf` is instantiated only for assets. Descriptions
        // exist for the type without `const`.
        if constexpr (std::is_convertible_v<T*, const Asset*>) wanted.assetType = &TypeOf<std::remove_const_t<T>>;
        // Null stays null through the cast, which clears the reference.
        ref = dynamic_cast<T*>(detail::ResolveRef(reader, wanted));
    }
    static void Visit(Ref<T>& ref, RefVisitor& visitor) { visitor.Visit(ref); }
};

template <class... Args>
struct FieldType<Event<Args...>> {
    static void Read(Event<Args...>& event, const Reader& reader) {
        // Only the first argument is offered to bindings: `Event<float, int>` offers a float. The
        // added `nullptr_t` gives `Event<>` a first element too, one that stands for no argument.
        event.ReadBindings(reader, typeid(std::tuple_element_t<0, std::tuple<Args..., std::nullptr_t>>));
    }
    static void Visit(Event<Args...>& event, RefVisitor& visitor) { event.VisitBindings(visitor); }
};

// The initialisers are positional and must keep the order of `Codec`'s members. Each pointer
// passed in must point to a `T`, as the casts check nothing.
template <Readable T>
inline constexpr Codec kCodecOf = {
    [](void* value, const Reader& reader) { FieldType<T>::Read(*static_cast<T*>(value), reader); },
    [](const void* value) { return detail::WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from) { detail::CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); },
    [](void* value, RefVisitor& visitor) { detail::VisitValue(*static_cast<T*>(value), visitor); },
};

template <class T>
void Reader::Into(T& value) const {
    FieldType<T>::Read(value, *this);
}

// Goes straight to the described members and bypasses the record's own `Read`.
template <class T>
void Reader::IntoFields(T& record) const {
    TypeOf<T>().Read(&record, *this);
}

/// A value in the form of a save file: records as objects, enumerations as integers.
template <Readable T>
Json ToSaveJson(const T& value) {
    return detail::WriteValue(value);
}

/// Members that `json` lacks keep their values; those that `T` lacks are skipped.
/// Throws `ContentError` for a value of the wrong kind, leaving `value` partly read.
template <Readable T>
void FromSaveJson(const Json& json, T& value) {
    // `isSave` makes enumerations accept the integers that `ToSaveJson` writes.
    const Reader::Context context{.place = "value", .isSave = true};
    Reader(json, context).Into(value);
}

}  // namespace engine
