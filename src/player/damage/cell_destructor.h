#pragma once
#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"

/// Swaps an intact object for its pre-cut cells and blows them apart.
class CellDestructor : public engine::Component {
public:
    static void Describe(engine::Type<CellDestructor>& type);

    /// Makes the cells, hidden, out of every mesh of the template.
    void InitializeByPrefab();
    void Destruct();

private:
    engine::Ref<engine::SceneObject> _originalObject;
    engine::Ref<engine::SceneObject> _cellObject;
    std::vector<engine::Ref<engine::RigidBody>> _cells;
    engine::Ref<engine::Template> _cellsPrefab;
    engine::Ref<engine::SceneObject> _parent;
    engine::Vec3 _forceOffset;
    float _forcePower = 5;
    engine::ForceMode _forceMode = engine::ForceMode::Impulse;
    bool _isDestroy = true;
    float _destroyDelay = 2;  ///< Seconds.
};
