/*
 * Reads, writes, copies and visits objects known only by a `void*` and a table of their fields.
 * Each TypeInfo lists its own fields and links to its bases; a call goes down through the bases,
 * shifting the pointer with `upcast`, and leaves each value to its field's codec. BuildTypeInfo
 * creates the tables and has them filled through TypeBuilder, and TypeRegistry finds them by name.
 * Since the pointers carry no type, the caller must pair an object with its own table.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <deque>

#include "engine/content/type_registry.h"

namespace engine {
namespace {

struct FoundField {
    const FieldInfo* field = nullptr;
    void* value = nullptr;
};

// A class's own field hides one of the same name in a base. Among the bases, the first that has it
// wins, searched in depth.
FoundField FindField(const TypeInfo& type, void* object, std::string_view name) {
    for (const FieldInfo& field : type.fields) {
        if (field.name == name) return {&field, field.locate(object)};
    }
    for (const TypeInfo::Base& base : type.bases) {
        if (const FoundField found = FindField(*base.type, base.upcast(object), name); found.field) return found;
    }
    return {};
}

}  // namespace

std::string NameOfType(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence `std::free`. On failure it is null and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeInfo::Name() const {
    const std::string full = NameOfType(*id);
    // Only colons before the "<" count: "engine::Ref<engine::Light>" gives "Ref<engine::Light>".
    // With no colon, `npos + 1` is 0 and the whole name stays.
    return full.substr(full.rfind(':', full.find('<')) + 1);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const OperationInfo& operation : operations) {
        if (operation.name == name) return &operation;
    }
    for (const Base& base : bases) {
        if (const OperationInfo* operation = base.type->FindOperation(name)) return operation;
    }
    return nullptr;
}

void TypeInfo::ForEachField(void* object, const FieldCallback& callback) const {
    // Inherited fields come first, which is also the order in which Write sets them.
    for (const Base& base : bases) base.type->ForEachField(base.upcast(object), callback);
    for (const FieldInfo& field : fields) callback(field, field.locate(object));
}

void TypeInfo::Read(void* object, const Reader& reader) const {
    for (const Reader& member : reader.Members()) ReadMember(object, member);
}

void TypeInfo::ReadMember(void* object, const Reader& member) const {
    // "tags+" finds the field "tags", while the codec still gets the member with its "+" and can
    // ask whether it appends.
    const std::string_view name = member.Key().substr(0, member.Key().size() - (member.Appends() ? 1 : 0));
    const auto [field, value] = FindField(*this, object, name);
    if (!field) {
        if (member.Shared().isSave) return;
        std::string known;
        ForEachField(object, [&](const FieldInfo& other, void*) { known += fmt::format(" {}", other.name); });
        member.Fail(fmt::format("{} has no such field; it has:{}", Name(), known));
    }
    // A value that isn't a number is left for the codec to judge, and saves aren't held to the
    // limits.
    if (field->range && member.Value().IsNumber() && !member.Shared().isSave) {
        // Compared as floats, so that a limit of 0.1f admits 0.1.
        const auto number = static_cast<float>(member.Value().Number());
        const auto [low, high] = *field->range;
        if (number < static_cast<float>(low) || number > static_cast<float>(high)) {
            member.Fail(fmt::format("must be from {:g} to {:g}", low, high));
        }
    }
    field->codec->read(value, member);
}

Json TypeInfo::Write(const void* object) const {
    Json json = Json::Object();
    ForEachField(const_cast<void*>(object), [&](const FieldInfo& field, void* value) {
        json.Set(std::string(field.name), field.codec->write(value));
    });
    return json;
}

void TypeInfo::Copy(void* to, const void* from) const {
    // The cast only fits the signature of `upcast` and `locate`; the source is handed to the codec
    // to be copied from.
    void* source = const_cast<void*>(from);
    for (const Base& base : bases) base.type->Copy(base.upcast(to), base.upcast(source));
    for (const FieldInfo& field : fields) field.codec->copy(field.locate(to), field.locate(source));
}

void TypeInfo::Visit(void* object, RefVisitor& visitor) const {
    for (const Base& base : bases) base.type->Visit(base.upcast(object), visitor);
    for (const FieldInfo& field : fields) field.codec->visit(field.locate(object), visitor);
}

void detail::TypeBuilder::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    _info.bases.push_back({&base, upcast});
}

void detail::TypeBuilder::AddField(const char* name, void* (*locate)(void*), const Codec& codec) {
    _info.fields.push_back({name, locate, &codec});
}

void detail::TypeBuilder::AddOperation(const OperationInfo& operation) { _info.operations.push_back(operation); }

void detail::TypeBuilder::AddHint(std::string_view kind, std::initializer_list<std::string_view> arguments) {
    // Applies to the field added last, so a hint must follow its field. With no field yet,
    // `back()` would be undefined.
    _info.fields.back().hints.push_back({std::string(kind), {arguments.begin(), arguments.end()}});
}

const TypeInfo& detail::BuildTypeInfo(const std::type_info& id, void (*fill)(TypeInfo&)) {
    // A deque keeps its elements in place as it grows. Bases and the registry hold their
    // addresses, and `fill` may come back here for a parent type while `type` is still in use. The
    // deque is never deleted, so the tables last through shutdown.
    static auto* types = new std::deque<TypeInfo>;
    TypeInfo& type = types->emplace_back();
    type.id = &id;
    fill(type);
    return type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _named.find(name);
    return found == _named.end() ? nullptr : found->second;
}

void TypeRegistry::Register(std::string name, const TypeInfo& type) {
    // An existing entry isn't replaced: the same type may be registered again under its name, but
    // another type throws. The message takes the name from the entry, as `name` may have been
    // moved from.
    const auto [entry, added] = _named.emplace(std::move(name), &type);
    if (!added && entry->second != &type) throw std::logic_error("two types are registered as " + entry->first);
}

}  // namespace engine
