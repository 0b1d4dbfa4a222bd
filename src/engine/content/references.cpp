/*
 * Turns the text of a reference into the object, component or asset it means. ResolveRef takes a
 * null value as no target, sends asset types to the AssetLibrary and leaves the rest to
 * ResolveInScene, which splits "path:Type" and looks up each half. Component searches end in Pick.
 * A miss throws through the reader, so a returned reference always has a target.
 */
#include "engine/content/references.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/asset_library.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

bool DerivesFrom(const TypeInfo& type, std::string_view name) {
    // The type itself doesn't count, only its described bases at any depth; ResolveComponent tries
    // exact matches separately.
    return std::ranges::any_of(type.bases, [&](const TypeInfo::Base& base) {
        return base.type->Name() == name || DerivesFrom(*base.type, name);
    });
}

/// The component that fits after `skip` others on the object itself; else the only one below it.
Component* Pick(const Reader& reader, SceneObject& object, std::string_view wanted, int skip,
                const std::function<bool(Component&)>& fits) {
    const auto pickOn = [&](const SceneObject& holder) -> Component* {
        // The count starts anew on each holder, so "Type#2" means the second on one object, not
        // the second in the tree. With `skip` 1, the first fit lowers the count to 0 and the
        // second is returned.
        int toSkip = skip;
        for (const auto& component : holder.Components()) {
            if (fits(*component) && toSkip-- == 0) return component.get();
        }
        return nullptr;
    };
    if (Component* own = pickOn(object)) return own;

    Component* found = nullptr;
    object.ForEachInTree([&](const SceneObject& below) {
        Component* candidate = pickOn(below);
        if (candidate && found) {
            reader.Fail(fmt::format("both {} and {} have a {}", found->Object().Path(), below.Path(), wanted));
        }
        if (candidate) found = candidate;
    });
    return found;
}

[[noreturn]] void FailMissing(const Reader& reader, const SceneObject& object, std::string_view wanted) {
    reader.Fail(fmt::format("{} has no {}", object.Path(), wanted));
}

Tracked& ResolveInScene(const Reader& reader, const detail::RefTarget& wanted) {
    if (!reader.Value().IsText()) reader.Fail("expected the path of an object");
    const std::string_view text = reader.Value().Text();
    const size_t colon = text.find(':');
    SceneObject& object = ResolveObject(reader, text.substr(0, colon));
    // "Door:Light#2" splits into the object "Door" and the component "Light#2". Whether that
    // component suits the reference is checked later, in ResolveRef.
    if (colon != std::string_view::npos) return ResolveComponent(reader, object, text.substr(colon + 1));
    if (wanted.accepts(object)) return object;

    const std::string name = NameOfType(wanted.type);
    if (Component* component = Pick(reader, object, name, 0, wanted.accepts)) return *component;
    FailMissing(reader, object, name);
}

}  // namespace

SceneObject& ResolveObject(const Reader& reader, std::string_view path) {
    const bool fromTop = path.starts_with('/');
    const SceneObject* start = fromTop ? reader.Shared().top : reader.Shared().origin;
    if (!start) reader.Fail("a data asset can't refer to scene objects");
    const Ref<SceneObject> found = start->Find(path.substr(fromTop ? 1 : 0));
    // A scene's objects are built under a nameless stand-in for the scene.
    if (!found || found->Name().empty()) reader.Fail(fmt::format("no object at \"{}\" from {}", path, start->Path()));
    return *found;
}

Component& ResolveComponent(const Reader& reader, SceneObject& object, std::string_view typeName) {
    const std::string_view name = typeName.substr(0, typeName.find('#'));
    int number = 1;
    // The number must reach the end of the text: "Light#2x" stops at the "x", becomes 0 and is
    // reported as missing. Without a "#", `number` stays 1.
    if (name != typeName && std::from_chars(name.end() + 1, typeName.end(), number).ptr != typeName.end()) number = 0;
    if (number < 1) FailMissing(reader, object, typeName);

    // Null for a name that isn't registered. Then no component matches exactly, but one with a
    // described base of that name can still be found.
    const TypeInfo* type = Application::Current().Types().Find(name);
    const auto isExactly = [&](Component& component) { return &component.DescribedType() == type; };
    const auto isKindOf = [&](Component& component) { return DerivesFrom(component.DescribedType(), name); };
    // An exact match anywhere in the tree comes before a derived type, even one on the object
    // itself.
    if (Component* component = Pick(reader, object, typeName, number - 1, isExactly)) return *component;
    if (Component* component = Pick(reader, object, typeName, number - 1, isKindOf)) return *component;
    FailMissing(reader, object, typeName);
}

Tracked* detail::ResolveRef(const Reader& reader, const RefTarget& wanted) {
    if (reader.Value().IsNull()) return nullptr;
    Tracked& target =
        wanted.assetType ? Use<AssetLibrary>().Resolve(reader, wanted.assetType()) : ResolveInScene(reader, wanted);
    if (!wanted.accepts(target))
        reader.Fail(fmt::format("{} is not a {}", target.DebugName(), NameOfType(wanted.type)));
    return &target;
}

}  // namespace engine
