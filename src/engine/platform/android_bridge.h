#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An object on the Android side, which the bridge keeps alive. The default one is null.
struct AndroidObject {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const AndroidObject&) const = default;
};

/// An argument or a result; `std::monostate` is the result of a method that has none.
using AndroidValue = std::variant<std::monostate, bool, int, int64_t, std::string, std::vector<int>,
                                  std::vector<int64_t>, AndroidObject>;
using AndroidArguments = std::initializer_list<AndroidValue>;

/// Reaches the classes of the Android platform by name. A run on any other platform has none.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    /// The class whose static field "currentActivity" holds the activity that hosts the game.
    virtual std::string ActivityClass() const = 0;

    virtual AndroidValue GetStatic(std::string_view className, std::string_view field) = 0;
    /// The types of the arguments choose between overloads.
    virtual AndroidValue CallStatic(std::string_view className, std::string_view method,
                                    AndroidArguments arguments) = 0;
    virtual AndroidValue Call(AndroidObject object, std::string_view method, AndroidArguments arguments) = 0;
};

}  // namespace engine
