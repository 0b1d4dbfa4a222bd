/*
 * Keeps the tree of objects, their transforms and their components consistent while objects are
 * made, moved, searched and destroyed. Local position, rotation and scale are the source of truth;
 * the world placement is a cache that `MarkMoved` invalidates downwards and `Placed` rebuilds on
 * the next read, parents first. An object is listed either among its parent's children or among
 * the world's roots, and `Siblings` picks the list by `_parent`. New objects and copies are
 * inserted into the world first and brought to life after that, so waking components find them in
 * their place.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include "engine/content/tree_builder.h"
#include "engine/scene/layers.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Axis by axis; an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Operation<&SceneObject::SetActive>("SetActive")
        .Operation<&SceneObject::Destroy>("Destroy")
        .Operation<&SceneObject::DestroyAfter>("DestroyAfter")
        .Operation<&SceneObject::SetLocalPosition>("SetLocalPosition")
        .Operation<&SceneObject::SetLocalEulerAngles>("SetLocalEulerAngles")
        .Operation<&SceneObject::SetLocalScale>("SetLocalScale");
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Each leaves its list before it goes, so that a destructor's search meets only what is whole.
    for (std::unique_ptr<Component>& component : std::exchange(_components, {})) component.reset();
    for (const SceneObject* child : std::exchange(_children, {})) delete child;
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    // The layer must be set before the object comes to life, so that waking components already
    // read the parent's one.
    made->_layer = parent ? parent->_layer : 0;
    SceneObject* object = &Use<World>().Insert(std::move(made), parent.Pointer());
    Use<World>().BringToLife({&object, 1});
    return *object;
}

SceneObject& SceneObject::Clone(Ref<SceneObject> parent) const {
    SceneObject* copy = &Use<World>().Insert(TreeBuilder::Copy(*this), parent.Pointer());
    Use<World>().BringToLife({&copy, 1});
    return *copy;
}

SceneObject& SceneObject::Clone(const Pose& worldPose, Ref<SceneObject> parent) const {
    SceneObject* copy = &Use<World>().Insert(TreeBuilder::Copy(*this), parent.Pointer());
    // The pose needs the parent, which turns it into a local one, so it follows `Insert`. It
    // precedes `BringToLife` so that components wake at the final place.
    copy->SetWorldPose(worldPose);
    Use<World>().BringToLife({&copy, 1});
    return *copy;
}

void SceneObject::Destroy() { Use<World>().QueueDestruction(*this); }

void SceneObject::DestroyAfter(float seconds) {
    const auto destroy = [this] { Destroy(); };
    Use<Scheduler>().CallLater(seconds, destroy, *this, *this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    // Must come after `SetParent`, which clears the flag whenever the parent changes.
    _kept = true;
}

std::string SceneObject::Path() const {
    // A nameless parent ends the path: "Hand" under "Arm" under an object without a name gives
    // "/Arm/Hand".
    return (_parent && !_parent->_name.empty() ? _parent->Path() : "") + "/" + _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) ++_changes;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Use<World>().RefreshActive(*this);
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Pointer() == _parent) return;
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " can't be its own ancestor");

    // What may fail to allocate comes first, so that a failure leaves it where it was: an object
    // that ends with its parent but was never queued would go without its last callbacks.
    if (parent && parent->IsEnding()) Destroy();
    (parent ? parent->_children : Use<World>().Roots()).push_back(this);

    // Both are read while `_parent` is still the old one, because they are derived from it.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    // `Siblings` follows `_parent`, so the object has to leave the old list before `_parent`
    // changes; afterwards this would search the new list.
    std::erase(Siblings(), this);
    _parent = parent.Pointer();
    _kept = false;
    // Needed even if the local values end up the same, since the cached placement was computed
    // under the old parent. `WorldPose` above has just placed the object, so the mark reaches its
    // children and counts as a change.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetWorldPose(pose);
        // An object of world scale 6 that goes under a parent of scale 2 gets a local scale of 3.
        // On an axis where the parent is flat the old size can't be kept, and the local scale
        // becomes 0.
        SetLocalScale(_parent ? Unscale(scale, _parent->WorldScale()) : scale);
    }
    Use<World>().RefreshActive(*this);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return _parent ? _parent->_children : Use<World>().Roots(); }

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the siblings without this object: moving A to 1 in A, B, C leaves B, C and
    // gives B, A, C. Anything past the end makes it the last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Hand" splits into "Arm" and "Hand". The last step has no slash after it, so the minimum
    // keeps the start within the string and leaves an empty rest, at which the next call returns
    // the object it has reached.
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    if (step == "**") {
        // The list is a queue that grows while it is read, which visits the tree level by level.
        // The loop uses an index because the insertion may move the elements; `next` stays valid,
        // as it refers to the object and not to the list.
        std::vector<const SceneObject*> nearestFirst = {this};
        for (size_t i = 0; i < nearestFirst.size(); ++i) {
            const SceneObject& next = *nearestFirst[i];
            if (Ref<SceneObject> found = next.Find(rest)) return found;
            nearestFirst.insert(nearestFirst.end(), next._children.begin(), next._children.end());
        }
        return nullptr;
    }
    for (const SceneObject* child : _children) {
        if (child->_name != step) continue;
        // When the rest isn't found below this child, the loop goes on, so a later sibling of the
        // same name can still match.
        if (Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation.Normalized();
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = (point - Position()).Normalized();
    if (direction != Vec3()) SetRotation(Quat::Look(direction, up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const { return InverseTransformVector(point - Position()); }

Vec3 SceneObject::InverseTransformVector(Vec3 vector) const {
    // Cramer's rule, which also holds when a stretched parent has sheared the axes.
    const Vec3 x = WorldMatrix().Column(0), y = WorldMatrix().Column(1), z = WorldMatrix().Column(2);
    const float volume = Dot(x, Cross(y, z));
    // A volume of zero, one too small to divide by accurately, or one that isn't finite takes the
    // fallback, which turns the vector into the local axes and gives 0 along the flat ones.
    // Otherwise a parent stretched to 2 along x turns (6, 0, 0) into (3, 0, 0): the dot product is
    // 6 and the volume 2.
    if (!std::isnormal(volume)) return Unscale(InverseTransformDirection(vector), WorldScale());
    return Vec3(Dot(vector, Cross(y, z)), Dot(vector, Cross(z, x)), Dot(vector, Cross(x, y))) / volume;
}

// Runs from const getters such as `Position`, so even reading an object may write its cache.
void SceneObject::Place() const {
    _placement.matrix = Mat4::Compose(_localPosition, _localRotation, _localScale);
    _placement.rotation = _localRotation;
    _placement.scale = _localScale;
    if (_parent) {
        // This places the parent first if it has moved, and so on up to the root. A placed object
        // thus has only placed ones above it, which `MarkMoved` relies on.
        const Placement& above = _parent->Placed();
        _placement.matrix = above.matrix * _placement.matrix;
        _placement.rotation = above.rotation * _localRotation;
        _placement.scale = above.scale * _localScale;
    }
    ++_placementVersion;
    _moved = false;
}

void SceneObject::MarkMoved() {
    // Everything below an object already marked is marked too, so the walk can stop here. Moving
    // one object many times between two reads costs one walk and one change.
    if (std::exchange(_moved, true)) return;
    ++_changes;
    for (SceneObject* child : _children) child->MarkMoved();
}

bool SceneObject::Search(Reach reach, Inactive inactive, bool (*accept)(Component&, void*), void* result) const {
    for (const auto& component : _components) {
        if (accept(*component, result)) return true;
    }
    // Under `Inactive::Skip` an inactive parent is passed over and the climb goes on, whereas on
    // the way down an inactive child cuts off its whole branch.
    if (reach == Reach::Parents) {
        const SceneObject* above = _parent;
        while (above && inactive == Inactive::Skip && !above->_active) above = above->_parent;
        return above && above->Search(reach, inactive, accept, result);
    }
    return reach == Reach::Children && std::ranges::any_of(_children, [&](const SceneObject* child) {
               return (inactive == Inactive::Include || child->_active) &&
                      child->Search(reach, inactive, accept, result);
           });
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.create) throw std::logic_error(type.Name() + " can't be created");
    std::unique_ptr<Component> made(static_cast<Component*>(type.create()));
    Component& component = *_components.emplace_back(std::move(made));
    // Set after construction, so a component's constructor can't use its object yet. `Add` fills
    // in the fields next and calls `Awaken` last.
    component._object = this;
    component._type = &type;
    return component;
}

void SceneObject::Awaken(Component& component) {
    // The component is still used below and returned by `Add`, so it has to outlive this call.
    if (IsEnding()) component.RemoveFromObject();
    Use<World>().Refresh(component);
}

}  // namespace engine
