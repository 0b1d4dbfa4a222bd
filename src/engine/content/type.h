#pragma once
#include <initializer_list>

#include "engine/content/field_types.h"

namespace engine {

class Component;

namespace detail {

template <class T, auto Member>
void* Locate(void* object) {
    return std::addressof(static_cast<T*>(object)->*Member);
}

template <class Result, class... Params>
std::tuple<Params...>* ParamsOf(Result (*)(Params...));
template <class Result, class Class, class... Params>
std::tuple<Params...>* ParamsOf(Result (Class::*)(Params...));
template <class Result, class Class, class... Params>
std::tuple<Params...>* ParamsOf(Result (Class::*)(Params...) const);

template <class T, auto Function, class... Params>
void InvokeOperation([[maybe_unused]] Tracked& target, [[maybe_unused]] void* argument) {
    if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
        (dynamic_cast<T&>(target).*Function)(*static_cast<std::remove_cvref_t<Params>*>(argument)...);
    } else {
        Function(*static_cast<std::remove_cvref_t<Params>*>(argument)...);
    }
}

template <class T, auto Function>
OperationInfo MakeOperation(std::string_view name, std::tuple<>*) {
    return {name, &InvokeOperation<T, Function>};
}

template <class T, auto Function, class Param>
OperationInfo MakeOperation(std::string_view name, std::tuple<Param>*) {
    using Argument = std::remove_cvref_t<Param>;
    OperationInfo operation{name, &InvokeOperation<T, Function, Param>, &typeid(Argument)};
    if constexpr (Readable<Argument> && std::is_default_constructible_v<Argument> && !std::is_polymorphic_v<Argument>) {
        operation.argumentCodec = &kCodecOf<Argument>;
        operation.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
    }
    return operation;
}

/// The part of `Type` that doesn't depend on the described class.
class TypeBuilder {
protected:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    void AddBase(const TypeInfo& base, void* (*upcast)(void*));
    void AddField(const char* name, void* (*locate)(void*), const Codec& codec);
    void AddOperation(const OperationInfo& operation);
    void AddHint(std::string_view kind, std::initializer_list<std::string_view> arguments);

    TypeInfo& _info;
};

}  // namespace detail

/// Handed to `static void T::Describe(Type<T>&)`, which lists the fields that content may set and
/// the operations that it may call. A class without a `Describe` of its own has its parent's.
template <class T>
class Type : detail::TypeBuilder {
public:
    explicit Type(TypeInfo& info) : TypeBuilder(info) {}

    /// Takes over what `Parent` describes.
    template <class Parent>
    Type& Base() {
        AddBase(TypeOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); });
        return *this;
    }

    template <auto Member>
    Type& Field(const char* name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        static_assert(Readable<Value>, "not a field type: a record needs a static Describe");
        AddField(name, &detail::Locate<T, Member>, kCodecOf<Value>);
        return *this;
    }

    /// A member or static function with at most one parameter; its result is ignored.
    template <auto Function>
    Type& Operation(const char* name) {
        AddOperation(detail::MakeOperation<T, Function>(name, decltype(detail::ParamsOf(Function))()));
        return *this;
    }

    /// A scene that leaves a reference in the last field empty fails to load.
    Type& Required() {
        _info.fields.back().required = true;
        return *this;
    }
    /// Content must keep the last field, a number, within these limits.
    Type& Range(double low, double high) {
        _info.fields.back().range = {low, high};
        return *this;
    }
    /// Attaches a note for editors to the last field.
    Type& Hint(std::string_view kind, std::initializer_list<std::string_view> arguments = {}) {
        AddHint(kind, arguments);
        return *this;
    }
};

namespace detail {

template <class T, class Declarer>
void RunDescribe(TypeInfo& info, void (*describe)(Type<Declarer>&)) {
    Type<T> type(info);
    if constexpr (std::is_same_v<T, Declarer>) {
        describe(type);
    } else {
        type.template Base<Declarer>();
    }
}

/// `&T::Frame` has this type only while `T` inherits the base class's empty callback.
template <class Callback>
concept Inherited = std::is_same_v<Callback, void (Component::*)()>;

template <class T>
constexpr unsigned PhasesOf() {
    const auto bit = [](Phase phase, bool inherited) { return inherited ? 0u : 1u << static_cast<int>(phase); };
    return bit(
               Phase::PhysicsStep, requires { requires Inherited<decltype(&T::PhysicsStep)>; }) |
           bit(
               Phase::Frame, requires { requires Inherited<decltype(&T::Frame)>; }) |
           bit(
               Phase::AfterFrame, requires { requires Inherited<decltype(&T::AfterFrame)>; }) |
           bit(
               Phase::DrawGizmos, requires { requires Inherited<decltype(&T::DrawGizmos)>; });
}

/// Lives until the process ends.
const TypeInfo& BuildTypeInfo(const std::type_info& id, void (*fill)(TypeInfo&));

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = detail::BuildTypeInfo(typeid(T), [](TypeInfo& info) {
        if constexpr (detail::Described<T>) detail::RunDescribe<T>(info, &T::Describe);
        if constexpr (std::is_convertible_v<T*, Tracked*> && std::is_default_constructible_v<T>) {
            info.create = []() -> Tracked* { return new T(); };
        }
        if constexpr (std::is_convertible_v<T*, Component*>) {
            info.isComponent = true;
            info.phases = detail::PhasesOf<T>();
        }
    });
    return type;
}

}  // namespace engine
