#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type.h"

namespace Saves {

/// What a save file holds.
template <class T>
struct Wrapper {
    static void Describe(engine::Type<Wrapper>& type) { type.template Field<&Wrapper::Value>("Value"); }

    T Value;
};

template <class T>
struct WrapperArr {
    static void Describe(engine::Type<WrapperArr>& type) { type.template Field<&WrapperArr::Items>("Items"); }

    std::vector<T> Items;
};

/// One JSON file for each key in the data folder. A value is a number, a `bool`, a `std::string`,
/// an enumeration, or a record with a `Describe`.
///
/// Nothing here throws. A save that fails is logged, leaves the old file and no other, and is what
/// loads give until the game quits; the next save that goes through writes it too. A file that is
/// damaged, or longer than any save, is set aside as `<name>.corrupt` and gives the default. One that
/// is there but can't be read is tried a few times and then gives the default, and is left as it is
/// until a load reads it: what is saved under its key meanwhile lasts only for the run.
class SaveSystem {
public:
    template <class T>
    static void Save(const T& value, std::string_view fileName) {
        Write(fileName, engine::ToSaveJson(Wrapper<T>{value}));
    }

    /// Members that a saved record lacks keep those of `defaultValue`.
    template <class T>
    static T Load(std::string_view fileName, const T& defaultValue) {
        return LoadWrapped(fileName, Wrapper<T>{defaultValue}).Value;
    }

    template <class T>
    static void SaveArray(const std::vector<T>& values, std::string_view fileName) {
        Write(fileName, engine::ToSaveJson(WrapperArr<T>{values}));
    }

    template <class T>
    static std::vector<T> LoadArray(std::string_view fileName, const std::vector<T>& defaultValue) {
        return LoadWrapped(fileName, WrapperArr<T>{defaultValue}).Items;
    }

    static void Clear(std::string_view fileName);
    /// Characters that could lead out of the data folder are escaped as `%XX`.
    static std::string CreatePath(std::string_view id);

private:
    template <class Record>
    static Record LoadWrapped(std::string_view fileName, const Record& fallback) {
        Record record = fallback;
        const bool loaded = Read(fileName, [&](const engine::Json& json) { engine::FromSaveJson(json, record); });
        return loaded ? record : fallback;
    }

    static void Write(std::string_view fileName, const engine::Json& json);
    static bool Read(std::string_view fileName, const std::function<void(const engine::Json&)>& take);
};

}  // namespace Saves
