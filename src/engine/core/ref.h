#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Tracked;

namespace detail {
struct Slot {
    Tracked* target;
    uint32_t generation;
    bool ending;
};
extern Slot* slots;
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);
}  // namespace detail

/// Names one `Tracked` for ever: a later user of its slot has another generation.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Exists() const { return detail::slots[slot].generation == generation; }
    /// Exists and is not waiting to be destroyed: what it owns may still run.
    bool IsAlive() const { return Exists() && !detail::slots[slot].ending; }
    Tracked* Target() const { return Exists() ? detail::slots[slot].target : nullptr; }
    bool operator==(const Handle&) const = default;
};

/// Whatever can be reached through a `Ref` and can own listeners, tweens and requests: scene
/// objects, components, assets, and any plain object that derives from it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  ///< A copy is somebody else.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle Identity() const { return _identity; }
    /// Marked for destruction at the end of the frame.
    bool IsEnding() const { return detail::slots[_identity.slot].ending; }
    /// What an error message calls it.
    virtual std::string DebugName() const;

protected:
    void MarkEnding() { detail::slots[_identity.slot].ending = true; }

private:
    Handle _identity;
};

/// The part of a `Ref` that doesn't depend on its type.
class AnyRef {
public:
    explicit operator bool() const { return _handle.Exists(); }
    Handle Identity() const { return _handle; }
    Tracked* Target() const { return _handle.Target(); }

    /// Moves over to `twin`, which has the same dynamic type as the present target.
    void Retarget(Tracked& twin);

protected:
    void* _pointer = nullptr;
    Handle _handle;
};

/// A reference that is empty once its target is destroyed. Using an empty one throws.
/// `T` may be forward-declared, and may be an interface of something `Tracked`.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        _pointer = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::is_convertible_v<T*, const Tracked*>) {
            _handle = static_cast<const Tracked*>(target)->Identity();
        } else {
            _handle = dynamic_cast<const Tracked&>(*target).Identity();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) {
        _pointer = const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Pointer()));
        _handle = other.Identity();
    }

    /// Null when empty. Not to be kept across frames.
    T* Pointer() const { return _handle.Exists() ? static_cast<T*>(_pointer) : nullptr; }
    T* operator->() const {
        if (!_handle.Exists()) detail::ThrowEmptyRef(typeid(Ref));
        return static_cast<T*>(_pointer);
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`; empty when it isn't one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const T* other) const { return Pointer() == other; }
};

}  // namespace engine
