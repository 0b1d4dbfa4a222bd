/*
 * Ties the lifetime and activity of objects to component callbacks: one component destroys its
 * object after a delay counted from Start, one keeps it across scenes from Wake on, and one
 * switches off a list of objects in Start.
 */
#pragma once
#include "engine/scene/component.h"

class DestroyWithDelay : public engine::Component {
public:
    static void Describe(engine::Type<DestroyWithDelay>& type) { type.Field<&DestroyWithDelay::m_Delay>("m_Delay"); }

    void Start() override { Object().DestroyAfter(m_Delay); }

private:
    float m_Delay = 0;  ///< Seconds of game time.
};

namespace Vantor {

class DontDestroyOnLoad : public engine::Component {
public:
    void Wake() override { Object().KeepAcrossScenes(); }
};

/// Lets objects wake with the scene, and then switches them off.
class DisableAtStartBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<DisableAtStartBehaviour>& type) {
        type.Field<&DisableAtStartBehaviour::m_Objects>("m_Objects");
    }

    void Start() override {
        // Each entry must refer to an object, since it is dereferenced directly.
        for (const auto& object : m_Objects) object->SetActive(false);
    }

private:
    std::vector<engine::Ref<engine::SceneObject>> m_Objects;
};

}  // namespace Vantor
