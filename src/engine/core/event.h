#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Binding;
class Reader;
class RefVisitor;

/// The part of an `Event` that doesn't depend on its arguments.
class AnyEvent {
public:
    AnyEvent() = default;
    /// A copy has the calls bound in content, but not the listeners added by code.
    AnyEvent(const AnyEvent& other);
    AnyEvent& operator=(const AnyEvent& other);
    AnyEvent(AnyEvent&&) noexcept = default;
    AnyEvent& operator=(AnyEvent&&) noexcept = default;
    ~AnyEvent();

    /// Whether raising it would reach anybody.
    bool HasListeners() const;
    /// Removes every listener that `owner` added.
    void RemoveAll(const Tracked& owner);
    /// Removes every listener added by code.
    void Clear();

    void ReadBindings(const Reader& reader, const std::type_info& firstArgument);
    void VisitBindings(RefVisitor& visitor);

protected:
    using Arguments = void* const*;
    /// Handed the listener's owner, so that a member function's call keeps no pointer of its own and fits in
    /// `std::function` without taking from the heap.
    using Call = std::function<void(Tracked& owner, Arguments)>;
    /// The bytes of a pointer to a member function; all zero for a lambda.
    using MethodKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(&key, &method, sizeof key);
        return key;
    }

    void AddCall(Handle owner, MethodKey key, Call call);
    void RemoveCall(Handle owner, MethodKey key);
    void RaiseWith(Arguments arguments) const;

    struct Listeners;
    std::shared_ptr<Listeners> _listeners;  ///< Shared with a raise, which may outlive the event.
};

/// A list of listeners, each of which ends with its owner. As a described field it also holds
/// calls bound in content, which run first.
///
/// Listeners run in the order added, and may take either all of the arguments or none. One added
/// during a raise waits for the next; one removed during a raise doesn't run. An exception in one
/// is logged and the rest still run.
template <class... Args>
class Event : public AnyEvent {
    template <class T>
    using Passed = std::conditional_t<std::is_reference_v<T>, T, const T&>;

public:
    /// `listener` is a member function of `owner`, or a lambda.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            AddCall(owner->Identity(), KeyOf(listener), [listener](Tracked& receiver, Arguments arguments) {
                Deliver(std::index_sequence_for<Args...>(), arguments, listener, static_cast<Owner*>(&receiver));
            });
        } else {
            AddCall(owner->Identity(), {}, [listener = std::move(listener)](Tracked&, Arguments arguments) mutable {
                Deliver(std::index_sequence_for<Args...>(), arguments, listener);
            });
        }
    }

    /// Removes the most recently added equal listener, if there is one.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { RemoveCall(owner->Identity(), KeyOf(method)); }

    void Raise(Passed<Args>... args) const {
        if (!_listeners) return;
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        RaiseWith(arguments);
    }

private:
    template <size_t... Index, class Listener, class... Receiver>
    static void Deliver(std::index_sequence<Index...>, [[maybe_unused]] Arguments arguments, Listener& listener,
                        Receiver*... receiver) {
        if constexpr (std::is_invocable_v<Listener&, Receiver*..., Passed<Args>...>) {
            std::invoke(listener, receiver...,
                        *static_cast<std::remove_reference_t<Passed<Args>>*>(arguments[Index])...);
        } else {
            std::invoke(listener, receiver...);
        }
    }
};

}  // namespace engine
