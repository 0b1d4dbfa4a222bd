#pragma once
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A scene's sky, ambient light and fog. Of several, the last one enabled holds.
class Environment : public Component {
public:
    enum class AmbientMode {
        Gradient,  ///< Blends the three ambient colours by the way a surface faces.
        Flat,      ///< The sky colour alone.
        Sky,       ///< The colours of the sky material, times `ambientIntensity`.
    };

    static void Describe(Type<Environment>& type);

    /// The one that holds; a scene without any is given one.
    static Environment& Current();

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Material> sky;
    Ref<Mesh> backdrop;  ///< Centred on the camera, behind everything and free of fog: hills, clouds.

    AmbientMode ambientMode = AmbientMode::Gradient;
    float ambientIntensity = 1;
    Color ambientSky = {0.66f, 0.70f, 0.80f};
    Color ambientEquator = {0.64f, 0.64f, 0.70f};
    Color ambientGround = {0.50f, 0.47f, 0.47f};

    float shadowDistance = 35;  ///< Metres from the eye. The further they reach, the coarser shadows are.

    bool fog = false;
    Color fogColor = {0.80f, 0.88f, 0.95f};
    float fogStart = 30;  ///< Metres.
    float fogEnd = 200;
};

}  // namespace engine
