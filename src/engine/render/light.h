#pragma once
#include "engine/scene/component.h"

namespace engine {

/// The first directional light is the sun, shining along its object's +z. Point lights cast no shadows.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    static void Describe(Type<Light>& type);

    void OnEnabled() override;
    void OnDisabled() override;

    Kind GetKind() const { return _kind; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Metres at which a point light has faded away.
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    bool CastsShadows() const { return _shadows; }

private:
    Kind _kind = Kind::Point;
    Color _color;
    float _intensity = 1;
    float _range = 10;
    bool _shadows = true;
};

}  // namespace engine
