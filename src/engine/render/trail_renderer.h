#pragma once
#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

class QuadBatch;

/// A ribbon along the way that its object has lately come, narrowing to the tail.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Wake() override;
    void OnDisabled() override;
    void AfterFrame() override;

    /// Forgets the way so far, as after a jump.
    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void AddQuads(QuadBatch& batch, Vec3 eye) const;

protected:
    void Join() override;
    void Leave() override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    float _time = 0.3f;  ///< Game seconds for which a point lasts.
    float _width = 0.1f;
    Gradient _color;  ///< From head to tail.
    bool _additive = false;
    float _minVertexDistance = 0.1f;

    std::vector<Point> _points;  ///< The oldest first.
};

}  // namespace engine
