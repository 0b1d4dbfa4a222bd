#pragma once
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Marks a volume that draws the aim toward its pivot.
class AimAssistZone : public engine::Component {};

/// Reports how far the aim is from the pivot of the aim zone that it points into.
class AutoAimHelper : public engine::Component {
public:
    struct AimZone {
        bool hasTriggered = false;
        engine::Vec3 aimPosition;
    };

    static void Describe(engine::Type<AutoAimHelper>& type);

    /// Degrees: x to the right, y up. Zero outside every zone.
    engine::Vec3 InputError() const { return _inputError; }

    void Frame() override;

private:
    AimZone FindZone() const;

    engine::LayerMask _raycastLayers;
    engine::LayerMask _aimZoneLayerMaks;
    engine::Ref<engine::SceneObject> _lookTransform;
    engine::Vec3 _inputError;
};
