#pragma once
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that agents walk round while it stands still: for what isn't scenery, or comes and goes.
class NavObstacle : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    void OnEnabled() override;
    void OnDisabled() override;
    void DrawGizmos() override;

private:
    friend class NavWorld;

    Bounds WorldBounds() const;

    Vec3 _center = {0, 0.9f, 0};
    Vec3 _size = {0.6f, 1.8f, 0.6f};

    Vec3 _restingPlace;
    float _secondsAtRest = 0;
    std::optional<Bounds> _hole;  ///< What it has cut out of the mesh.
};

}  // namespace engine
