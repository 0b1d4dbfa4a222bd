#pragma once
#include <vector>

#include "engine/physics/contact.h"

namespace engine {

class ColliderProxy;

/// The pairs of colliders that touch or overlap from one step to the next. It tells their objects
/// what has begun and what has ended.
class TouchList {
public:
    enum class Kind { Contacts, Triggers };

    explicit TouchList(Kind kind) : _kind(kind) {}

    /// `normal` points away from `b`, and `relativeVelocity` is that of `b`. A pair may be added twice.
    void Add(const ColliderProxy& a, const ColliderProxy& b, Vec3 point = {}, Vec3 normal = {},
             Vec3 relativeVelocity = {});
    /// Compares what was added with the step before, and sends the callbacks.
    void Report();

private:
    enum class Change { Began, Stayed, Ended };

    struct Touch {
        std::pair<uint64_t, uint64_t> serials;
        Contact contact;  ///< As the collider of the lower serial sees it.
    };

    void Announce(const Contact& contact, Change change) const;
    void Tell(const Contact& contact, Change change) const;
    void Tell(Component& component, const Contact& contact, Change change) const;

    Kind _kind;
    std::vector<Touch> _before, _now;
};

}  // namespace engine
