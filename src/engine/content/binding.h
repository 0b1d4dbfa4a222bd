#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/content/type_info.h"

namespace engine {

/// A call of a described operation on one target, with a fixed argument or the caller's own.
class Binding {
public:
    /// Reads `{"target": path, "call": "Op" or "Type.Op", "with": value}`; "asset" may replace "target".
    /// Without "with", an operation that takes an argument is given the event's, of type `offered`.
    static Binding Read(const Reader& reader, const std::type_info& offered);

    /// The same for a call named at run time, as by an animation event. Nothing when neither the
    /// object nor its components have the operation; throws `ContentError` when `with` doesn't fit.
    static std::optional<Binding> Find(SceneObject& target, std::string_view call, const Json& with = {});

    /// Does nothing once the target is gone. An exception is logged.
    void Invoke(void* offered = nullptr) const;
    bool HasTarget() const { return static_cast<bool>(_target); }
    void Visit(RefVisitor& visitor);

private:
    void ReadArgument(const Reader& with);

    Ref<Tracked> _target;
    const OperationInfo* _operation = nullptr;
    std::shared_ptr<void> _argument;
};

}  // namespace engine
