#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/reader.h"
#include "engine/core/ref.h"

namespace engine {

/// Is shown every reference held in described fields.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void Visit(AnyRef& ref) = 0;
};

/// What can be done with a value of one field type.
struct Codec {
    void (*read)(void* value, const Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from);
    void (*visit)(void* value, RefVisitor& visitor);
};

/// A note on a field for whoever edits it: a heading, a tooltip, a condition for showing it.
struct FieldHint {
    std::string kind;
    std::vector<std::string> arguments;
};

struct FieldInfo {
    std::string_view name;
    void* (*locate)(void* object);
    const Codec* codec;
    bool required = false;
    std::optional<std::pair<double, double>> range = {};
    std::vector<FieldHint> hints = {};
};

struct OperationInfo {
    std::string_view name;
    void (*invoke)(Tracked& target, void* argument);
    const std::type_info* argumentType = nullptr;  ///< Null when it takes none.
    const Codec* argumentCodec = nullptr;          ///< Null when content can't spell the argument.
    std::shared_ptr<void> (*makeArgument)() = nullptr;
};

/// The callbacks that run every frame; a component is only on the lists of those it overrides.
enum class Phase { PhysicsStep, Frame, AfterFrame, DrawGizmos };
constexpr size_t kPhaseCount = 4;

/// What a type's `Describe` said. An `object` below points to exactly that type.
struct TypeInfo {
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void* object);
    };
    using FieldCallback = std::function<void(const FieldInfo& field, void* value)>;

    const std::type_info* id = nullptr;
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    Tracked* (*create)() = nullptr;  ///< For concrete components and assets.
    bool isComponent = false;
    unsigned phases = 0;  ///< A bit for each `Phase`.

    /// The class name without namespaces.
    std::string Name() const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// Those of its bases first.
    void ForEachField(void* object, const FieldCallback& callback) const;

    /// Changes only the fields that the JSON object names.
    void Read(void* object, const Reader& reader) const;
    /// Reads one member of a JSON object into the field of its name.
    void ReadMember(void* object, const Reader& member) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from) const;
    void Visit(void* object, RefVisitor& visitor) const;
};

/// The readable name of a C++ type, with its namespaces.
std::string NameOfType(const std::type_info& type);

}  // namespace engine
