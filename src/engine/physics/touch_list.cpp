/*
 * Works out which collider pairs began, kept or stopped touching, and calls the components on both
 * sides. Add gathers pairs into _now, sorted by serial; Report then compares that list with
 * _before, sends the callbacks and makes it the new _before. Both lists must stay sorted, since
 * Report finds pairs by binary search.
 */
#include "engine/physics/touch_list.h"

#include "engine/core/log.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"

namespace engine {
namespace {

Contact Reversed(const Contact& contact) {
    return {contact.ownCollider, contact.collider, contact.point, -contact.normal, -contact.relativeVelocity};
}

bool IsInPlay(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsEnding();
}

}  // namespace

void TouchList::Add(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    const Contact contact{b.Owner(), a.Owner(), point, normal, relativeVelocity};
    // The lower serial goes first, so a pair is the same from either side: 7 and 3 are stored as
    // {3, 7}, with the contact reversed.
    const Touch touch = a.Serial() < b.Serial() ? Touch{{a.Serial(), b.Serial()}, contact}
                                                : Touch{{b.Serial(), a.Serial()}, Reversed(contact)};
    const auto place = std::ranges::lower_bound(_now, touch.serials, {}, &Touch::serials);
    // A pair that is already there keeps its first contact.
    if (place == _now.end() || place->serials != touch.serials) _now.insert(place, touch);
}

void TouchList::Report() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
    };
    for (const Touch& touch : _before) {
        // Endings go out before beginnings, and carry the contact of the step before.
        if (!holds(_now, touch)) Announce(touch.contact, Change::Ended);
    }
    for (const Touch& touch : _now) {
        if (!holds(_before, touch)) {
            Announce(touch.contact, Change::Began);
        } else if (_kind == Kind::Triggers) {
            Announce(touch.contact, Change::Stayed);
        }
    }
    std::swap(_before, _now);
    _now.clear();
}

void TouchList::Announce(const Contact& contact, Change change) const {
    // If either collider is out of play neither side hears, so one that is switched off while
    // touching brings no Ended.
    if (!IsInPlay(contact.ownCollider) || !IsInPlay(contact.collider)) return;
    // The second is told even if the first has just done away with itself, as a bullet does.
    Tell(contact, change);
    Tell(Reversed(contact), change);
}

void TouchList::Tell(const Contact& contact, Change change) const {
    const auto tellAllOn = [&](const SceneObject& object) {
        // Callbacks may add or remove components, so the list and its size are read afresh on each
        // turn.
        for (size_t i = 0; i < object.Components().size(); ++i) Tell(*object.Components()[i], contact, change);
    };
    const SceneObject& object = contact.ownCollider->Object();
    const BodyProxy* body = ColliderProxy::Of(*contact.ownCollider).Body();
    tellAllOn(object);
    // The body may sit on another object than the collider; the test keeps a shared object from
    // being told twice.
    if (body && &body->Owner().Object() != &object) tellAllOn(body->Owner().Object());
}

void TouchList::Tell(Component& component, const Contact& contact, Change change) const {
    if (!component.IsActiveAndEnabled() || component.IsEnding()) return;
    Guarded(component.Identity(), [&] {
        if (_kind == Kind::Contacts) {
            return change == Change::Began ? component.OnContactBegan(contact) : component.OnContactEnded(contact);
        }
        switch (change) {
            case Change::Began:
                return component.OnTriggerEntered(*contact.collider);
            case Change::Stayed:
                return component.OnTriggerStayed(*contact.collider);
            case Change::Ended:
                return component.OnTriggerExited(*contact.collider);
        }
    });
}

}  // namespace engine
