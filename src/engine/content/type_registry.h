#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/content/type.h"

namespace engine {

/// The component and asset types that content may name.
class TypeRegistry {
public:
    /// Each under its class name without namespaces. Throws when a name is taken.
    template <class... T>
    void Add() {
        (Register(TypeOf<T>().Name(), TypeOf<T>()), ...);
    }

    /// For a class whose bare name another one has.
    template <class T>
    void AddAs(std::string_view name) {
        Register(std::string(name), TypeOf<T>());
    }

    /// Files with this ending, such as ".svg", are assets of type `T`, filled by `Asset::LoadText`.
    template <class T>
    void AddFileType(std::string extension) {
        _fileTypes[std::move(extension)] = &TypeOf<T>();
    }

    using Table = std::map<std::string, const TypeInfo*, std::less<>>;

    const TypeInfo* Find(std::string_view name) const;
    const Table& Named() const { return _named; }
    const Table& FileTypes() const { return _fileTypes; }

private:
    void Register(std::string name, const TypeInfo& type);

    Table _named;
    Table _fileTypes;
};

}  // namespace engine
