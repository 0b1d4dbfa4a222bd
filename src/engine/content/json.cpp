/*
 * Parses JSON text into `Json` values and writes them back. The parser notifies `Assembler`, which
 * keeps the unfinished containers on a stack and adds each finished value to the one around it;
 * errors leave as `ContentError`. `Write` walks the tree recursively for both dump formats.
 * Objects keep keys and values in two parallel vectors, so their order survives a round trip.
 */
#include "engine/content/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Bounds the recursion of `Write` and of destruction for parsed values. The container that would
// be the 97th level is refused.
constexpr size_t kDeepestNesting = 96;
constexpr size_t kIndent = 4;

/// Builds a `Json` from the parser's notices.
class Assembler : public nlohmann::json::json_sax_t {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports non-negative integers as unsigned. From 9223372036854775808 on they
        // don't fit `int64_t` and become reals, which may lose digits.
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        _open.back().key = std::move(key);
        // Checked as soon as the key is known, because `Set` would silently replace the first
        // value. The key is stored beforehand so that `Place` includes it.
        if (_open.back().value.Find(_open.back().key)) throw ContentError(Place() + ": this key is repeated");
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        // Cuts off the library's bracketed error identifier and keeps the readable part.
        throw ContentError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    struct Container {
        Json value;
        std::string key;  ///< Of the member being read.
    };

    std::string Place() const {
        std::string place;
        for (const auto& [value, key] : _open) {
            // An array's size is the index of the item being read, as that is added only once
            // finished. A repeated "b" in {"a": [1, {"b": 1, "b": 2}]} is reported at ".a[1].b".
            place += value.IsObject() ? "." + key : fmt::format("[{}]", value.Items().size());
        }
        return place;
    }

    bool Open(Json container) {
        if (_open.size() == kDeepestNesting) throw ContentError("nested too deeply");
        _open.push_back({std::move(container), ""});
        return true;
    }

    bool Close() {
        // Moved out before the pop destroys it. `Add` must come after the pop, so that it sees the
        // parent on top of the stack, or no container at all for the root.
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsObject()) {
            // The key may be moved from, since `key` sets it again before the next member.
            parent.value.Set(std::move(parent.key), std::move(value));
        } else {
            parent.value.Append(std::move(value));
        }
        return true;
    }

    Json _root;
    std::vector<Container> _open;
};

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is replaced instead of making the dump throw; valid characters outside ASCII
    // are written as they are.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealText(double value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    // The added ".0" keeps the kind: 2.0 formats as "2", which would read back as an integer.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

void Write(const Json& json, bool pretty, size_t depth, std::string& out) {
    switch (json.GetKind()) {
        case Json::Kind::Null:
            out += "null";
            return;
        case Json::Kind::Bool:
            out += json.Bool() ? "true" : "false";
            return;
        case Json::Kind::Integer:
            out += std::to_string(json.Integer());
            return;
        case Json::Kind::Real:
            out += RealText(json.Number());
            return;
        case Json::Kind::Text:
            out += Quoted(json.Text());
            return;
        case Json::Kind::Array:
        case Json::Kind::Object:
            break;
    }
    const auto breakLine = [&](size_t level) {
        // Does nothing for an empty container, which is therefore written as [] or {} in the
        // pretty form too.
        if (pretty && !json.Items().empty()) out.append("\n").append(level * kIndent, ' ');
    };
    out += json.IsObject() ? '{' : '[';
    for (size_t i = 0; i < json.Items().size(); ++i) {
        if (i > 0) out += ',';
        breakLine(depth + 1);
        if (json.IsObject()) out += Quoted(json.Keys()[i]) + (pretty ? ": " : ":");
        Write(json.Items()[i], pretty, depth + 1, out);
    }
    // Back at the container's own level, so the closing bracket lines up with the line that opened
    // it.
    breakLine(depth);
    out += json.IsObject() ? '}' : ']';
}

}  // namespace

Json::Json(float value) : _kind(Kind::Real) {
    // Goes through text because widening 0.1f directly gives 0.10000000149011612, while its
    // shortest text, "0.1", parses to the double 0.1.
    const std::string shortest = fmt::format("{}", value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), _real);
}

Json Json::Array() {
    Json json;
    json._kind = Kind::Array;
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    Assembler assembler;
    // The result can be ignored because `Assembler` throws on malformed text, so `Take` is reached
    // only with a complete value.
    nlohmann::json::sax_parse(text, &assembler);
    return assembler.Take();
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, false, 0, text);
    return text;
}

std::string Json::DumpPretty() const {
    std::string text;
    Write(*this, true, 0, text);
    return text;
}

// A linear search, whose index in `_keys` is also the value's index in `_items`. The pointer holds
// only until the object is changed; a value without keys gives null.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Json& Json::Append(Json item) {
    _items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string key, Json value) {
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        // A replaced member keeps its place in the order.
        _items[found - _keys.begin()] = std::move(value);
        return *this;
    }
    // The key and its value are added together, which keeps the two vectors the same length.
    _keys.push_back(std::move(key));
    return Append(std::move(value));
}

}  // namespace engine
