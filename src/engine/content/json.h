#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Text or content that can't be used. The message says where and why.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(int value) : Json(int64_t{value}) {}
    Json(int64_t value) : _kind(Kind::Integer), _integer(value), _real(static_cast<double>(value)) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value) : _kind(Kind::Real), _real(value) {}
    Json(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Array();
    static Json Object();

    /// Throws `ContentError` for malformed text, a repeated key or absurd nesting.
    static Json Parse(std::string_view text);
    /// On one line.
    std::string Dump() const;
    /// One member a line, indented by four spaces.
    std::string DumpPretty() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Zero or empty for a value of another kind.
    bool Bool() const { return IsBool() && _integer != 0; }
    int64_t Integer() const { return IsInteger() ? _integer : 0; }
    double Number() const { return _real; }
    const std::string& Text() const { return _text; }

    /// An array's items, or an object's values.
    const std::vector<Json>& Items() const { return _items; }
    /// An object's keys, matching `Items`.
    const std::vector<std::string>& Keys() const { return _keys; }
    const Json* Find(std::string_view key) const;

    Json& Append(Json item);
    /// Replaces the member or adds it at the end.
    Json& Set(std::string key, Json value);

    bool operator==(const Json&) const = default;

private:
    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

}  // namespace engine
