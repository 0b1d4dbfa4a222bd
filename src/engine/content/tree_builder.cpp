/*
 * Builds object trees in two passes. Begin makes an object, as a template's copy if it names one;
 * Shape then sets its own properties, grows its children and attaches components, while their JSON
 * is queued in `_fills`. FillFields runs the queue once the tree is whole, so a reference can lead
 * to an object that comes later in the JSON. Copy clones a finished tree and turns its inner
 * references towards the clones.
 */
#include "engine/content/tree_builder.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/content/asset_library.h"
#include "engine/content/references.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

/// Leads references from the originals to their copies.
class Remapper : public RefVisitor {
public:
    void Pair(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

    void Visit(AnyRef& ref) override {
        // An empty reference, or one that leads out of the copied tree, has no pair and stays as
        // it is.
        if (const auto found = _copies.find(ref.Target()); found != _copies.end()) ref.Retarget(*found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};

struct EmptyRefFinder : RefVisitor {
    // One empty reference is enough, so a later filled one must not reset `found`. A field in
    // which no reference is visited counts as filled.
    void Visit(AnyRef& ref) override { found = found || !ref; }

    bool found = false;
};

void CheckRequiredFields(Component& component, const Reader& scene) {
    // The cast to `void*` gives the address of the whole object, whatever base the pointer had.
    // The type's `upcast` and `locate` functions start from that address.
    component.DescribedType().ForEachField(dynamic_cast<void*>(&component), [&](const FieldInfo& field, void* value) {
        if (!field.required) return;
        EmptyRefFinder empty;
        field.codec->visit(value, empty);
        if (empty.found) scene.Fail(fmt::format("{} needs its \"{}\"", component.DebugName(), field.name));
    });
}

void CheckForProblem(const Component& component, const Reader& scene) {
    if (const std::string problem = component.ContentProblem(); !problem.empty()) {
        scene.Fail(fmt::format("{} {}", component.DebugName(), problem));
    }
}

/// Turns "a.b" and a value into {"a": {"b": value}}.
Json Nest(std::string_view members, const Json& value) {
    const size_t dot = members.find('.');
    Json nested = Json::Object();
    nested.Set(std::string(members.substr(0, dot)),
               dot == std::string_view::npos ? value : Nest(members.substr(dot + 1), value));
    return nested;
}

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::BuildTemplate(const Reader& reader, std::string_view defaultName) {
    std::unique_ptr<SceneObject> root = Begin(reader, "Object", 0);
    // Shape runs later, so a "name" in the JSON still replaces this default. A template's copy
    // keeps the template's name instead.
    if (!defaultName.empty() && !reader.Has("template")) root->_name = defaultName;
    TreeBuilder builder;
    builder.Shape(*root, reader);
    builder.FillFields(*root);
    return root;
}

std::unique_ptr<SceneObject> TreeBuilder::BuildScene(const Reader& objects) {
    std::unique_ptr<SceneObject> scene = NewObject("");
    TreeBuilder builder;
    builder.AddChildren(*scene, objects);
    builder.FillFields(*scene);
    // A component may rely on the required fields of others when it looks for problems.
    scene->ForEachInTree([&](const SceneObject& object) {
        for (const auto& component : object._components) CheckRequiredFields(*component, objects);
    });
    scene->ForEachInTree([&](const SceneObject& object) {
        for (const auto& component : object._components) CheckForProblem(*component, objects);
    });
    return scene;
}

std::unique_ptr<SceneObject> TreeBuilder::Copy(const SceneObject& original) {
    Remapper remapper;
    const auto copyTree = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        std::unique_ptr<SceneObject> to = NewObject(from._name);
        to->_tag = from._tag;
        to->_layer = from._layer;
        to->_static = from._static;
        to->_activeSelf = from._activeSelf;
        to->_localPosition = from._localPosition;
        to->_localRotation = from._localRotation;
        to->_localScale = from._localScale;
        remapper.Pair(from, *to);
        for (const auto& component : from._components) {
            // Parts that are ending are left out of a copy, unless the object that holds them is
            // ending too; then they are copied with it. The children below follow the same rule.
            if (component->IsEnding() && !from.IsEnding()) continue;
            Component& copy = to->Attach(component->DescribedType());
            copy.SetEnabled(component->IsEnabled());
            // Copied references still lead to the originals until the Remapper has visited them.
            copy.DescribedType().Copy(dynamic_cast<void*>(&copy), dynamic_cast<void*>(component.get()));
            remapper.Pair(*component, copy);
        }
        for (const SceneObject* child : from._children) {
            if (!child->IsEnding() || from.IsEnding()) Adopt(*to, self(self, *child));
        }
        return to;
    };

    // The whole tree is copied before any reference is visited, since a field may refer to an
    // object or component that is copied after its own.
    std::unique_ptr<SceneObject> root = copyTree(copyTree, original);
    root->ForEachInTree([&](const SceneObject& object) {
        for (const auto& copy : object._components)
            copy->DescribedType().Visit(dynamic_cast<void*>(copy.get()), remapper);
    });
    return root;
}

std::unique_ptr<SceneObject> TreeBuilder::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// Ownership passes to the parent's list of plain pointers. The child's local pose now counts from
// a new parent, so it is marked as moved.
void TreeBuilder::Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->_parent = &parent;
    child->MarkMoved();
    parent._children.push_back(child.release());
}

void TreeBuilder::ReplaceLayer(SceneObject& root, int layer) {
    // The old layer is captured before the walk, which may change the root's own. With a root on 0
    // and children on 0 and 5, a change to 3 gives 3, 3 and 5.
    root.ForEachInTree([layer, replaced = root._layer](SceneObject& object) {
        if (object._layer == replaced) object._layer = layer;
    });
}

std::unique_ptr<SceneObject> TreeBuilder::Begin(const Reader& reader, std::string_view defaultName, int layer) {
    std::unique_ptr<SceneObject> object =
        reader.Has("template") ? Copy(Use<AssetLibrary>().ResolveNested(reader.Member("template")).Root())
                               : NewObject(std::string(defaultName));
    if (reader.Has("layer")) {
        // A "layer" in the JSON wins, even when it is 0. Otherwise the parent's layer is taken
        // over only by an object still on 0, so a template's own layer is kept.
        ReplaceLayer(*object, ReadLayer(reader.Member("layer")));
    } else if (object->_layer == 0 && layer != 0) {
        ReplaceLayer(*object, layer);
    }
    return object;
}

void TreeBuilder::AddChildren(SceneObject& parent, const Reader& list) {
    for (const Reader& item : list.Items()) {
        // Begin has already settled the parent's layer, so layers pass down from level to level.
        Adopt(parent, Begin(item, "Object", parent._layer));
        Shape(*parent._children.back(), item);
    }
}

void TreeBuilder::AddComponents(SceneObject& object, const Reader& components) {
    for (const Reader& member : components.Members()) {
        // The "#2" of "Light#2" only keeps the keys apart. The components are attached in the
        // order of the JSON, and that order is what ResolveComponent counts.
        const TypeInfo* type = Application::Current().Types().Find(member.Key().substr(0, member.Key().find('#')));
        if (!type || !type->isComponent || !type->create) member.Fail("unknown component type");
        // The place is stored as text because `member` is gone after this loop. The JSON is only
        // pointed to, so it must live until FillFields has run.
        _fills.push_back({&member.Value(), member.Place(), &object, &object.Attach(*type)});
    }
}

void TreeBuilder::Shape(SceneObject& object, const Reader& reader) {
    for (const Reader& member : reader.Members()) {
        const std::string_view key = member.Key();
        if (key == "name") {
            member.Into(object._name);
            if (object._name.empty()) member.Fail("a name can't be empty");
        } else if (key == "tag") {
            member.Into(object._tag);
        } else if (key == "active") {
            member.Into(object._activeSelf);
        } else if (key == "static") {
            member.Into(object._static);
        } else if (key == "position") {
            object.SetLocalPosition(member.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalRotation(member.As<Quat>());
        } else if (key == "scale") {
            object.SetLocalScale(member.As<Vec3>());
        } else if (key == "components") {
            AddComponents(object, member);
        } else if (key == "children") {
            // "template" and "layer" were handled before Shape was called; "edit" and "set" wait
            // until the loop is done.
            AddChildren(object, member);
        } else if (key != "template" && key != "layer" && key != "edit" && key != "set") {
            member.Fail("an object has no such key");
        }
    }
    // Edits come after the loop so that they can reach new children and components wherever the
    // keys stand in the JSON.
    if (reader.Has("edit")) {
        const Reader edits = reader.Member("edit");
        for (const Reader& edit : edits.Members()) {
            const Ref<SceneObject> edited = object.Find(edit.Key());
            if (!edited || !edited->IsWithin(object)) edit.Fail("no such object");
            if (edit.Has("template")) edit.Fail("an edit can't change the template");
            // The layer is replaced before the edit is shaped, so children that the edit adds take
            // the new one.
            if (edit.Has("layer")) ReplaceLayer(*edited, ReadLayer(edit.Member("layer")));
            Shape(*edited, edit);
        }
    }
    if (reader.Has("set")) {
        const Reader overrides = reader.Member("set");
        // Queued after everything inside the object, so the outer value wins: if a child's "set"
        // gives a field 2 and this one gives it 5, the 5 is written last.
        _fills.push_back({&overrides.Value(), overrides.Place(), &object, nullptr});
    }
}

void TreeBuilder::FillFields(SceneObject& top) const {
    for (const Fill& fill : _fills) {
        // Relative paths start at the object that holds the component or the "set", and "/" at the
        // root of the tree being built.
        const Reader::Context context{fill.place, false, fill.object, &top};
        const Reader reader(*fill.json, context);
        if (fill.component) {
            ReadComponent(*fill.component, reader);
        } else {
            for (const Reader& member : reader.Members()) ApplyOverride(member);
        }
    }
}

void TreeBuilder::ReadComponent(Component& component, const Reader& fields) {
    for (const Reader& member : fields.Members()) {
        // Taken before the described fields are searched, so a field named "enabled" would not be
        // reached from here.
        if (member.Key() == "enabled") {
            component.SetEnabled(member.As<bool>());
        } else {
            component.DescribedType().ReadMember(dynamic_cast<void*>(&component), member);
        }
    }
}

/// The key is "[path:]Type[.field[.member...]]".
void TreeBuilder::ApplyOverride(const Reader& member) {
    std::string_view key = member.Key();
    const size_t colon = key.find(':');
    SceneObject& object = ResolveObject(member, colon == std::string_view::npos ? "." : key.substr(0, colon));
    // Without a colon, `npos + 1` wraps to 0 and nothing is removed.
    key.remove_prefix(colon + 1);

    const size_t dot = key.find('.');
    Component& component = ResolveComponent(member, object, key.substr(0, dot));
    if (dot == std::string_view::npos) return ReadComponent(component, member);

    // "Lamp:Light.color.r" with 0.5 becomes {"color": {"r": 0.5}}, which can be read like any
    // component's JSON.
    const Json fields = Nest(key.substr(dot + 1), member.Value());
    Reader::Context context = member.Shared();
    // For that key the length is 18 - 13 + 5 = 10, so the place gains ".Lamp:Light" and the nested
    // reader adds the rest. The context is a copy, as other readers share the first one.
    context.place += fmt::format(".{}", member.Key().substr(0, member.Key().size() - key.size() + dot));
    ReadComponent(component, Reader(fields, context));
}

}  // namespace engine
