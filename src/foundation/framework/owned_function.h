#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Vantor {

template <class Signature>
class OwnedFunction;

/// A single callback with a result. Like a listener, it counts as unset once its owner is gone.
template <class Result, class... Args>
class OwnedFunction<Result(Args...)> {
public:
    OwnedFunction() = default;

    /// `function` is a member function of `owner`, or a lambda.
    template <class Owner, class Function>
    OwnedFunction(Owner* owner, Function function) : _owner(owner->Identity()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [owner, function](const Args&... args) -> Result { return (owner->*function)(args...); };
        } else {
            _function = std::move(function);
        }
    }

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    Result operator()(const Args&... args) const { return _function(args...); }

private:
    engine::Handle _owner;
    std::function<Result(const Args&...)> _function;
};

/// Answers whether something may happen.
using TryerDelegate = OwnedFunction<bool()>;

}  // namespace Vantor
