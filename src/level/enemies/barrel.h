#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

/// A charge that kills the enemies around it, throws what is loose, and sets off barrels nearby.
class Barrel : public engine::Component {
public:
    static void Describe(engine::Type<Barrel>& type);

    /// Once only; it destroys its object.
    void Explode();
    void ExplodeWithDelay();

    engine::Ref<engine::Template> Effect;
    float explosionRadius = 10;
    float explosionForce = 1000;

private:
    void Blast(engine::Collider& collider);
    void Wound(engine::SceneObject& zone);

    bool _explosionDone = false;
};
