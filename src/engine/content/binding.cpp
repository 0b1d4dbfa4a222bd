/*
 * Turns a described call, such as an event's entry in a content file, into a target, an operation
 * and perhaps a fixed argument that can be invoked later. `Read` checks the keys, picks one callee
 * through `ReadCallee` and reads the argument through the operation's codec; `Find` does the same
 * for a call named in code, but takes the first match. Both set the operation before
 * `ReadArgument`, which relies on it. `Invoke` and `Visit` then work on the result without knowing
 * the argument's C++ type.
 */
#include "engine/content/binding.h"

#include "engine/content/asset_library.h"
#include "engine/content/references.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// An operation paired with the object or component it will run on. Lookups fill in both members or
// return no callee.
struct Callee {
    Tracked* target = nullptr;
    const OperationInfo* operation = nullptr;
};

// Gives each component a `SetEnabled`, even if its type describes none. An operation of that name
// in the component's own type is found first and wins.
const OperationInfo* OperationOf(const Component& component, std::string_view name) {
    static const OperationInfo setEnabled =
        detail::MakeOperation<Component, &Component::SetEnabled, bool>("SetEnabled", nullptr);
    if (const OperationInfo* own = component.DescribedType().FindOperation(name)) return own;
    return name == setEnabled.name ? &setEnabled : nullptr;
}

/// Everything on the object that answers to the call. The object's own operations hide its components'.
std::vector<Callee> CalleesOn(const Reader& place, SceneObject& object, std::string_view call) {
    // The last dot splits the call, so in "Type.Op" all before it selects the component and only
    // the rest is the operation's name.
    if (const size_t dot = call.rfind('.'); dot != std::string_view::npos) {
        Component& component = ResolveComponent(place, object, call.substr(0, dot));
        if (const auto* operation = OperationOf(component, call.substr(dot + 1))) return {{&component, operation}};
        return {};
    }
    if (const auto* operation = TypeOf<SceneObject>().FindOperation(call)) return {{&object, operation}};
    std::vector<Callee> callees;
    // An unqualified call may match several components. With two components, "SetEnabled" gives
    // two callees, unless the object has an operation of that name itself.
    for (const auto& component : object.Components()) {
        if (const auto* operation = OperationOf(*component, call)) callees.push_back({component.get(), operation});
    }
    return callees;
}

Callee ReadCallee(const Reader& reader) {
    const auto call = reader.Member("call").As<std::string>();
    if (reader.Has("asset")) {
        Asset& asset = *reader.Member("asset").As<Ref<Asset>>();
        if (const OperationInfo* operation = asset.DescribedType().FindOperation(call)) return {&asset, operation};
        reader.Fail(fmt::format("{} has no operation \"{}\"", asset.DebugName(), call));
    }
    SceneObject& object = ResolveObject(reader, reader.Has("target") ? reader.Member("target").As<std::string>() : ".");
    const std::vector<Callee> callees = CalleesOn(reader, object, call);
    if (callees.empty()) reader.Fail(fmt::format("{} has no operation \"{}\"", object.Path(), call));
    // Ambiguity is an error here because the order of components would otherwise decide silently
    // which one is called.
    if (callees.size() > 1) {
        reader.Fail(fmt::format("several components of {0} have \"{1}\"; write \"Type.{1}\"", object.Path(), call));
    }
    return callees.front();
}

}  // namespace

Binding Binding::Read(const Reader& reader, const std::type_info& offered) {
    for (const Reader& member : reader.Members()) {
        const std::string_view key = member.Key();
        if (key != "target" && key != "asset" && key != "call" && key != "with") member.Fail("unknown key");
        // A JSON null would resolve to a null reference, which `ReadCallee` dereferences, so it is
        // refused before the callee is looked up.
        if (key == "asset" && !member.Value().IsText()) member.Fail("expected the path of an asset");
    }
    const Callee callee = ReadCallee(reader);
    Binding binding;
    binding._target = callee.target;
    binding._operation = callee.operation;
    if (reader.Has("with")) {
        binding.ReadArgument(reader.Member("with"));
    } else if (const std::type_info* needed = callee.operation->argumentType; needed && *needed != offered) {
        // The types must be identical, since `Invoke` passes the event's value as an untyped
        // pointer and nothing converts it. An operation that takes a float can't use an event's
        // int; one without an argument accepts any event.
        reader.Fail(fmt::format("needs a {}, which the event doesn't carry; give it \"with\"", NameOfType(*needed)));
    }
    return binding;
}

std::optional<Binding> Binding::Find(SceneObject& target, std::string_view call, const Json& with) {
    const Reader::Context context{fmt::format("{}: {}", target.Path(), call), false, &target, &target};
    const Reader reader(with, context);
    const std::vector<Callee> callees = CalleesOn(reader, target, call);
    if (callees.empty()) return {};
    Binding binding;
    // Where several components match, the first in the object's order is called; `Read` reports an
    // error instead.
    binding._target = callees.front().target;
    binding._operation = callees.front().operation;
    // Null is read too when the operation needs an argument. A missing number thus fails here with
    // a message, rather than leaving `Invoke` with nothing to pass.
    if (!with.IsNull() || binding._operation->argumentType) binding.ReadArgument(reader);
    return binding;
}

void Binding::ReadArgument(const Reader& with) {
    if (!_operation->argumentCodec) with.Fail(fmt::format("\"{}\" takes no fixed argument", _operation->name));
    _argument = _operation->makeArgument();
    _operation->argumentCodec->read(_argument.get(), with);
}

void Binding::Invoke(void* offered) const {
    // The pointer is fetched anew for each call because the target may have gone since the binding
    // was made.
    Tracked* target = _target.Pointer();
    if (!target) return;
    // A fixed argument takes precedence over the caller's. Without one, `offered` must point to a
    // value of the operation's argument type.
    Guarded(target->Identity(), [&] { _operation->invoke(*target, _argument ? _argument.get() : offered); });
}

void Binding::Visit(RefVisitor& visitor) {
    visitor.Visit(_target);
    if (!_argument) return;
    // Copies of a binding share its argument until a visitor might change it.
    if (_argument.use_count() > 1) {
        // The old argument stays alive in `shared` until its value is copied; the other bindings
        // keep it unchanged.
        const std::shared_ptr<void> shared = std::exchange(_argument, _operation->makeArgument());
        _operation->argumentCodec->copy(_argument.get(), shared.get());
    }
    _operation->argumentCodec->visit(_argument.get(), visitor);
}

}  // namespace engine
