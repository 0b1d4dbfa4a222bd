#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace engine {

class SceneObject;

/// A JSON value being read into a field, and the place it came from. A reader must not outlive
/// the one it was taken from.
class Reader {
public:
    /// What all the readers of one value share.
    struct Context {
        std::string place;              ///< The file, and the way to the value in it.
        bool isSave = false;            ///< Unknown members are skipped; enumerations are integers.
        SceneObject* origin = nullptr;  ///< Where relative object paths start.
        SceneObject* top = nullptr;     ///< What "/" means.
    };

    Reader(const Json& value, const Context& context) : _value(value), _context(context) {}

    const Json& Value() const { return _value; }
    const Context& Shared() const { return _context; }
    /// The member's name, when it is one.
    std::string_view Key() const { return _key; }
    /// Under a key that ends in "+", a list is added to instead of replaced.
    bool Appends() const { return _key.ends_with('+'); }

    /// These fail on a value of another kind.
    std::vector<Reader> Items() const;
    std::vector<Reader> Members() const;
    bool Has(std::string_view key) const { return _value.Find(key) != nullptr; }
    Reader Member(std::string_view key) const;

    /// Reads any field type. Defined in `type.h`.
    template <class T>
    void Into(T& value) const;
    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }
    /// Reads the described fields of a record: for a `Read` of its own to fall back on.
    template <class T>
    void IntoFields(T& record) const;

    std::string Place() const;
    /// Throws a `ContentError` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view key, size_t index)
        : _value(value), _context(parent._context), _parent(&parent), _key(key), _index(index) {}

    const Json& _value;
    const Context& _context;
    const Reader* _parent = nullptr;
    std::string_view _key;
    size_t _index = 0;
};

}  // namespace engine
